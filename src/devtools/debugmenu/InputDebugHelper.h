#pragma once

// For a developer looking for what takes a touch: with the left Control key held, a left click lists the UI objects
// under the pointer, topmost first, and writes their paths to the log, where the console shows them. It asks the
// UI's event system, so while that is off, and with it the UI's input, a click finds nothing.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

#include <string>
#include <vector>

namespace Stonefray {

class EventSystem;

class InputDebugHelper : public Component {
public:
    std::string Usage = "Hold Left-Control and Left-click to see items under cursor";

    void Update() override;

    /// What the last such click found; a click without Control leaves it as it was.
    const std::vector<Ref<GameObject>>& Hits() const { return m_Hits; }
    int HitCount() const { return static_cast<int>(m_Hits.size()); }

private:
    std::vector<Ref<GameObject>> m_Hits;
    /// Found on the first such click, and kept.
    Ref<EventSystem> m_eventSystem;

    DESCRIBE(InputDebugHelper, Component, Usage, HitCount);
};

} // namespace Stonefray
