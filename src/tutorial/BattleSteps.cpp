/*
 * Carries out the tutorial's battle steps by writing straight into the running match: its players,
 * manager, simulation, board and input. PerformStep applies a step; where there is a DestroyStep,
 * it puts back what was saved, removes what was spawned or stops listening. Steps without one
 * leave their change in place until something else overwrites it. The waiting steps change nothing
 * themselves: they subscribe to an event and call Next on their tutorial when it fits. A step that
 * does not find its target does nothing, in some cases after logging an error.
 */
#include "tutorial/BattleSteps.h"

#include "battle/ai/PlayerAI.h"
#include "battle/sim/Hand.h"
#include "battle/sim/Player.h"
#include "battle/sim/Simulation.h"
#include "battle/sim/board/BoardCell.h"
#include "battle/sim/commands/SpawnCommands.h"
#include "battle/sim/features/GameClock.h"
#include "battle/units/blocks/BlockControl.h"
#include "battle/view/hud/PlayerPanels.h"
#include "battle/view/input/BaseDeployButton.h"
#include "battle/view/input/BlockButton.h"
#include "battle/view/input/BlockCardScene.h"
#include "battle/view/input/BlockPlaceIndictor.h"
#include "battle/view/input/Dock.h"
#include "battle/view/input/GameInputManager.h"
#include "data/AI_Persona.h"
#include "data/profile/PublicUserProfile.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scenes.h"
#include "engine/core/Text.h"
#include "ui/binding/PlayerProfileDataSource.h"

#include "battle/view/input/UnitPlaceIndictor.h"
#include "data/constants/Match.h"
#include <charconv>

