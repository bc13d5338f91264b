#pragma once

// Steps that steer a tutorial match: the opponent, the player's values, the dock and the placements.

#include "battle/sim/GameManager.h"
#include "battle/sim/board/GameBoard.h"
#include "battle/sim/commands/UserCommand.h"
#include "battle/units/blocks/BlockLayout.h"
#include "data/AI_Persona.h"
#include "tutorial/Tutorial.h"

namespace Stonefray {

class BaseDeployButton;
class PlayerAI;

/// Pauses or releases the computer opponent; with `ResetsOnStepEnd` the stage's end puts its old state back.
class ControlAIPlayer : public TutorialStep {
public:
    bool EnableAIPlayer = false;
    bool ResetsOnStepEnd = false;

    void PerformStep() override;
    void DestroyStep() override;

private:
    bool m_oldState = false;
    Ref<PlayerAI> m_aiPlayer;

    DESCRIBE(ControlAIPlayer, TutorialStep, EnableAIPlayer, ResetsOnStepEnd);
};

/// Holds the whole simulation still, or lets it run; with `ResetOnStepEnd` the stage's end puts it back.
class ControlSimulation : public TutorialStep {
public:
    bool EnableSim = false;
    bool ResetOnStepEnd = false;

    void PerformStep() override;
    void DestroyStep() override;

private:
    bool m_oldState = true;

    DESCRIBE(ControlSimulation, TutorialStep, EnableSim, ResetOnStepEnd);
};

/// Puts this persona in the computer opponent's place: its name on the screen and in the opponent's profile, its
/// pace, lanes and taunts, and its deck and hit points. Run it before any step that sets the opponent's deck or hit
/// points, since it replaces both.
class SetAIPersona : public TutorialStep {
public:
    Ref<AI_Persona> Persona;

    void PerformStep() override;

    DESCRIBE(SetAIPersona, TutorialStep, Persona);
};

/// Carries an arena and a persona for a match against the computer, and starts nothing.
class StartAIMatch : public TutorialStep {
public:
    int ArenaId = 2100;
    Ref<AI_Persona> m_AIPersona;

    DESCRIBE(StartAIMatch, TutorialStep, ArenaId, m_AIPersona);
};

/// Switches the formations' mana blocks of the running match's game mode. The switch lives in the mode's shared
/// settings, so it also holds for the mode's next matches until the tables are read again.
class EnableManaBricks : public TutorialStep {
public:
    bool Enable = true;

    void PerformStep() override;

    DESCRIBE(EnableManaBricks, TutorialStep, Enable);
};

/// Lets the player turn the formation with a tap, or not.
class SetBlockRotationEnabled : public TutorialStep {
public:
    bool Enabled = true;

    void PerformStep() override;

    DESCRIBE(SetBlockRotationEnabled, TutorialStep, Enabled);
};

/// Covers the outer lanes on both sides so that `RemainingLanes` stay open in the middle. The covers only show:
/// pair them with `DisableBoardCells` to keep placements off those lanes.
class ReduceBoardLanes : public TutorialStep {
public:
    static constexpr std::string_view BlockerName = "LaneBlocker";

    int RemainingLanes = 2;
    Ref<GameObject> BlockerTemplate;
    bool DestroyOnStepEnd = true;
    std::string ObjectName;

    void PerformStep() override;
    void DestroyStep() override;

private:
    Ref<GameObject> m_leftBlocker, m_rightBlocker;

    DESCRIBE(ReduceBoardLanes, TutorialStep, RemainingLanes, BlockerTemplate, DestroyOnStepEnd, ObjectName);
};

/// Sets one player's mana, within the match's bounds.
class SetPlayerMana : public TutorialStep {
public:
    enum class TargetPlayer { Local, Opponent };
    DESCRIBE_NESTED_ENUM(TargetPlayer, Local, Opponent);

    TargetPlayer AffectPlayer = TargetPlayer::Local;
    int Mana = 0;

