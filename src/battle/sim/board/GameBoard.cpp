/*
 * Builds the grid in Awake and then answers questions about it from the same lanes, rows, cell
 * size, scale and centre. A position becomes a coordinate through GetCellCoordForPosition, and a
 * coordinate becomes a cell through GetCell. SpawnBlock links a block and its cell, and
 * DestroyBlock parts them. CheckFullLines reports completed columns and rows and flags them, and
 * DestroyBlock clears those flags so that a line can count again. Units are found through the
 * colliders listed in a cell, so the answer is as fresh as the last collider update.
 */
#include "battle/sim/board/GameBoard.h"

#include "battle/sim/Battle.h"
#include "battle/sim/GameManager.h"
#include "battle/sim/board/FixedCollider.h"
#include "battle/sim/commands/SpawnCommands.h"
#include "battle/sim/look/Cue.h"
#include "battle/sim/look/Look.h"
#include "battle/units/Effects.h"
#include "battle/units/Unit.h"
#include "battle/units/UnitBehaviour.h"
#include "battle/units/blocks/Block.h"
#include "battle/units/blocks/BlockControl.h"
#include "data/GlobalConfig.h"
#include "data/cards/CardDetails.h"
#include "data/cards/Deck.h"
#include "engine/core/Layers.h"
#include "engine/core/Lint.h"
#include "engine/core/Scenes.h"