namespace Stonefray {

void ControlAIPlayer::PerformStep() {
    Ref<Player> opponent = Player::GetAIPlayer();
    m_aiPlayer = opponent ? opponent->AI() : Ref<PlayerAI>();
    if (!m_aiPlayer)
        return;
    // Saved before the write, or the restore would only bring back this step's own value. The flag
    // is inverted: EnableAIPlayer false gives Paused true.
    m_oldState = m_aiPlayer->Paused;
    m_aiPlayer->Paused = !EnableAIPlayer;
}

// Restores the very AI that PerformStep paused, not whichever is current now; if none was found
// then, the Ref is empty and nothing happens.
void ControlAIPlayer::DestroyStep() {
    if (m_aiPlayer && ResetsOnStepEnd)
        m_aiPlayer->Paused = m_oldState;
}

void ControlSimulation::PerformStep() {
    if (Ref<GameManager> conductor = GameManager::Instance()) {
        m_oldState = conductor->m_Simulate;
        conductor->m_Simulate = EnableSim;
    }
}

// Looks the manager up again, as it may have gone since PerformStep.
void ControlSimulation::DestroyStep() {
    if (Ref<GameManager> conductor = GameManager::Instance(); conductor && ResetOnStepEnd)
        conductor->m_Simulate = m_oldState;
}

void ForcePlayerCard::PerformStep() {
    Ref<Player> me = Player::GetLocalPlayer();
    if (!me || !me->CurrentHand) {
        Log::Error("Unable to find local player");
        return;
    }
    me->ForceCardInSlot(CardId, CardLevel, Slot);
    // The forced card changes only the hand, so the dock is filled again to show it.
    if (Ref<Dock> dock = Dock::Instance())
        dock->PopulateUI();
}

void DealDamage::PerformStep() {
    if (Ref<Player> opponent = Player::GetAIPlayer())
        opponent->TakeDamage(Damage);
}

// The target is a pair of static fields, not state of this step, so it outlives the stage; a
// second step of this kind replaces the cell.
void ForceNextBrickPlacePosition::PerformStep() {
    BlockPlaceIndictor::ForcePositionCellX = CellX;
    BlockPlaceIndictor::ForcePositionCellZ = CellZ;
}

void SetAIPersona::PerformStep() {
    Ref<Player> opponent = Player::GetAIPlayer();
    if (!opponent || !opponent->AI()) {
        Log::Error("No AI player");
        return;
    }
    if (!Persona)
        return;
    const std::string& name = Persona->m_DisplayName;
    // Inactive labels are included, so that one shown later does not still carry the old name.
    for (PlayerNameLabel* label : Scenes::FindAll<PlayerNameLabel>(Search::IncludeInactive))
        if (label->ShowsOpponent())
            label->ForcePlayerName(name);
    if (opponent->Details.m_Profile)
        opponent->Profile().DisplayName = name;

    // Every persona wears the same avatar, border, title and banner, which the shipped item table holds.
    OpponentPlayerProfileDataSource& shown = OpponentPlayerProfileDataSource::Instance();
    // The profile widgets read from this shared data source, apart from the labels and the profile
    // above, so the name has to be set here as well.
    shown.PlayerName.SetValue(name);
    shown.EquippedArenaDecalId.SetValue(0);
    shown.EquippedAvatar.SetValue(2117);
    shown.EquippedAvatarBorder.SetValue(2146);
    shown.EquippedTitle.SetValue(2136);
    shown.EquippedBannerId.SetValue(2174);
    // The banner goes in twice, as an id and as full data; keep the two ids equal when changing
    // it.
    shown.EquippedBannerData.SetValue(
        {.BannerId = 2174, .BackgroundColour = 10, .ForegroundColour1 = 7, .ForegroundColour2 = 0});
    opponent->AI()->SetPersona(*Persona);
}

void EnableManaBricks::PerformStep() {
    if (!GameManager::Instance())
        return;
    // Bound by reference so that the write reaches the shared settings and not a copy. A mode
    // without this setting is left alone.
    if (auto& bricks = GameManager::FeatureConfig().formation_mana_bricks)
        bricks->enabled = Enable;
}

void SetBlockRotationEnabled::PerformStep() {
    if (BlockButton* button = Scenes::Find<BlockButton>(Search::IncludeInactive))
        button->RotationEnabled = Enabled;
}

void ReduceBoardLanes::PerformStep() {
    Ref<GameBoard> board = GameBoard::Instance();
    if (!board)
        return;
    GameObject& root = board->Owner();
    // Removes covers by name, not by Ref, so those of an earlier step that left them standing go
    // too. Covers already doomed may still be listed as children and are skipped.
    for (const auto& child : root.Children())
        if (child->Name() == BlockerName && !child->IsDoomed())
            Destroy(child.get());
    m_leftBlocker = m_rightBlocker = nullptr;

    const int lanes = board->NumLanes();
    if (RemainingLanes >= lanes || !BlockerTemplate)
        return;
    // Lanes to cover on each side. With 6 lanes and 2 remaining, 3 - 1 = 2, so lanes 0 and 1 are
    // covered on the left and 4 and 5 on the right. With 5 lanes and 4 remaining, 2 - 2 = 0 and
    // there is nothing to cover.
    const int covered = lanes / 2 - RemainingLanes / 2;
    if (covered <= 0)
        return;
    // Each cover spans its outer lanes and the whole depth of the board, measured on the cells themselves.
    const BoardCell* nearLeft = board->GetCell(0, 0);
    const BoardCell* farLeft = board->GetCell(covered - 1, board->TotalRows() - 1);
    const BoardCell* nearRight = board->GetCell(lanes - covered, 0);
    const BoardCell* farRight = board->GetCell(lanes - 1, board->TotalRows() - 1);
    if (!nearLeft || !farLeft || !nearRight || !farRight)
        return;
    // The distance between the centres of two neighbouring cells is the size of one cell.
    // Multiplied by the number of cells it also takes in the half cells beyond the outermost
    // centres: two lanes 1 apart need a cover 2 wide. This fits a template that is one unit wide
    // and deep.
    const float laneWidth = board->GetCell(1, 0)->Owner().LocalPosition().x - nearLeft->Owner().LocalPosition().x;
    const float rowDepth = board->GetCell(0, 1)->Owner().LocalPosition().z - nearLeft->Owner().LocalPosition().z;
    const float height = BlockerTemplate->LocalPosition().y;
    const Vector3 scale(covered * laneWidth, 1, board->TotalRows() * rowDepth);
    auto place = [&](const BoardCell& near, const BoardCell& far) {
        GameObject* blocker = Instantiate(BlockerTemplate.Get(), &root);
        blocker->SetName(std::string(BlockerName));
        // Halfway between two opposite corner cells is the centre of the covered area; only the
        // height comes from the template.
        const Vector3 middle = (near.Owner().LocalPosition() + far.Owner().LocalPosition()) * 0.5f;
        blocker->SetLocalPosition(Vector3(middle.x, height, middle.z));
        blocker->SetLocalScale(scale);
        return blocker;
    };
    m_leftBlocker = place(*nearLeft, *farLeft);
    m_rightBlocker = place(*nearRight, *farRight);
}

void ReduceBoardLanes::DestroyStep() {
    // Covers left standing here are found by name when a later step of this kind runs.
    if (!DestroyOnStepEnd)
        return;
    for (Ref<GameObject>* blocker : {&m_leftBlocker, &m_rightBlocker}) {
        if (*blocker && !(*blocker)->IsDoomed())
            Destroy(blocker->Get());
        *blocker = nullptr;
    }
}

void SetPlayerMana::PerformStep() {
    Ref<Player> player = AffectPlayer == TargetPlayer::Local ? Player::GetLocalPlayer() : Player::GetRemotePlayer();
    if (player)
        player->SetMana(Fixed64(Mana));
}

void ActivateDeployButtons::PerformStep() {
    // Emptied first, so that a repeated run does not append to old entries and shift the indices.
    m_oldStates.clear();
    for (const Ref<BaseDeployButton>& button : Buttons) {
        // A missing button still gets an entry, false, because DestroyStep pairs states with
        // buttons by index.
        m_oldStates.push_back(button && button->StoredForceUnavailable());
        if (!button)
            continue;
        button->SetForceUnavailable(!Active);
        button->SetInputDisabled(!Active);
    }
}

void ActivateDeployButtons::DestroyStep() {
    if (!RestoreOnStepEnd)
        return;
    // Bounded by both lists, so a step that never ran, or whose buttons changed, does not read
    // past either end. The one saved flag drives both the lock and the input.
    for (size_t i = 0; i < m_oldStates.size() && i < Buttons.size(); ++i)
        if (const Ref<BaseDeployButton>& button = Buttons[i]) {
            button->SetForceUnavailable(m_oldStates[i]);
            button->SetInputDisabled(m_oldStates[i]);
        }
}

void ForceNextUnitPlacePosition::PerformStep() {
    UnitPlaceIndictor::ForcePositionCellX = CellX;
    UnitPlaceIndictor::ForcePositionCellZ = CellZ;
}

std::optional<BlockLayout::Cells> ForceBlockFormation::ParseFormation(std::string_view text) {
    // Trimmed first, so a line break after the last row does not count as a sixth line.
    const std::vector<std::string> lines = Text::Split(Text::Trim(text), '\n');
    if (lines.size() != BlockLayout::Size)
        return std::nullopt;
    BlockLayout::Cells cells{};
    size_t next = 0;
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        const std::vector<std::string> values = Text::Split(*line, ',');
        if (values.size() != BlockLayout::Size)
            return std::nullopt;
        for (const std::string& value : values) {
            const std::string_view cell = Text::Trim(value);
            int number = BlockLayout::Empty;
            // The number must take up the whole cell: "3" gives 3, while "3x" stops early and "x"
            // or a number too large for an int fails, and all of these become Empty. The trim
            // matters for lines ending in "\r\n", where the split leaves the "\r" on the last
            // value.
            if (auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), number);
                error != std::errc{} || end != cell.data() + cell.size())
                number = BlockLayout::Empty;
            cells[next++] = number;
        }
    }
    return cells;
}