    void PerformStep() override;

    DESCRIBE(SetPlayerMana, TutorialStep, AffectPlayer, Mana);
};

/// Locks or unlocks dock buttons. What it saves is each button's own lock, not the one the intro adds, so that the
/// restore never leaves the buttons locked for the match.
class ActivateDeployButtons : public TutorialStep {
public:
    std::vector<Ref<BaseDeployButton>> Buttons;
    bool Active = true;
    bool RestoreOnStepEnd = false;

    void PerformStep() override;
    void DestroyStep() override;

private:
    std::vector<bool> m_oldStates;

    DESCRIBE(ActivateDeployButtons, TutorialStep, Buttons, Active, RestoreOnStepEnd);
};

/// Puts a card in the player's hand: slots 0 to 3, or any higher one for the next card.
class ForcePlayerCard : public TutorialStep {
public:
    int CardId = 0;
    int CardLevel = 1;
    int Slot = 0;

    void PerformStep() override;

    DESCRIBE(ForcePlayerCard, TutorialStep, CardId, CardLevel, Slot);
};

/// The computer opponent's wall takes damage.
class DealDamage : public TutorialStep {
public:
    int Damage = 0;

    void PerformStep() override;

    DESCRIBE(DealDamage, TutorialStep, Damage);
};

/// The next formation the player places lands with its pivot on this cell.
class ForceNextBrickPlacePosition : public TutorialStep {
public:
    int CellX = 0, CellZ = 0;

    void PerformStep() override;

    DESCRIBE(ForceNextBrickPlacePosition, TutorialStep, CellX, CellZ);
};

/// The next unit the player places lands on this cell, wherever it is dropped.
class ForceNextUnitPlacePosition : public TutorialStep {
public:
    int CellX = 0, CellZ = 0;

    void PerformStep() override;

    DESCRIBE(ForceNextUnitPlacePosition, TutorialStep, CellX, CellZ);
};

/// Gives the player this formation. The text has five lines of five comma-separated cells, the top line farthest
/// from the player's wall; a cell is a block type from 0, or -1 (or anything that is not a number) for none.
class ForceBlockFormation : public TutorialStep {
public:
    std::string Formation = "-1,-1,-1,-1,-1\r\n-1,-1,-1,-1,-1\r\n-1,-1,-1,-1,-1\r\n-1,-1,-1,-1,-1\r\n-1,-1,-1,-1,-1";

    /// None for a text that is not five by five.
    static std::optional<BlockLayout::Cells> ParseFormation(std::string_view text);
    void PerformStep() override;

    DESCRIBE(ForceBlockFormation, TutorialStep, Formation);
};

/// Gives the local player, the opponent or both one deck of these cards at level 1, shuffled anew with a new hand.
/// The dock shows the new hand only once a card is played or forced.
class SetPlayerDeck : public TutorialStep {
public:
    std::vector<int> Cards;
    bool LocalPlayer = false;
    bool OpponentPlayer = false;

    void PerformStep() override;

    DESCRIBE(SetPlayerDeck, TutorialStep, Cards, LocalPlayer, OpponentPlayer);
};

/// The seconds that one point of mana takes to come.
class SetManaRegenRate : public TutorialStep {
public:
    Fixed64 TimePerPoint = 1;

    void PerformStep() override;

    DESCRIBE(SetManaRegenRate, TutorialStep, TimePerPoint);
};

class SetManaRegenMultiplier : public TutorialStep {
public:
    Fixed64 Multiplier = 1;

    void PerformStep() override;

    DESCRIBE(SetManaRegenMultiplier, TutorialStep, Multiplier);
};

class SetBrickRegenMultiplier : public TutorialStep {
public:
    Fixed64 Multiplier = 1;

    void PerformStep() override;

