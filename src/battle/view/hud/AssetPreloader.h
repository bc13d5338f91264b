#pragma once

#include "battle/sim/features/IGameFeature.h"

namespace Stonefray {

class Player;

/// Copies every template that the match's decks and common effects will need once, for one simulation frame, so that
/// their assets are loaded before the first real copy. Sound is muted meanwhile.
class AssetPreloader : public IGameFeature {
public:
    /// True when preloading starts, false when it stops.
    static inline thread_local Event<bool> OnPreloading;

    void Init(Simulation& sim) override;
    void SimUpdate(const SimulationTick& tick) override;
    void OnDestroy() override;

    /// Queuing one twice has no further effect.
    void Preload(GameObject* original);
    void OnPlayerAddedToGame(Player& player);

    size_t CopiedCount() const { return m_hasLoaded.size(); }

private:
    GameObject* Holder();

    Ref<GameObject> m_holder;
    std::vector<Ref<GameObject>> m_pending;
    std::vector<Ref<GameObject>> m_loaded;
    std::vector<Ref<GameObject>> m_hasLoaded;
    bool m_wasPreloading = false;

    DESCRIBE(AssetPreloader, IGameFeature);
};

} // namespace Stonefray