void ForceBlockFormation::PerformStep() {
    const std::optional<BlockLayout::Cells> cells = ParseFormation(Formation);
    Ref<Player> player = Player::GetLocalPlayer();
    if (!cells) {
        Log::Error("The forced formation is not five cells by five: '{0}'", Formation);
        return;
    }
    if (!player)
        return;
    BlockLayout layout;
    layout.Configure(*cells, false);
    player->ForceFormation(layout);
    // The preview keeps its own layout, so it is given the same one to match what the player will
    // place.
    if (Ref<BlockCardScene> preview = BlockCardScene::Instance())
        preview->SetBlockLayout(layout);
}

void SetPlayerDeck::PerformStep() {
    Deck deck;
    // Cards go in as listed, so an id given twice is in the deck twice.
    for (int id : Cards)
        deck.m_Cards.emplace_back(id, 1);
    if (Ref<Player> me = Player::GetLocalPlayer(); me && LocalPlayer)
        me->SetDeck(deck);
    if (Ref<Player> opponent = Player::GetRemotePlayer(); opponent && OpponentPlayer)
        opponent->SetDeck(deck);
}

void SetManaRegenRate::PerformStep() {
    if (Ref<GameManager> conductor = GameManager::Instance())
        conductor->ManaRegenPerSecond = TimePerPoint;
}

