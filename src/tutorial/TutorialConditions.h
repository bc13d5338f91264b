#pragma once

#include "data/profile/StonefrayUser.h"
#include "tutorial/Tutorial.h"

namespace Stonefray {

DESCRIBE_ENUM(StonefrayUser::ChestSlotState, Empty, Locked, Unlocking, ReadyToOpen);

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
    StonefrayUser::ChestSlotState State = StonefrayUser::ChestSlotState::Unlocking;

    bool IsSatisfiedRaw() const override;

    DESCRIBE(ChestStateCondition, TutorialCondition, ChestSlot, State);
};

/// Compares the number of the four slots that are in this state.
class ChestStateCountCondition : public TutorialCondition {
public:
    enum class Check { Equal, GreaterEqual, LessEqual };
    DESCRIBE_NESTED_ENUM(Check, Equal, GreaterEqual, LessEqual);

    int ChestsInStateCount = 0;
    StonefrayUser::ChestSlotState State = StonefrayUser::ChestSlotState::Unlocking;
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
