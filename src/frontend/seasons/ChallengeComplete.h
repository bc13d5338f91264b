#pragma once

// The hub's playback of what the server reported of the season: a popup lists the completed challenges one by one,
// stars spawn from each and fly to a magnet that fills the tier's bar, and a second popup presents each reward that
// the track granted.

#include "data/profile/SeasonPass.h"
#include "engine/core/AuthoredEvent.h"
#include "engine/core/Routine.h"
#include "foundation/random/Ranged.h"
#include "frontend/hub/ForcedPopups.h"
#include "ui/binding/DataSource.h"

namespace Stonefray {

class MenuScreen;
class StonefrayUser;

/// A forced popup of the hub, shown by screen id.
class ShowSeasonPopup : public ForcedPopup {
public:
    void Show(Callback<> onComplete) override;

protected:
    virtual const std::string& PopupName() const = 0;

private:
    void OnClosed();

    Ref<MenuScreen> m_popup;
    Callback<> m_onComplete;

    DESCRIBE(ShowSeasonPopup, ForcedPopup);
};

class ShowChallengeCompletePopup : public ShowSeasonPopup {
public:
    bool ShouldShow() override;

protected:
    const std::string& PopupName() const override { return ChallengeCompletePopupName; }

private:
    std::string ChallengeCompletePopupName;

    DESCRIBE(ShowChallengeCompletePopup, ShowSeasonPopup, ChallengeCompletePopupName);
};

class ShowChallengeRewardsPopup : public ShowSeasonPopup {
public:
    bool ShouldShow() override;

protected:
    const std::string& PopupName() const override { return ChallengeRewardsPopupName; }

private:
    std::string ChallengeRewardsPopupName;

    DESCRIBE(ShowChallengeRewardsPopup, ShowSeasonPopup, ChallengeRewardsPopupName);
};

struct ChallengeCompleteSequenceDataSource : DataSource<ChallengeCompleteSequenceDataSource> {
    struct CompleteChallenge : IDataSource {
        DataValue<std::string> Description;
        DataValue<int> Stars, Goal;
        DataValue<bool> IsClaimed, SpawnStars;
        DataValue<float> Alpha;
        DataValue<bool> IsLevelUp;
        DataValue<Color> BackgroundColour;
        DESCRIBE(CompleteChallenge, IDataSource, Description, Stars, Goal, IsClaimed, SpawnStars, Alpha, IsLevelUp,
                 BackgroundColour);
    };
    struct CompleteAnim : IDataSource {
        DataValue<bool> Enable;
        DataValue<int> SlotNumber;
        DESCRIBE(CompleteAnim, IDataSource, Enable, SlotNumber);
    };

    DataValue<int> Tier, CurrentStars, GoalStars;
    DataValue<float> StarsFractionToGoal;
    DataValue<bool> DidTierUp;
    DataArray<CompleteChallenge> CompletedChallenges;
    DataArray<CompleteAnim> CompleteAnims;
    /// What this showing adds up to, for the total that takes the place of the entries once all have faded.
    DataValue<int> StarsEarned;
    DataValue<bool> AllHidden;

    /// The entry at that slot, if there is one.
    CompleteChallenge* Entry(int slot) const;

    DESCRIBE(ChallengeCompleteSequenceDataSource, IDataSource, Tier, CurrentStars, GoalStars, StarsFractionToGoal,
             DidTierUp, CompletedChallenges, CompleteAnims, StarsEarned, AllHidden);
};

/// The bar shows the season's stars less those still on their way to it, so that it ends at the profile's count even
/// when the count of some of the stars reaches the game after the challenges that earned them.
class ChallengeCompletePopup : public Component {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void UpdateTierAndStarDisplay(int showingTotalStars);
    void OnStarArriveAtMagnet();

private:
    Routine CompletionRoutine();
    int ShowingStars() const;
    void OnInventoryChanged(StonefrayUser&);

    AuthoredEvent OnTierUp;
    float DismissMissionSequenceDelay = 3;

    Ref<MenuScreen> m_menuScreen;
    int m_waitingForStars = 0;
    /// The tier that the bar last showed, so that a tier reached is celebrated once.
    int m_showingTier = 0;
    /// The reported challenges that this showing lists; those that arrive meanwhile wait for the next.
    size_t m_shownChallenges = 0;

    DESCRIBE(ChallengeCompletePopup, Component, OnTierUp, DismissMissionSequenceDelay);
};

/// Animation events of a completion entry, for the entry in their slot.
class ChallengeStarSpawnedEnabler : public Component {
public:
    void EnableSpawner();

private:
    int SlotNumber = 0;

    DESCRIBE(ChallengeStarSpawnedEnabler, Component, SlotNumber, EnableSpawner);
};

class ChallengeSlotHider : public Component {
public:
    void HideCompletedChallenge();

private:
    int SlotNumber = 0;

    DESCRIBE(ChallengeSlotHider, Component, SlotNumber, HideCompletedChallenge);
};

class ChallengeStarSpawner : public Component {
public:
    void Update() override;
    void SpawnStar();

private:
    Ref<GameObject> Template;
    int SpawnCount = 0;
    float SpawnDelay = 0.1f;
    bool Paused = true;

    int m_numSpawned = 0;
    float m_delay = 0;

    DESCRIBE(ChallengeStarSpawner, Component, Template, SpawnCount, SpawnDelay, Paused);
};

/// A star that bursts out, grows, and once grown lets the magnet pull it in.
class ChallengeStar : public Component {
public:
    static inline thread_local std::vector<ChallengeStar*> ChallengeStars;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    bool AffectedByMagnet() const { return m_spawnFrac >= 1; }

    bool Done = false;

private:
    RangedFloat SpawnVelocity{200, 400};
    float Friction = 2;
    /// Growth per second.
    float SpawnTime = 1;

    Vector3 m_velocity{0};
    float m_spawnFrac = 0;

    DESCRIBE(ChallengeStar, Component, SpawnVelocity, Friction, SpawnTime);
};

class ChallengeStarMagnet : public Component {
public:
    static inline thread_local Event<> OnStarArrive;

    void Awake() override;
    void Update() override;

private:
    AuthoredEvent OnStarArriveEvent;
    float Radius = 100;
    float Strength = 30;

    DESCRIBE(ChallengeStarMagnet, Component, OnStarArriveEvent, Radius, Strength);
};

/// Presents the rewards that the track granted, one per tap.
class ChallengeRewardPopup : public Component {
public:
    void Awake() override;
    void OnEnable() override;
    void ShowNextOrClose();

private:
    Ref<MenuScreen> m_screen;
    int m_currentIndex = -1;
    std::vector<SeasonPass::Reward> m_rewardsList;

    DESCRIBE(ChallengeRewardPopup, Component, ShowNextOrClose);
};

} // namespace Stonefray
