#pragma once

#include "engine/animation/Curve.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "foundation/random/Ranged.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Stonefray {

class GameObject;
class PlayerExpBar;
class PlayerRewardUpdate;
class SoundCue;
class VictoryPointAwardAnim;

/// An anchor that reward icons fly from or to, known by its tags.
class RewardItemTarget : public Component {
public:
    bool HasTag(std::string_view tag) const;

    int ArenaId = 0;

private:
    std::vector<std::string> m_TargettingTags;

    DESCRIBE(RewardItemTarget, Component, m_TargettingTags, ArenaId);
};

/// One reward icon that swings towards its target, says when it is there and is gone.
class RewardItemComponent : public Component {
public:
    /// The end is followed as it moves. Should it be destroyed on the way, the icon arrives at once.
    void BeginAnimation(Vector3 start, GameObject* end, std::function<void()> onArrive);
    void Update() override;

    float MoveSpeed() const { return m_MoveSpeed; }

private:
    void Arrive();

    Vector3 m_StartPosition{0};
    Ref<GameObject> m_EndPosition;
    bool m_Flying = false;
    std::function<void()> m_OnArrive;
    float m_Frac = 0;
    float m_MoveSpeed = 1;
    float m_TangentScale = 0;
    Vector3 m_Tangent{0};
    RangedFloat m_MoveSpeedRange{1, 1};
    RangedFloat m_TangentScaleRange{0, 0};
    Curve m_TangentCurve;
    Ref<SoundCue> m_LaunchSound, m_ArriveSound;

    DESCRIBE(RewardItemComponent, Component, m_MoveSpeedRange, m_TangentScaleRange, m_TangentCurve, m_LaunchSound,
             m_ArriveSound);
};

/// Splits experience into particles that fly to the player's experience bar and fill it as they land.
class CardExpRewardSpawner : public Component {
public:
    void Awake() override;

    void ShowBar();
    void SpawnReward(Vector3 startPos, int expReward);
    PlayerExpBar* ExpBar();

    /// What each particle carries: about `perParticle` each, between the fewest and the most particles, adding up to
    /// the whole reward. A share or a per-particle amount that would be 0 counts as 1, so that the split ends.
    static std::vector<int> SplitReward(int expReward, int perParticle, int minParticles, int maxParticles);

private:
    float ExpFractionPerParticle = 0.1f;
    int MaxParticles = 30;
    int MinParticles = 5;
    Ref<RewardItemComponent> ExpParticleTemplate;
    Ref<GameObject> ParticleParent;
    Ref<PlayerExpBar> m_expBar;

    DESCRIBE(CardExpRewardSpawner, Component, ExpFractionPerParticle, MaxParticles, MinParticles, ExpParticleTemplate,
             ParticleParent, ShowBar);
};

/// Makes what the server has just granted visible: the profile holds it back as a pending reward, and icons fly
/// from a source anchor to the top bar, lowering the pending amount as each lands, so that the balances count up.
/// There is one, kept across scene loads. A sequence asked for while one plays runs after it, over what is left.
class PlayerRewardSequencer : public Component {
public:
    static PlayerRewardSequencer& Instance();
    static bool HasInstance();

    void Awake() override;
    void Update() override;

    bool Playing() const { return m_Playing; }

    /// Shows a card unlock or the chests when the reward holds one; otherwise plays its currencies, but only when a
    /// sequencer is already there.
    static void ShowPlayerRewards(const PlayerRewardUpdate& reward, GameObject* rewardSourceRoot);
    /// Plays what the local user has pending. Callers add to it first.
    void PlayRewardSequence(GameObject* sourceRootObject);
    void OnVictoryStarArrive() { m_waitingForVictoryStar = false; }

    static RewardItemTarget* GetRewardTarget(std::string_view tag, int arenaId, GameObject* useRoot);

private:
    struct Step;

    Routine RewardSequence();
    Routine RewardSubSequence(std::shared_ptr<const Step> step);
    Routine VictoryPointRewardSubSequence(int amount);
    /// A developer's shortcut: plays a made-up reward as if the server had granted it.
    void PlayDebugReward(int coins, int gems, int arenaXP);
    /// Gives back to the display what is still held but will never play: items, and amounts below zero.
    void ClearLeftovers() const;
    PlayerRewardUpdate& Pending() const;

    bool m_Playing = false;
    bool m_PlayAgain = false;
    Ref<GameObject> m_SourceRootObject;
    bool m_waitingForVictoryStar = false;
    Ref<VictoryPointAwardAnim> EnableForXPReward;
    bool m_EnableDebugKeys = false;

    Ref<RewardItemComponent> m_CoinRewardTemplate, m_GemRewardTemplate, m_QuestPointRewardTemplate,
        m_MineStaminaRewardTemplate;
    int m_CoinsPerCoinItem = 10;
    int m_GemsPerGemItem = 1;
    float m_ItemSpawnDelay = 0.08f;

    DESCRIBE(PlayerRewardSequencer, Component, Playing, m_CoinRewardTemplate, m_GemRewardTemplate,
             m_QuestPointRewardTemplate, m_MineStaminaRewardTemplate, m_CoinsPerCoinItem, m_GemsPerGemItem,
             m_ItemSpawnDelay, m_EnableDebugKeys);
};

/// The arena stars of a match: a star flies to the stars on the main screen, and they count up when it arrives.
/// Its animation calls back when the star is there; the sequence waits for that. Another point of the animation may
/// claim the first track reward that waits to be claimed; once the award is put away after such a claim,
/// `DisableOnClaim` is switched off.
class VictoryPointAwardAnim : public Component {
public:
    void OnDisable() override;

    void Anim_OpenRewardNow();
    void Anim_StarArrived();
    bool DoingClaim() const { return doingClaim; }

private:
    Ref<GameObject> DisableOnClaim;
    bool doingClaim = false;

    DESCRIBE(VictoryPointAwardAnim, Component, DisableOnClaim, Anim_OpenRewardNow, Anim_StarArrived);
};

/// Plays the pending rewards, from a control or an animation event, or when its object comes into a scene.
class TriggerRewardSequence : public Component {
public:
    void Start() override;
    void Trigger();

private:
    bool m_OnStart = false;

    DESCRIBE(TriggerRewardSequence, Component, Trigger, m_OnStart);
};

} // namespace Stonefray
