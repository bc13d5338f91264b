#pragma once

#include "data/profile/ChestSlotState.h"
#include "frontend/cards/CardInfoPopup.h"
#include "frontend/chests/ChestSlots.h"
#include "tutorial/Tutorial.h"
#include "ui/screens/MenuScreen.h"

namespace Stonefray {

class StonefrayUser;

DESCRIBE_ENUM(ChestSlotState, Empty, Locked, Unlocking, ReadyToOpen);

/// Every listed tutorial is complete; an empty list holds.
class TutorialCompleteCondition : public TutorialCondition {
public:
    std::vector<std::string> PriorTutorials;

    bool IsSatisfiedRaw() const override;

    DESCRIBE(TutorialCompleteCondition, TutorialCondition, PriorTutorials);
};

/// The installation's track shares a bit with `Tracks`.
class TutorialTrackCondition : public TutorialCondition {
public:
    Tutorial::Track Tracks = Tutorial::Track::Default;

    bool IsSatisfiedRaw() const override;

    DESCRIBE(TutorialTrackCondition, TutorialCondition, Tracks);
};

/// The running match is of this game mode. Outside a match it fails whichever way it is negated.
class GameModeCondition : public TutorialCondition {
public:
    enum class Mode { arena, friendly, tutorial, training_match, casual };
    DESCRIBE_NESTED_ENUM(Mode, arena, friendly, tutorial, training_match, casual);

    Mode GameMode = Mode::arena;

    bool IsSatisfiedRaw() const override;

    DESCRIBE(GameModeCondition, TutorialCondition, GameMode);
};

/// The player's level, reckoned from experience, is at least `PlayerLevel`.
class PlayerLevelCondition : public TutorialCondition {
public:
    int PlayerLevel = 0;

    bool IsSatisfiedRaw() const override;

    DESCRIBE(PlayerLevelCondition, TutorialCondition, PlayerLevel);
};

/// The player's arena experience is at least `RequiredXP`, whichever the arena.
class ArenaXPCondition : public TutorialCondition {
public:
    int ArenaId = 0;
    int RequiredXP = 0;

    bool IsSatisfiedRaw() const override;

    DESCRIBE(ArenaXPCondition, TutorialCondition, ArenaId, RequiredXP);
};

/// The quest chest can be opened: 100 quest points or more.
class QuestChestCondition : public TutorialCondition {
public:
    bool IsSatisfiedRaw() const override;

    DESCRIBE(QuestChestCondition, TutorialCondition);
};

/// Some quest has reached its goal.
class QuestRewardCondition : public TutorialCondition {
public:
    bool IsSatisfiedRaw() const override;

    DESCRIBE(QuestRewardCondition, TutorialCondition);
};

/// The free chest's unlock time has passed; a profile that knows none fails.
class FreeChestAvailableCondition : public TutorialCondition {
public:
    bool IsSatisfiedRaw() const override;

    DESCRIBE(FreeChestAvailableCondition, TutorialCondition);
};

/// The slot holds this chest, or, with -1, any chest.
class ChestInSlotcondition : public TutorialCondition {
public:
    int ChestSlot = 0;
    int ChestId = -1;

    bool IsSatisfiedRaw() const override;

    DESCRIBE(ChestInSlotcondition, TutorialCondition, ChestSlot, ChestId);
};

/// The slot, or with -1 any of the four, is in this state.
class ChestStateCondition : public TutorialCondition {
public:
    int ChestSlot = 0;
    ChestSlotState State = ChestSlotState::Unlocking;

    bool IsSatisfiedRaw() const override;

    DESCRIBE(ChestStateCondition, TutorialCondition, ChestSlot, State);
};

/// Compares the number of the four slots that are in this state.
class ChestStateCountCondition : public TutorialCondition {
public:
    enum class Check { Equal, GreaterEqual, LessEqual };
    DESCRIBE_NESTED_ENUM(Check, Equal, GreaterEqual, LessEqual);