// This step has no DestroyStep, so the multiplier stays after the stage; a later step has to set
// it back.
void SetManaRegenMultiplier::PerformStep() {
    if (Ref<GameManager> conductor = GameManager::Instance())
        conductor->ManaRechargeMultiplier = Multiplier;
}

void SetBrickRegenMultiplier::PerformStep() {
    if (Ref<GameManager> conductor = GameManager::Instance())
        conductor->BrickRechargeMultiplier = Multiplier;
}

void SetGameTime::PerformStep() {
    if (Ref<GameManager> conductor = GameManager::Instance())
        if (GameClock* clock = conductor->GetFeature<GameClock>())
            clock->SetGameTimeRemaining(Time);
}

void EnableTimeLimit::PerformStep() {
    if (Ref<GameManager> conductor = GameManager::Instance())
        if (GameClock* clock = conductor->GetFeature<GameClock>())
            clock->EnableTimeLimit = Enable;
}

void SetPlayerMaxHitpoints::PerformStep() {
    Ref<Player> player = AffectPlayer == TargetPlayer::Local ? Player::GetLocalPlayer() : Player::GetRemotePlayer();
    if (!player)
        return;
    player->MaxHitPoints = MaxHitPoints;
    // Only cuts down, never heals: 100 of 100 with a new maximum of 50 becomes 50, and raising the
    // maximum to 200 afterwards leaves 50.
    player->HitPoints = std::min(player->HitPoints, MaxHitPoints);
}

void DeployUnit::PerformStep() {
    Ref<Player> opponent = Player::GetAIPlayer();
    Ref<Simulation> sim = GameManager::Sim();
    // Queued as a command instead of spawning directly, so the unit enters through the simulation
    // like other plays.
    if (opponent && sim)
        sim->AddScriptedCommand(UserCommandSpawnUnit(opponent->PlayerIndex(), CardId, Level, x, z));
}

void DeployBlock::PerformStep() {
    Ref<Player> opponent = Player::GetAIPlayer();
    Ref<Simulation> sim = GameManager::Sim();
    Ref<BlockControl> blocks = BlockControl::Instance();
    if (!opponent || !sim || !blocks)
        return;
    // A negative type means the name is unknown; it must be caught before it is turned into a card
    // id below.
    const int type = blocks->GetBlockType(BlockType);
    if (type < 0) {
        Log::Error("The tutorial deploys the unknown block '{0}'", BlockType);
        return;
    }
    sim->AddScriptedCommand(
        UserCommandSpawnBlock(opponent->PlayerIndex(), BlockControl::GetCardIdForBlockType(type), Level, x, z));
}