    DESCRIBE(SetBrickRegenMultiplier, TutorialStep, Multiplier);
};

/// The time left on the match clock, in a match that has one.
class SetGameTime : public TutorialStep {
public:
    Fixed64 Time = 0;

    void PerformStep() override;

    DESCRIBE(SetGameTime, TutorialStep, Time);
};

/// Switches the match clock's limit, in a match that has a clock.
class EnableTimeLimit : public TutorialStep {
public:
    bool Enable = true;

    void PerformStep() override;

    DESCRIBE(EnableTimeLimit, TutorialStep, Enable);
};

/// Lowers or raises one player's maximum hit points; the current ones never stay above it.
class SetPlayerMaxHitpoints : public TutorialStep {
public:
    enum class TargetPlayer { Local, Opponent };
    DESCRIBE_NESTED_ENUM(TargetPlayer, Local, Opponent);

    TargetPlayer AffectPlayer = TargetPlayer::Local;
    int MaxHitPoints = 0;

    void PerformStep() override;

    DESCRIBE(SetPlayerMaxHitpoints, TutorialStep, AffectPlayer, MaxHitPoints);
};

/// The computer opponent plays this unit on this cell; it lands a few turns later, while the simulation runs.
class DeployUnit : public TutorialStep {
public:
    int CardId = 0;
    int x = 0, z = 0;
    int Level = 1;

    void PerformStep() override;

    DESCRIBE(DeployUnit, TutorialStep, CardId, x, z, Level);
};

/// The computer opponent places a block of the named type. An unknown name is reported and places nothing.
class DeployBlock : public TutorialStep {
public:
    std::string BlockType;
    int x = 0, z = 0;
    int Level = 1;

    void PerformStep() override;

    DESCRIBE(DeployBlock, TutorialStep, BlockType, x, z, Level);
};

/// From now on the player may place only on these cells, and a formation only where all its blocks land on them.
class DisableBoardCells : public TutorialStep {
public:
    std::vector<GameBoard::CellCoord> Exceptions;

    void PerformStep() override;

    DESCRIBE(DisableBoardCells, TutorialStep, Exceptions);
};

/// Lifts the ban of `DisableBoardCells`.
class EnableBoardCells : public TutorialStep {
public:
    void PerformStep() override;

    DESCRIBE(EnableBoardCells, TutorialStep);
};

/// Puts a marker on a board cell while its stage runs, or for the rest of the battle without `DestroyOnStepEnd`.
class SpawnTemplateAtCellStep : public TutorialStep {
public:
    Ref<GameObject> Template;
    int x = 0, z = 0;
    bool DestroyOnStepEnd = true;

    void PerformStep() override;
    void DestroyStep() override;

private:
    Ref<GameObject> m_objectRef;

    DESCRIBE(SpawnTemplateAtCellStep, TutorialStep, Template, x, z, DestroyOnStepEnd);
};

/// Advances when the match is over with the result asked for. A tie counts as a loss for both.
class WaitForGameEnd : public TutorialStep {
public:
    enum class Result { Any, Win, Lose, Draw };
    DESCRIBE_NESTED_ENUM(Result, Any, Win, Lose, Draw);

    Result RequiredResult = Result::Any;

    void PerformStep() override;
    void DestroyStep() override;
    void OnGameStateChanged(GameManager::GameState state);

    DESCRIBE(WaitForGameEnd, TutorialStep, RequiredResult);
};

/// Advances when a command of that type is added on this device: the player's, the opponent's or a step's own.
class WaitForPlayerCommand : public TutorialStep {
public:
    UserCommand::Type Commandtype = UserCommand::Type::SpawnUnit;
    /// Any unit or block placement counts.
    bool AnyPlacementCommand = false;

    void PerformStep() override;
    void DestroyStep() override;
    void OnCommandAdded(const UserCommand& command);

    DESCRIBE(WaitForPlayerCommand, TutorialStep, Commandtype, AnyPlacementCommand);
};

} // namespace Stonefray