    int ChestsInStateCount = 0;
    ChestSlotState State = ChestSlotState::Unlocking;
    Check CheckType = Check::Equal;

    bool IsSatisfiedRaw() const override;

    DESCRIBE(ChestStateCountCondition, TutorialCondition, ChestsInStateCount, State, CheckType);
};

/// The card, or with -1 any card, can be upgraded now.
class CanLevelUpCardCondition : public TutorialCondition {
public:
    int CardId = -1;

    static bool CanUpgrade(int id);
    bool IsSatisfiedRaw() const override;

    DESCRIBE(CanLevelUpCardCondition, TutorialCondition, CardId);
};

/// At least this many cards of the first deck can be upgraded now; blocks count only when asked.
class CanLevelUpDeckCardCondition : public TutorialCondition {
public:
    int NumUpgradesAvailable = 1;
    bool IncludeBlocksInCount = false;

    bool IsSatisfiedRaw() const override;

    DESCRIBE(CanLevelUpDeckCardCondition, TutorialCondition, NumUpgradesAvailable, IncludeBlocksInCount);
};

/// The listed objects that exist are active themselves: all of them, or with `OR` at least one.
class UIActiveCondition : public TutorialCondition {
public:
    enum class Check { AND, OR };
    DESCRIBE_NESTED_ENUM(Check, AND, OR);

    std::vector<Ref<GameObject>> ActiveObjects;
    Check m_Check = Check::AND;

    bool IsSatisfiedRaw() const override;

    DESCRIBE(UIActiveCondition, TutorialCondition, ActiveObjects, m_Check);
};

/// Holds when any of its references holds: one whose conditions, from its object or listed, all hold.
class OrCondition : public TutorialCondition {
public:
    struct ConditionReference {
        Ref<GameObject> m_SceneObject;
        std::vector<Ref<TutorialCondition>> m_Conditions;

        bool Satisfied() const;
        void Setup();

        DESCRIBE_RECORD(ConditionReference, m_SceneObject, m_Conditions);
    };

    std::vector<ConditionReference> m_Conditions;

    void Awake() override;
    bool IsSatisfiedRaw() const override;

    DESCRIBE(OrCondition, TutorialCondition, m_Conditions);
};

/// Holds when every condition of its template, evaluated where the template is, holds.
class TemplateedCondition : public TutorialCondition {
public:
    Ref<GameObject> m_ConditionsTemplate;
    std::vector<Ref<TutorialCondition>> m_Conditions;

    void Awake() override;
    bool IsSatisfiedRaw() const override;

    DESCRIBE(TemplateedCondition, TutorialCondition, m_ConditionsTemplate, m_Conditions);
};

/// The installed version compares with `Version` as asked: below it, above it, or otherwise equal to it.
class InstallVersionCondition : public TutorialCondition {
public:
    enum class Compare { LessThan, GreaterThan, Equal };
    DESCRIBE_NESTED_ENUM(Compare, LessThan, GreaterThan, Equal);

    std::string Version = "1.0.0";
    Compare Comparison = Compare::LessThan;

    /// `Version` read as two to four dotted numbers, once; none for a text that is not a version.
    const std::vector<int>& ReferenceVersion() const;
    bool IsSatisfiedRaw() const override;

private:
    mutable std::optional<std::vector<int>> m_referenceVersion;

    DESCRIBE(InstallVersionCondition, TutorialCondition, Version, Comparison);
};

/// The screen of that id is registered and on top of the main frame.
class ScreenShowingCondition : public TutorialCondition {
public:
    ScreenName ScreenId;

    bool IsSatisfiedRaw() const override;

    DESCRIBE(ScreenShowingCondition, TutorialCondition, ScreenId);
};

/// The card screen shows this kind of card: 0 troops and magic, 1 blocks.
class SelectScreenCardTypeCondition : public TutorialCondition {
public:
    int CardType = 0;

    bool IsSatisfiedRaw() const override;

