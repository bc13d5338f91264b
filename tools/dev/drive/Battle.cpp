#include "dev/drive/Battle.h"

#include "battle/ai/PlayerAI.h"
#include "battle/sim/Hand.h"
#include "battle/sim/Player.h"
#include "battle/sim/Simulation.h"
#include "battle/sim/board/GameBoard.h"
#include "battle/sim/commands/InstantCommands.h"
#include "battle/sim/commands/SpawnCommands.h"
#include "battle/units/Unit.h"
#include "battle/units/blocks/BlockControl.h"
#include "battle/view/input/BlockButton.h"
#include "battle/view/input/Dock.h"
#include "battle/view/input/UnitButton.h"
#include "data/Identifiers.h"
#include "data/cards/Deck.h"
#include "dev/drive/Puppet.h"
#include "devtools/LearnerPlay.h"
#include "devtools/RandomPlay.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"

#include <algorithm>
#include <numeric>

namespace Stonefray {
namespace {

constexpr float DragSeconds = 0.15f;
constexpr float ThinkingSeconds = 0.25f;
/// The first move comes half a second into the match, however soon the command came.
constexpr int FirstMoveFrame = Simulation::SimulationRateHtz / 2;

BoardCell* CellAsSeen(int lane, int row) {
    const GameBoard& board = *GameBoard::Instance();
    return GameManager::s_LocalPlayerIndex == 0
               ? board.GetCell(lane, row)
               : board.GetCell(board.NumLanes() - 1 - lane, board.TotalRows() - 1 - row);
}

/// What stands in the way of a unit that marches up a lane.
int Resistance(int lane) {
    const GameBoard& board = *GameBoard::Instance();
    int resistance = 0;
    for (int row = 0; const BoardCell* cell = CellAsSeen(lane, row); ++row) {
        resistance += cell->m_Block && row >= board.RowsPerPlayer() ? 2 : 0;
        for (const Unit* unit : board.GetCellOccupancy(cell->m_CellX, cell->m_CellZ).m_Units)
            resistance += unit->Team->IsLocalPlayer() ? 0 : 1;
    }
    return resistance;
}

int WeakestLane() {
    std::vector<int> lanes(GameBoard::Instance()->NumLanes());
    std::iota(lanes.begin(), lanes.end(), 0);
    return std::ranges::min(lanes, {}, Resistance);
}

/// The place nearest to the wall where the formation fits.
std::optional<Vector2> PlaceForFormation() {
    const GameBoard& board = *GameBoard::Instance();
    const Player& player = *Player::GetLocalPlayer();
    BlockLayout layout;
    layout.Configure(player.CurrentBlockLayout->AsFlatArray(), player.PlayerIndex() != 0);
    for (int row = 0; row < board.RowsPerPlayer(); ++row)
        for (int lane = 0; lane < board.NumLanes(); ++lane)
            if (layout.CanPlaceAt(CellAsSeen(lane, row), player.PlayerIndex()))
                return LocateCell(lane, row);
    return std::nullopt;
}

void DragButton(Puppet& puppet, const BaseDeployButton& button, std::optional<Vector2> to) {
    if (!to || !button.Owner().IsActive() || !button.CanUse())
        return;
    puppet.Press(button.Owner().Position());
    puppet.MoveTo(*to, DragSeconds);
    puppet.Release();
}

/// Units start at the front of the weakest lane, and spells that can reach the other side fall further up it.
std::optional<Vector2> PlaceForCard(const Deck::Card& card) {
    const int front = GameBoard::Instance()->RowsPerPlayer() - 1;
    return LocateCell(WeakestLane(), card.Details()->PlacementOptions().m_CanPlaceOnEnemySide ? 2 * front : front);
}

/// The last frame of play and its checksum; the closing sequence that follows runs on each device's own time.
class LastPlayedFrame : public Object {
public:
    LastPlayedFrame() { GameManager::Sim()->OnSimulateFrame.Add(this, &LastPlayedFrame::OnFrame); }

