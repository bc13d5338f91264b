/*
 * Runs one pick from BeginDigging to its return to the pool. Update counts down two timers, one
 * for the knocks and one for the least showing time, and calls Break once FinishDigging has been
 * called and the second has run out. The content given at the start selects the sounds and the
 * burst.
 */
#include "mining/DiggingPick.h"

#include "audio/ISound.h"
#include "audio/SoundCue.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace Stonefray {
namespace {

/// Seconds between two knocks of the pick.
constexpr float HitInterval = 0.6f;

} // namespace

void DiggingPick::BeginDigging(Vector3 position, CellContent cellContent,
                               Callback<const PlayerRewardUpdate&> onAnimationComplete) {
    Owner().SetPosition(position);
    m_IsFinished = false;
    m_CellContent = cellContent;
    m_OnAnimationComplete = std::move(onAnimationComplete);
    m_PendingReward.reset();
    // Zero makes the first Update knock straight away; later knocks follow at least 0.6 s apart.
    m_TempSoundTimer = 0;
    m_ShowTimeRemaining = m_MinShowTime;
}

// Only records the outcome; the break comes in a later Update. With a least time of 0.5 s, a
// success after 0.2 s waits another 0.3 s, while a failure zeroes the wait.
void DiggingPick::FinishDigging(bool success, std::optional<PlayerRewardUpdate> reward) {
    if (!success)
        m_ShowTimeRemaining = 0;
    m_IsFinished = true;
    m_PendingReward = std::move(reward);
}

void DiggingPick::Update() {
    const float delta = Time::Delta();
    m_ShowTimeRemaining -= delta;
    m_TempSoundTimer -= delta;
    if (m_TempSoundTimer <= 0) {
        PlaySound(HitOf(m_CellContent), Owner().Position());
        m_TempSoundTimer = HitInterval;
    }
    if (m_IsFinished && m_ShowTimeRemaining <= 0)
        Break();
}

void DiggingPick::Break() {
    // Content without a break sound gets no burst either, as the effect is looked up only inside
    // this branch.
    if (SoundCue* sound = BreakOf(m_CellContent)) {
        PlaySound(sound, Owner().Position());
        if (GameObject* effect = DestroyEffectOf(m_CellContent))
            Instantiate(effect, Owner().Position(), Quaternion(1, 0, 0, 0));
    }
    // Taken first: the callback may begin this pick again.
    const Callback<const PlayerRewardUpdate&> onComplete = std::exchange(m_OnAnimationComplete, {});
    // Held in a local because the callback receives a reference, and BeginDigging clears the
    // member. A dig without a reward hands back an empty one.
    const PlayerRewardUpdate reward = std::exchange(m_PendingReward, std::nullopt).value_or(PlayerRewardUpdate{});
    onComplete(reward);
    // Still true unless the callback began a new dig, in which case the pick must stay out of the
    // pool.
    if (m_IsFinished)
        Recycle();
}

SoundCue* DiggingPick::HitOf(CellContent content) const {
    switch (content) {
    case CellContent::Dirt: return m_DirtHit.Get();
    case CellContent::Gold: return m_CoinHit.Get();
    case CellContent::Diamonds: return m_GemHit.Get();
    case CellContent::Gacha_Cards: return m_GachaHit.Get();
    default: return nullptr;
    }
}

SoundCue* DiggingPick::BreakOf(CellContent content) const {
    switch (content) {
    case CellContent::Dirt: return m_DirtBreak.Get();
    case CellContent::Gold: return m_CoinBreak.Get();
    case CellContent::Diamonds: return m_GemBreak.Get();
    case CellContent::Gacha_Cards: return m_GachaBreak.Get();
    default: return nullptr;
    }
}

GameObject* DiggingPick::DestroyEffectOf(CellContent content) const {
    switch (content) {
    case CellContent::Dirt: return m_DestroyDirtEffect.Get();
    case CellContent::Gold: return m_DestroyCoinEffect.Get();
    case CellContent::Diamonds: return m_DestroyGemEffect.Get();
    case CellContent::Gacha_Cards: return m_DestroyGachaEffect.Get();
    default: return nullptr;
    }
}

} // namespace Stonefray
