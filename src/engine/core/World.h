#pragma once

#include "engine/core/EngineLocal.h"
#include "engine/core/GameObject.h"

namespace Stonefray {

/// The engine's own bookkeeping of who gets frame calls and who is to be destroyed. The game has no need of it.
class World {
public:
    static World& Instance() { return EngineLocal<World>(); }

    /// A component has started or stopped running.
    void Reschedule(Component& component);
    void FixedUpdate() { Run(m_FixedUpdates, &Component::FixedUpdate); }
    void Update() { Run(m_Updates, &Component::Update); }
    void LateUpdate() { Run(m_LateUpdates, &Component::LateUpdate); }
    /// Calls Start on whoever has not had it, and lets them join the frame calls.
    void StartNewcomers();

    void DestroyLater(Object& object, float delay);
    void DestroyTree(GameObject& root);
    void DestroyWhatIsDue();
    /// Keeps a destroyed object's memory until no caller can still be using it.
    void Bury(std::unique_ptr<Object> object) { m_Graveyard.push_back(std::move(object)); }
    /// Only between frames.
    void FreeTheDestroyed();

private:
    using CallList = std::vector<Ref<Component>>;

    struct Doomed {
        Ref<Object> object;
        float time;
    };

    void Run(const CallList& list, void (Component::*callback)());
    void Schedule(Component& component);
    void DropStopped();

    CallList m_Newcomers, m_FixedUpdates, m_Updates, m_LateUpdates;
    bool m_AnyStopped = false;
    std::vector<Doomed> m_Doomed;
    std::vector<std::unique_ptr<Object>> m_Graveyard;
};

} // namespace Stonefray