void DisableBoardCells::PerformStep() {
    Ref<GameInputManager> input = GameInputManager::Instance();
    if (!input)
        return;
    input->ForceNoPlacement = true;
    // Clears the cells of an earlier step first, or they would stay open beside the new ones. With
    // no exceptions, nothing can be placed at all.
    input->ForceNoPlacementExceptions.clear();
    input->AddplacementExceptions(Exceptions);
}

// The ban has no end of its own when its stage ends, so a tutorial needs this step to lift it.
void EnableBoardCells::PerformStep() {
    if (Ref<GameInputManager> input = GameInputManager::Instance()) {
        input->ForceNoPlacement = false;
        input->ForceNoPlacementExceptions.clear();
    }
}

void SpawnTemplateAtCellStep::PerformStep() {
    Ref<GameBoard> board = GameBoard::Instance();
    BoardCell* cell = board ? board->GetCell(x, z) : nullptr;
    if (!cell) {
        Log::Error("No board cell {0},{1} for the tutorial's marker", x, z);
        return;
    }
    // Made a child of the cell, so the marker is placed relative to it.
    m_objectRef = Instantiate(Template.Get(), &cell->Owner());
}

void SpawnTemplateAtCellStep::DestroyStep() {
    if (m_objectRef && DestroyOnStepEnd)
        Destroy(m_objectRef.Get());
}

void WaitForGameEnd::PerformStep() {
    if (Ref<GameManager> conductor = GameManager::Instance())
        conductor->OnGameStateChanged.Add(this, &WaitForGameEnd::OnGameStateChanged);
}

// Without this, a later change of state would still reach a step whose stage has ended and advance
// the tutorial again.
void WaitForGameEnd::DestroyStep() {
    if (Ref<GameManager> conductor = GameManager::Instance())
        conductor->OnGameStateChanged.RemoveAll(this);
}

void WaitForGameEnd::OnGameStateChanged(GameManager::GameState state) {
    Ref<GameManager> conductor = GameManager::Instance();
    if (state != GameManager::GameState::GAME_OVER || !conductor || !SourceTutorial)
        return;
    const Constants::Result result = conductor->LocalPlayerResult();
    // Result here is the step's own enum, which adds Any, and not the match's Constants::Result,
    // so the values are compared pair by pair. If the outcome does not match, the tutorial stays
    // where it is.
    const bool matches = RequiredResult == Result::Any ||
                         (RequiredResult == Result::Win && result == Constants::Result::Win) ||
                         (RequiredResult == Result::Lose && result == Constants::Result::Lose) ||
                         (RequiredResult == Result::Draw && result == Constants::Result::Draw);
    if (matches)
        SourceTutorial->Next(false);
}

// Subscribes to the simulation present at this moment; without one the step hears no commands.
void WaitForPlayerCommand::PerformStep() {
    if (Ref<Simulation> sim = GameManager::Sim())
        sim->OnUserCommandAdded.Add(this, &WaitForPlayerCommand::OnCommandAdded);
}

void WaitForPlayerCommand::DestroyStep() {
    if (Ref<Simulation> sim = GameManager::Sim())
        sim->OnUserCommandAdded.RemoveAll(this);
}

void WaitForPlayerCommand::OnCommandAdded(const UserCommand& command) {
    const bool placement =
        command.m_Type == UserCommand::Type::SpawnUnit || command.m_Type == UserCommand::Type::SpawnBlock;
    // AnyPlacementCommand widens the match and does not replace Commandtype: with the default
    // SpawnUnit it lets SpawnBlock count too, and another type set there still counts beside both.
    if (SourceTutorial && (command.m_Type == Commandtype || (AnyPlacementCommand && placement)))
        SourceTutorial->Next(false);
}

} // namespace Stonefray