    int frame = -1;
    std::uint32_t checksum = 0;

private:
    void OnFrame(const SimulationTick& tick) {
        // Taken during a frame, the checksum is that of the one before.
        if (tick.m_GameManager->CurrentGamestate() <= GameManager::GameState::GAME)
            std::tie(frame, checksum) =
                std::pair(tick.m_Simulation->LocalSimulationFrame() - 1, tick.m_Simulation->SimulationStateCRC());
    }
};

bool IsOver() {
    return !Dock::Instance() || GameManager::Instance()->IsGameOver();
}

/// Moves start on the match's own frames: the first at the same frame of every match and each later one with a turn.
/// Between two commands the game runs on while it waits for the network, for as many frames as the journey's pace
/// allows, so a move made as soon as the command came would fall on another frame in every run, and the same match
/// would be played otherwise, and could be lost.
void AwaitMove(Puppet& puppet, double until) {
    if (IsOver())
        return;
    const auto frame = [] { return GameManager::Sim()->LocalSimulationFrame(); };
    const int turn = Simulation::SimulationFramesPerTurn;
    const int start = std::max(FirstMoveFrame, (frame() + turn - 1) / turn * turn);
    // A match against a person stands still while the other side's turns are awaited.
    while (!IsOver() && frame() < start && Time::Realtime() < until)
        puppet.Step();
}

std::string LocalResult() {
    constexpr std::array<const char*, 3> Results{"won", "lost", "tied"};
    return Results.at(static_cast<size_t>(GameManager::Instance()->LocalPlayerResult()));
}

} // namespace

std::optional<Vector2> LocateCell(int lane, int row) {
    const BoardCell* cell = GameBoard::Instance() && Camera::Main() ? CellAsSeen(lane, row) : nullptr;
    return cell ? std::optional<Vector2>(Camera::Main()->WorldToScreenPoint(cell->Owner().Position())) : std::nullopt;
}

void Deal(Puppet& puppet, const Words& words) {
    Player& player = *Player::GetLocalPlayer();
    const int number = RoundToInt(words.Number(1));
    if (words[0] == "line") {
        BlockLayout::Cells cells;
        cells.fill(BlockLayout::Empty);
        const int length = Clamp(number, 1, BlockLayout::Size);
        std::fill_n(cells.begin() + cells.size() / 2 - length / 2, length,
                    words.Count() > 2 ? BlockControl::GetBlockTypeFromCardId(RoundToInt(words.Number(2)))
                                      : BlockLayout::Plain);
        BlockLayout layout;
        layout.Configure(cells, false);
        player.ForceFormation(layout);
        player.SetFormationTimers(0);
    } else {
        const int slot = RoundToInt(words.Number(0));
        player.ForceCardInSlot(number, 1, slot);
    }
    Dock::Instance()->PopulateUI();
    puppet.Step();
}

void SetMana(Puppet& puppet, const Words& words) {
    // A card on its way pays when its turn comes, which would take its cost from the mana set here.
    puppet.WaitUntil([] { return Player::GetLocalPlayer()->Mana() == Player::GetLocalPlayer()->TurnMana(); },
                     words.Patience(), "the cards played are still on their way");
    Player::GetLocalPlayer()->SetMana(Fixed64::FromFloat(words.Number(0)));
    puppet.Step();
}

void CheatSpawn(Puppet& puppet, const Words& words) {
    const Ref<Player> me = Player::GetLocalPlayer();
    const Ref<Player> foe = Player::GetRemotePlayer();
    if (!me || !foe || !GameManager::Sim())
        throw std::runtime_error("there is no match");
    constexpr int BestLevel = (1 << UserCommandSpawnUnit::CardLevelBits) - 1;
    constexpr int MostMana = (1 << UserCommandChargeMana::AmountBits) - 1;
    const GameBoard& board = *GameBoard::Instance();
    const int count = words.Count() > 0 ? RoundToInt(words.Number(0)) : 1;
    const int wallRow = board.TotalRows() - 1;
    Simulation& sim = *GameManager::Sim();
    for (int i = 0; i < count; ++i) {
        const BoardCell* cell = CellAsSeen(i % board.NumLanes(), wallRow);
        sim.AddUserCommand(UserCommandSpawnUnit(me->PlayerIndex(), Identifiers::UnitCardLevelId_Begin, BestLevel,
                                                cell->m_CellX, cell->m_CellZ));
    }
    sim.AddUserCommand(UserCommandChargeMana(foe->PlayerIndex(), MostMana));
    sim.AddUserCommand(UserCommandDrawUnitCard(foe->PlayerIndex(), 0));
    puppet.Step();
}

void PlayForOpponent(Puppet& puppet, const Words& words) {
    const Ref<Player> foe = Player::GetRemotePlayer();
    if (!foe || !GameManager::Sim())
        throw std::runtime_error("there is no opponent");
    if (const Ref<PlayerAI> ai = foe->AI())
        ai->Paused = true;
    const bool blocks = words[0] == "block";
    const size_t first = blocks ? 1 : 0;
    const int card = RoundToInt(words.Number(first));
    const int lane = RoundToInt(words.Number(first + 1)), row = RoundToInt(words.Number(first + 2));
    const int count = blocks && words.Count() > first + 3 ? RoundToInt(words.Number(first + 3)) : 1;
    for (int i = 0; i < count; ++i) {
        const BoardCell* cell = CellAsSeen(lane + i, row);
        if (!cell)
            throw std::runtime_error(fmt::format("there is no cell {},{}", lane + i, row));
        if (blocks)
            GameManager::Sim()->AddScriptedCommand(
                UserCommandSpawnBlock(foe->PlayerIndex(), card, 1, cell->m_CellX, cell->m_CellZ));
        else
            GameManager::Sim()->AddScriptedCommand(
                UserCommandSpawnUnit(foe->PlayerIndex(), card, 1, cell->m_CellX, cell->m_CellZ));
    }
    puppet.Step();
}

std::string PlayMatch(Puppet& puppet, const Words& words) {
    puppet.WaitUntil([] { return Dock::Instance() && GameManager::Instance()->IsGamePlaying(); }, words.Patience(),
                     "no match has begun");
    constexpr float LongestMatch = 600;
    const double end = Time::Realtime() + (words.Count() > 0 ? words.Number(0) : LongestMatch);
    // Slots take turns, and each waits for its mana, so that cheap cards do not crowd out the dear ones.
    for (int slot = 0;; puppet.Wait(ThinkingSeconds)) {
        AwaitMove(puppet, end);
        if (IsOver() || Time::Realtime() >= end)
            break;
        const UnitButton& button = *Dock::Instance()->m_UnitButtons.at(slot);
        if (!button.DeckCard() || button.CanAffordToUse() || !button.IsInputEnabled())
            slot = (slot + 1) % Hand::NumUnitCards();
        if (button.DeckCard())
            DragButton(puppet, button, PlaceForCard(*button.DeckCard()));
        if (!IsOver())
            DragButton(puppet, *Dock::Instance()->m_BlockButton, PlaceForFormation());
    }
    if (words.Count() == 0 && !IsOver())
        throw std::runtime_error("the match has not ended");
    return GameManager::Instance() && GameManager::Instance()->IsGameOver() ? LocalResult() : "";
}

std::string PlayRandomly(Puppet& puppet, const Words& words) {
    puppet.WaitUntil([] { return GameManager::Instance() && GameManager::Instance()->IsGamePlaying(); },
                     words.Patience(), "no match has begun");
    constexpr float LongestMatch = 600;
    const LastPlayedFrame last;
    const RandomPlay player(GameManager::s_LocalPlayerIndex, Random::Next());
    puppet.WaitUntil([] { return !GameManager::Instance() || GameManager::Instance()->IsGameOver(); },
                     words.Count() > 0 ? words.Number(0) : LongestMatch, "the match has not ended");
    if (!GameManager::Instance())
        throw std::runtime_error("the match was left before it ended");
    return fmt::format("{} {} {:08X} {}", LocalResult(), last.frame, last.checksum,
                       GameManager::Sim()->IsDesync() ? "desync" : "in-step");
}

std::string PlayAsLearner(Puppet& puppet, const Words& words) {
    puppet.WaitUntil([] { return GameManager::Instance() && GameManager::Instance()->IsGamePlaying(); },
                     words.Patience(), "no match has begun");
    constexpr float LongestMatch = 600;
    const LearnerPlay player(GameManager::s_LocalPlayerIndex);
    puppet.WaitUntil([] { return !GameManager::Instance() || GameManager::Instance()->IsGameOver(); },
                     words.Count() > 0 ? words.Number(0) : LongestMatch, "the match has not ended");
    if (!GameManager::Instance())
        throw std::runtime_error("the match was left before it ended");
    return LocalResult();
}

std::string DescribeOpponent() {
    const Ref<Player> foe = Player::GetRemotePlayer();
    const Ref<PlayerAI> ai = foe ? foe->AI() : nullptr;
    const AI_Persona* persona = ai ? ai->Persona() : nullptr;
    if (!persona)
        throw std::runtime_error("there is no computer opponent");
    return fmt::format("{} {} {}", persona->m_PersonaId, persona->m_PersonaName, ai->IsSoftIntroAI ? "soft" : "firm");
}

} // namespace Stonefray
