#pragma once

// A pickaxe that swings over a block while it is dug: it knocks on the block every 0.6 s with the sound of what the
// block holds, and once the dig is over, and it has shown for long enough, it breaks the block with that content's
// sound and burst, hands back the reward and goes back to its pool. The map view keeps the pool and the pick that is
// out; the dig itself strikes and breaks through the avatar's clip, so nothing in the dig starts a pick.

#include "data/mine/MineMap.h"
#include "data/profile/PlayerRewardUpdate.h"
#include "engine/core/Event.h"
#include "foundation/ObjectPooler.h"

#include <optional>

namespace Stonefray {

class SoundCue;

class DiggingPick : public PooledObject {
public:
    using CellContent = MineMap::CellContentType;

    void Update() override;

    void BeginDigging(Vector3 position, CellContent cellContent,
                      Callback<const PlayerRewardUpdate&> onAnimationComplete);
    /// A failed dig ends at once; a dig that paid breaks its block once the pick has shown for its least time.
    void FinishDigging(bool success, std::optional<PlayerRewardUpdate> reward);
    bool IsFinished() const { return m_IsFinished; }

private:
    SoundCue* HitOf(CellContent content) const;
    SoundCue* BreakOf(CellContent content) const;
    GameObject* DestroyEffectOf(CellContent content) const;
    void Break();

    /// Seconds that a pick shows at the least, however soon its answer comes.
    float m_MinShowTime = 0.5f;
    Ref<SoundCue> m_DirtHit, m_DirtBreak, m_CoinHit, m_CoinBreak, m_GemHit, m_GemBreak, m_GachaHit, m_GachaBreak;
    Ref<GameObject> m_DestroyDirtEffect, m_DestroyCoinEffect, m_DestroyGemEffect, m_DestroyGachaEffect;

    CellContent m_CellContent = CellContent::Empty;
    bool m_IsFinished = true;
    float m_ShowTimeRemaining = 0;
    float m_TempSoundTimer = 0;
    Callback<const PlayerRewardUpdate&> m_OnAnimationComplete;
    std::optional<PlayerRewardUpdate> m_PendingReward;

    DESCRIBE(DiggingPick, PooledObject, m_MinShowTime, m_DirtHit, m_DirtBreak, m_CoinHit, m_CoinBreak, m_GemHit,
             m_GemBreak, m_GachaHit, m_GachaBreak, m_DestroyDirtEffect, m_DestroyCoinEffect, m_DestroyGemEffect,
             m_DestroyGachaEffect, IsFinished);
};

} // namespace Stonefray
