/*
 * Plays one side with random moves drawn from a seeded generator. OnFrame decides by chance
 * whether to try anything, then tries a formation if its timer has run out, and after it a unit.
 * The order of the draws is part of the behaviour: an added, dropped or moved draw changes each
 * later move for the same seed.
 */
#include "devtools/RandomPlay.h"

#include "battle/sim/GameManager.h"
#include "battle/sim/Hand.h"
#include "battle/sim/board/GameBoard.h"
#include "battle/sim/commands/InstantCommands.h"
#include "battle/sim/commands/SpawnCommands.h"
#include "battle/units/blocks/BlockLayout.h"
#include "data/GlobalConfig.h"
#include "data/cards/CardDetails.h"
#include "data/cards/Deck.h"

namespace Stonefray {
namespace {

constexpr int MeanFramesBetweenTries = 15;

// The draws are separate statements because C++ does not fix the order in which arguments are
// evaluated, and x and z could otherwise swap their numbers.
BoardCell& RandomCell(fgRandom& random) {
    const GameBoard& board = *GameBoard::Instance();
    const int x = random.NextInt(board.NumLanes());
    const int z = random.NextInt(board.TotalRows());
    return *board.GetCell(x, z);
}

/// Where the card would land if it were dropped on that cell; none if it may not go there.
BoardCell* LandingCell(const UnitPlacementOptions& options, const BoardCell& dropped, int playerIndex) {
    using enum GameBoard::PositionClampType;
    // A card barred from the enemy side is clamped to its own, one allowed on both stays where it
    // was dropped, and one allowed only over there is clamped to that side.
    const auto side = !options.m_CanPlaceOnEnemySide ? ClampToPlayerSide
                      : options.m_CanPlaceOnOwnSide  ? NoClamp
                                                     : ClampToEnemySide;
    BoardCell* cell =
        GameBoard::Instance()->GetClampPositionCell(dropped.Position(), side, playerIndex == 1, options.m_Borders);
    // A cell with a block and one without are ruled by separate options, so a card may be allowed
    // on either, both or neither.
    const bool allowed = cell && !cell->HasAttribute(BoardCell::Attributes::DisablePlacingUnits) &&
                         (cell->m_Block ? options.m_CanPlaceOnBlocks : options.m_CanPlaceOnCellWithoutBlock);
    return allowed ? cell : nullptr;
}

} // namespace

RandomPlay::RandomPlay(int playerIndex, std::uint32_t seed)
    : m_Player(Player::GetPlayerForPlayerIndex(playerIndex)), m_Random(seed) {
    GameManager::Sim()->OnSimulateFrame.Add(this, &RandomPlay::OnFrame);
}

void RandomPlay::OnFrame(const SimulationTick& tick) {
    // The draw comes last, so read-only ticks and frames outside play use up no random number.
    if (tick.m_IsReadOnly || !tick.m_GameManager->IsGamePlaying() || m_Random.NextInt(MeanFramesBetweenTries) != 0)
        return;
    if (m_Player->FormationTimer <= 0)
        TryFormation();
    TryUnit(*tick.m_Simulation);
}

void RandomPlay::TryUnit(Simulation& simulation) {
    const int index = m_Player->PlayerIndex();
    const int slot = m_Random.NextInt(Hand::NumUnitCards());
    const Deck::Card* card = m_Player->CurrentHand->GetUnitCard(slot);
    // The slot is drawn before this test, so a card that is too dear uses up the try.
    if (!card || card->Details()->ManaCost() > m_Player->DisplayManaInt() ||
        !GlobalConfig::Instance()->CardSceneObject(card->CardId()))
        return;
    const BoardCell* cell = LandingCell(card->Details()->PlacementOptions(), RandomCell(m_Random), index);
    if (!cell)
        return;
    // One played card takes all three commands: the unit, its mana and the slot's next card.
    simulation.AddUserCommand(UserCommandSpawnUnit(index, card->CardId(), card->Level(), cell->m_CellX, cell->m_CellZ));
    simulation.AddUserCommand(UserCommandChargeMana(index, card->Details()->ManaCost()));
    simulation.AddUserCommand(UserCommandDrawUnitCard(index, slot));
}

void RandomPlay::TryFormation() {
    m_Player->CurrentBlockLayout->SpawnBlocks(&RandomCell(m_Random), m_Player->PlayerIndex(), false);
}

} // namespace Stonefray