    DESCRIBE(SelectScreenCardTypeCondition, TutorialCondition, CardType);
};

/// The chest popup shows the chest of this slot.
class PopupForChestSlotCondition : public TutorialCondition {
public:
    Ref<ChestPopup> Popup;
    int ChestSlot = 0;

    bool IsSatisfiedRaw() const override;

    DESCRIBE(PopupForChestSlotCondition, TutorialCondition, Popup, ChestSlot);
};

/// The card that the card popup shows can be upgraded now.
class CanLevelupPopupCardCondition : public TutorialCondition {
public:
    Ref<CardInfoPopup> Popup;

    bool IsSatisfiedRaw() const override;

    DESCRIBE(CanLevelupPopupCardCondition, TutorialCondition, Popup);
};

/// Rewards are being shown one after another.
class RewardSequenceCondition : public TutorialCondition {
public:
    bool IsSatisfiedRaw() const override;

    DESCRIBE(RewardSequenceCondition, TutorialCondition);
};

/// A screen's popups are being pushed at the player, one after another. A lesson that waits for this to pass never
/// starts in the moment between two of them, to be covered by the next.
class ForcedPopupsRunningCondition : public TutorialCondition {
public:
    bool IsSatisfiedRaw() const override;

    DESCRIBE(ForcedPopupsRunningCondition, TutorialCondition);
};

/// Enough mana blocks have been gathered for the block chest.
class RewardChestAvailableCondition : public TutorialCondition {
public:
    bool IsSatisfiedRaw() const override;

    DESCRIBE(RewardChestAvailableCondition, TutorialCondition);
};

/// The player owns a unit or spell that is not in the current deck. The answer is kept until the inventory changes.
class SwapCardAvailable : public TutorialCondition {
public:
    void Awake() override { RegisterForCallback(); }
    void OnDestroy() override { DeregisterForCallback(); }
    bool IsSatisfiedRaw() const override;

    void RegisterForCallback();
    void DeregisterForCallback();
    void OnInventoryChanged(StonefrayUser& user) { m_Dirty = true; }
    void CheckIfSpareCardAvailable();

private:
    bool m_spareCardAvailable = false;
    bool m_Dirty = true;
    bool m_Registered = false;

    DESCRIBE(SwapCardAvailable, TutorialCondition);
};

/// Deprecated: always holds, and says so in the error log each time it is asked.
class UnlockedArenaCondition : public TutorialCondition {
public:
    int ArenaId = 0;

    bool IsSatisfiedRaw() const override;

    DESCRIBE(UnlockedArenaCondition, TutorialCondition, ArenaId);
};

// These never hold; scenes rely on that.
class LevelUpCardActiveCondition : public TutorialCondition {
public:
    bool IsSatisfiedRaw() const override { return false; }

    DESCRIBE(LevelUpCardActiveCondition, TutorialCondition);
};

class AvailableCardActiveCondition : public TutorialCondition {
public:
    Ref<GameObject> CardContainer;

    bool IsSatisfiedRaw() const override { return false; }
    /// Keeps the container's first child, once it has one.
    void Update() override;

private:
    Ref<GameObject> m_cardSlot;

    DESCRIBE(AvailableCardActiveCondition, TutorialCondition, CardContainer);
};

class HasUnclaimedItems : public TutorialCondition {
public:
    int MinItemCount = 0;

    bool IsSatisfiedRaw() const override { return false; }

    DESCRIBE(HasUnclaimedItems, TutorialCondition, MinItemCount);
};

class SwipiePageCondition : public TutorialCondition {
public:
    int PageIndex = 0;
    bool ConsiderTargetPage = false;

    bool IsSatisfiedRaw() const override { return false; }

    DESCRIBE(SwipiePageCondition, TutorialCondition, PageIndex, ConsiderTargetPage);
};

class NoPopupsActiveCondition : public TutorialCondition {
public:
    bool IsSatisfiedRaw() const override { return false; }

    DESCRIBE(NoPopupsActiveCondition, TutorialCondition);
};

} // namespace Stonefray