namespace Stonefray {
namespace {

/// Every moving collider asks this every frame, and dividing by one changes nothing.
int CellsIn(Fixed64 distance, Fixed64 cellSize) {
    return (cellSize == 1 ? distance : distance / cellSize).ToInt();
}

// Tells whether the cell holds a block, and adds the cell to the list if there is one. Without a
// list it is a plain test.
bool CollectBlock(BoardCell* cell, GameBoard::Cells* cells) {
    if (cell->m_Block && cells)
        cells->push_back(cell);
    return static_cast<bool>(cell->m_Block);
}

} // namespace

// A record for a cell off the board holds neither units nor a block and so reads as free; IsValid
// tells the two apart.
bool GameBoard::CellOccupancy::IsOccupied() const {
    return !m_Units.empty() || (m_Block && GameManager::Instance()->m_BlocksMakeCellsOccupiedForUnitPlacement);
}

Ref<GameBoard> GameBoard::Instance() {
    return Battle::Current().Board();
}

void GameBoard::Awake() {
    Battle::Current().Join(*this);
    // The scale comes first, because CellWidth and CellDepth use it for the half extents, and
    // BuildCell needs both scale and centre. Ten lanes and 14 rows of size 1, unscaled, give half
    // extents of 5 and 7.
    m_ScaleX = Fixed64::FromFloat(Owner().WorldScale().x);
    m_ScaleZ = Fixed64::FromFloat(Owner().WorldScale().z);
    m_Centre = FixVector3::FromVector3(Owner().Position());
    m_HalfExtents = {CellWidth() * NumLanes() / 2, 0, CellDepth() * TotalRows() / 2};
    if (auto* transform = GetComponent<FixedTransform>())
        transform->m_Position = m_Centre;

    m_completedColumns.resize(NumLanes());
    m_completedRows.resize(TotalRows());
    // GetCell relies on this order: the rows of lane 0, then those of lane 1, and so on.
    for (int x = 0; x < NumLanes(); ++x)
        for (int z = 0; z < TotalRows(); ++z)
            BuildCell(x, z);
}

void GameBoard::Validate(Lint& lint) const {
    // Numbers of CellBits bits start at 0, so a count of exactly 1 << CellBits still fits.
    if (std::max(NumLanes(), TotalRows()) > 1 << UserCommandSpawn::CellBits)
        lint.Error(*this, "a spawn command cannot name a cell beyond the 32nd lane or row");
    if (!m_CellTemplate || !m_CellTemplate->GetComponent<FixedTransform>())
        lint.Error(*this, "the board needs a cell template with a FixedTransform");
}

BoardCell* GameBoard::GetCell(int x, int z) const {
    // The row must be checked by itself, as a row too high would still give a valid index in the
    // next lane: with 14 rows, (2, 14) gives 42, which is cell (3, 0).
    if (x < 0 || z < 0 || x >= NumLanes() || z >= TotalRows())
        return nullptr;
    return m_Cells.at(x * TotalRows() + z);
}

GameBoard::CellCoord GameBoard::GetCellCoordForPosition(const FixVector3& position) const {
    // Measured from the corner with the least x and z. On an unscaled board of 10 by 14 cells of
    // size 1, centred on the origin, that corner is (-5, -7), so x 0.5 and z -6.5 become 5.5 and
    // 0.5: cell (5, 0).
    const FixVector3 fromCorner = position - (m_Centre - m_HalfExtents);
    return {CellsIn(fromCorner.x, CellWidth()), CellsIn(fromCorner.z, CellDepth())};
}

BoardCell* GameBoard::GetClampPositionCell(const FixVector3& position, PositionClampType clampType, bool flippedPlayer,
                                           const PlacementBorders& borders) const {
    const int lastRow = TotalRows() - 1;
    // Both limits are worked out as player 0 sees the board. With five rows a player, a no-man's
    // land of two and no borders, the player's side is rows 0 to 5 and the enemy's 8 to 13.
    const int nearest =
        (clampType == PositionClampType::ClampToEnemySide ? RowsPerPlayer() + m_NoMansDepth : 0) + borders.Bottom;
    const int furthest =
        (clampType == PositionClampType::ClampToPlayerSide ? m_NumRowsPerPlayer : lastRow) - borders.Top;
    const auto [x, z] = GetCellCoordForPosition(position);
    // For the flipped player the rows are mirrored, so 0 to 5 become 8 to 13, and the bottom
    // border again lies at that player's own wall. Lanes are not mirrored: left and right borders
    // stay where they are.
    return GetCell(Clamp(x, borders.Left, NumLanes() - 1 - borders.Right),
                   flippedPlayer ? Clamp(z, lastRow - furthest, lastRow - nearest) : Clamp(z, nearest, furthest));
}

FixVector3 GameBoard::SnapPositionToGrid(const FixVector3& position, SnapToGridOptions options) const {
    const auto snap = [&](Fixed64 value, Fixed64 size) {
        // Rounding down, not towards zero, keeps the grid even across the origin: with size 1, 2.7
        // goes to 2 and -0.3 to -1, or to 2.5 and -0.5 for the centres.
        return Fixed64::Floor(value / size) * size + (options == SnapToGridOptions::ToCellCentre ? size / 2 : 0);
    };
    return {snap(position.x, CellWidth()), position.y, snap(position.z, CellDepth())};
}

bool GameBoard::IsPositionOnBoard(const FixVector3& position, PositionOnBoardOptions options) const {
    const auto asks = [&](PositionOnBoardOptions flag) {
        return (static_cast<int>(options) & static_cast<int>(flag)) != 0;
    };
    const FixVector3 offset = position - m_Centre;
    // A direction that is not asked for passes. The edges themselves count as on the board.
    return (!asks(PositionOnBoardOptions::Horizontally) || Fixed64::Abs(offset.x) <= m_HalfExtents.x) &&
           (!asks(PositionOnBoardOptions::Vertically) || Fixed64::Abs(offset.z) <= m_HalfExtents.z);
}

GameBoard::Cells GameBoard::GetCellsInArea(int startCellX, int startCellZ, int radius) const {
    Cells cells;
    // The square is cut off at the board's edges: radius 1 gives nine cells in the middle but four
    // in a corner, and radius 0 the cell alone.
    IterateCellsInArena(startCellX, startCellZ, radius, [&](BoardCell& cell) { cells.push_back(&cell); });
    return cells;
}

GameBoard::Cells GameBoard::GetCellsInArea(const FixVector3& centre, int radius) const {
    const auto [x, z] = GetCellCoordForPosition(centre);
    return GetCellsInArea(x, z, radius);
}

GameBoard::CellOccupancy GameBoard::GetCellOccupancy(int cellX, int cellZ) const {
    CellOccupancy occupancy;
    GetCellOccupancy(cellX, cellZ, occupancy);
    return occupancy;
}

void GameBoard::GetCellOccupancy(int cellX, int cellZ, CellOccupancy& occupancy) const {
    BoardCell* cell = GetCell(cellX, cellZ);
    occupancy.m_Cell = cell;
    occupancy.m_Block = cell ? cell->m_Block : nullptr;
    // Cleared before the early return, so that a record used again never keeps the units of the
    // cell asked about before.
    occupancy.m_Units.clear();
    if (!cell)
        return;
    for (const Ref<IFixedCollider>& collider : cell->m_Objects) {
        // A unit whose box reaches into several cells is found in each of them. One whose
        // behaviour is disabled takes up no room.
        const auto* behaviour = collider->Owner().Tag() == "Unit" ? collider->GetComponent<UnitBehaviour>() : nullptr;
        if (behaviour && behaviour->Enabled())
            occupancy.m_Units.emplace_back(behaviour->GetComponent<Unit>());
    }
}

bool GameBoard::CanPlaceBlockInCell(const BoardCell* cell, int forPlayerIndex) const {
    // This comes before the debug switch, so no-man's land stays closed even then. The switch
    // skips the tests of owner, existing block and attributes.
    if (!cell || cell->m_Type == BoardCell::Type::NoMansLand)
        return false;
    if (GlobalConfig::Debug::AllowPlacingEnemyBlocks())
        return true;
    return cell->m_OwnerPlayerIndex == forPlayerIndex &&
           (!cell->m_Block || GameManager::GameMode().Bricks().allow_overlap) &&
           !cell->HasAttribute(BoardCell::Attributes::DisablePlacingBlocks);
}

void GameBoard::CheckFullLines(int playerIndex) {
    const auto check = [&](std::vector<bool>& completed, auto isComplete, const Event<int, const Cells&>& onCompleted) {
        for (int line = 0; line < std::ssize(completed); ++line) {
            // The first test passes no list: a line that fails halfway would leave the cells found
            // so far in it.
            if (completed[line] || !(this->*isComplete)(line, playerIndex, nullptr))
                continue;
            Cells cells;
            (this->*isComplete)(line, playerIndex, &cells);
            onCompleted(playerIndex, cells);
            // The handlers may have replaced or removed its blocks.
            completed[line] = (this->*isComplete)(line, playerIndex, nullptr);
        }
    };
    // Columns go first, so the rows are judged by what the column handlers have left standing.
    check(m_completedColumns, &GameBoard::IsColumnComplete, OnColumnCompleted);
    check(m_completedRows, &GameBoard::IsRowComplete, OnRowCompleted);
}

bool GameBoard::IsColumnComplete(int column, int forPlayerIndex, Cells* cells) const {
    // A player index that owns no cell would find nothing missing below and make the column
    // complete, hence the check.
    if (!GetCell(column, 0) || (forPlayerIndex != 0 && forPlayerIndex != 1))
        return false;
    for (int z = 0; z < TotalRows(); ++z)
        if (BoardCell* cell = GetCell(column, z);
            cell->m_OwnerPlayerIndex == forPlayerIndex && !CollectBlock(cell, cells))
            return false;
    return true;
}

bool GameBoard::IsRowComplete(int row, int forPlayerIndex, Cells* cells) const {
    // BuildCell gives a whole row one owner and one type, so the first cell speaks for all of
    // them.
    const BoardCell* first = GetCell(0, row);
    if (!first || first->m_OwnerPlayerIndex != forPlayerIndex || first->m_Type == BoardCell::Type::NoMansLand)
        return false;
    for (int x = 0; x < NumLanes(); ++x)
        if (!CollectBlock(GetCell(x, row), cells))
            return false;
    return true;
}

// Links block and cell both ways. A block already in the cell is not destroyed here; the cell just
// stops naming it, which DestroyBlock allows for. Completed lines are not looked for either, since
// a placement may put down several blocks.
GameObject* GameBoard::SpawnBlock(const Deck::Card& card, int type, int x, int z, int ownerPlayerIndex) {
    BoardCell* cell = GetCell(x, z);
    Block* block = cell ? BlockControl::Instance()->InstantiateBlock(card, type, ownerPlayerIndex) : nullptr;
    if (!block)
        return nullptr;
    block->FixedTransform->m_Position = cell->Position();
    block->m_Cell = cell;
    cell->m_Block = block;

    GameObject& object = block->Owner();
    object.SetParent(&cell->Owner(), false);
    object.SetLocalPosition({});
    object.SetLayer(LayerNamed(ownerPlayerIndex == 0 ? "Player0_Blocks" : "Player1_Blocks"));
    // Only the sound depends on catching up; the block itself is the same either way.
    if (!GameManager::Instance()->IsSimulationCatchingUp())
        PlayCue(block->m_SpawnSound, object.Position());
    return &object;
}

// The block must have been given its cell, as SpawnBlock does, because the cell is followed
// without a check.
void GameBoard::DestroyBlock(Block* block, bool spawnBlockDeathResidual, bool spawnDeathEffect) {
    if (!block)
        return;
    const BlockData& data = BlockControl::Instance()->GetBlockData(block->m_Type);
    BoardCell& cell = *block->m_Cell;
    // Both lines through the cell may be reported again once they are refilled.
    m_completedColumns[cell.m_CellX] = false;
    m_completedRows[cell.m_CellZ] = false;

    // Remains copy the card and team of the block, so they are spawned before it is given up. A
    // negative radius counts as 0, which leaves remains on its own cell only.
    if (spawnBlockDeathResidual && data.m_DeathResidual)
        IterateCellsInArena(cell.m_CellX, cell.m_CellZ, std::max(data.m_DeathResidualRadius, 0),
                            [&](const BoardCell& around) { SpawnResidualObject(*block, data, around.Position()); });
    if (spawnDeathEffect)
        Effects::Show(data.m_DeathEffect, cell.Owner().Position());

    // A newer block may already stand in its place.
    if (cell.m_Block.Get() == block)
        cell.m_Block = nullptr;
    GameManager::Sim()->Destroy(&block->Owner());
}

void GameBoard::SpawnResidualObject(const Block& block, const BlockData& blockData, const FixVector3& atPosition) {
    const GameObject* residual = GameManager::Sim()->Spawn(blockData.m_DeathResidual, atPosition);
    if (!residual)
        return;
    // Card, team and look are each optional on the remains; those present take over the block's
    // card and team and are told its type.
    if (auto* card = residual->GetComponentInChildren<CardDetailsComponent>())
        card->CopyFrom(*block.CardDetails);
    if (auto* team = residual->GetComponentInChildren<TeamComponent>())
        team->CopyFrom(*block.Team);
    if (auto* look = residual->GetComponentInChildren<Look>())
        TellLook(look, {LookEvent::Kind::Remains, static_cast<float>(block.m_Type)});
}

void GameBoard::BuildCell(int x, int z) {
    constexpr Fixed64 Half = Fixed64::One / 2;
    const FixVector3 start(-NumLanes() * Half * m_CellSize, 0, TotalRows() * -Half * m_CellSize);
    // The start is the corner of the grid, and the offset shifts every cell from there. With 10 by
    // 14 cells of size 1 and an offset of 0.5 in x and z, cell (0, 0) lies at (-4.5, -6.5) from
    // the centre. The scale is applied after the offset, and to x and z only.
    const FixVector3 local = start + FixVector3(x * m_CellSize, 0, z * m_CellSize) + m_Offset;
    const FixVector3 position = FixVector3(local.x * m_ScaleX, local.y, local.z * m_ScaleZ) + m_Centre;

    BoardCell& cell = *m_Cells.emplace_back(Instantiate(m_CellTemplate, position.ToVector3(), Quaternion(), &Owner()));
    cell.Owner().SetLocalScale(Vector3(m_CellSize.ToFloat()));
    cell.FixedTransform = cell.GetComponent<FixedTransform>();
    // Set from the fixed-point value, not read back from the scene object, whose position has been
    // through floats.
    cell.FixedTransform->m_Position = position;
    cell.m_CellX = x;
    cell.m_CellZ = z;
    // A crowd in one cell should not have to grow the list mid-battle.
    cell.m_Objects.reserve(16);
    // No-man's land rows get player 1 here at first and are set to -1 below.
    cell.m_OwnerPlayerIndex = z < RowsPerPlayer() ? 0 : 1;

    std::string_view kind = "Cell";
    // With 14 rows, 0 and 13 are end zones and 6 and 7 no-man's land. End zones keep their owner,
    // so they count towards that player's columns.
    if (z == 0 || z == TotalRows() - 1) {
        cell.m_Type = BoardCell::Type::EndZone;
        kind = "EndZone";
    } else if (z >= RowsPerPlayer() && z < RowsPerPlayer() + m_NoMansDepth) {
        cell.m_Type = BoardCell::Type::NoMansLand;
        cell.m_OwnerPlayerIndex = -1;
        kind = "NoMansLand";
    }
    cell.Owner().SetName(fmt::format("{}({},{})", kind, x, z));
}

} // namespace Stonefray
