#pragma once

#include "engine/core/GameObject.h"

#include <algorithm>

namespace Stonefray {

/// The objects that an effect has already dealt with. They still count after they have left the battle.
class DamageBlackboard {
public:
    int Count() const { return static_cast<int>(m_knownTargets.size()); }
    bool HasTarget(const GameObject& object) const {
        return std::ranges::find(m_knownTargets, object.InstanceId()) != m_knownTargets.end();
    }
    /// True if it was new.
    bool AddTarget(const GameObject& object) {
        if (HasTarget(object))
            return false;
        m_knownTargets.push_back(object.InstanceId());
        return true;
    }
    void Clear() { m_knownTargets.clear(); }

private:
    std::vector<ObjectId> m_knownTargets;
};

} // namespace Stonefray
