/*
 * Swaps blocks on the board for others, after a delay or in a single update. DelayedBlockBehaviour
 * counts down, calls SpringTrap once, has the full lines checked and then takes itself away; the
 * trap and the stone wall supply the cells to change and the new types. UpgradeBlock works on its
 * own cell alone. All of them end in ReplaceBlock, which destroys the old block and spawns the new
 * one.
 */
#include "battle/units/blocks/BoardChangers.h"

#include "battle/sim/GameManager.h"
#include "battle/sim/board/GameBoard.h"
#include "battle/sim/look/Cue.h"
#include "battle/units/blocks/Block.h"
#include "battle/units/blocks/BlockControl.h"
#include "data/GlobalConfig.h"
#include "data/cards/Deck.h"
#include "data/constants/Cards.h"
#include "engine/core/Lint.h"
#include "foundation/LogFile.h"
#include "foundation/serialisers/IBinarySerialiser.h"

namespace Stonefray {
namespace {

constexpr std::string_view BlockLevelStat = "block_level";

/// A mana block is too precious to be built over by accident.
bool MayBuildOn(const BoardCell* cell) {
    return cell && cell->m_Type != BoardCell::Type::NoMansLand &&
           !(cell->m_Block && cell->m_Block->CardDetails->Id() == Constants::ManaBlockId);
}

/// None, drawing nothing, from an empty list.
const std::string* RandomName(const std::vector<std::string>& names) {
    if (names.empty())
        return nullptr;
    // The upper bound is excluded: three names give an index from 0 to 2. The numbers are the
    // simulation's own, so an extra call shifts the draws that follow.
    return &names[GameManager::Sim()->RandomRange(0, static_cast<int>(names.size()))];
}

/// The new block is the cell owner's. With an unknown type the old one stays.
void ReplaceBlock(const BoardCell& cell, const std::string& typeName, int level, bool showDeath) {
    // An unknown name becomes type -1, whose card id lies just below NormalBlockId. The card is
    // looked up before DestroyBlock, or a missing one would leave the cell bare.
    const int type = BlockControl::Instance()->GetBlockType(typeName);
    const int cardId = BlockControl::GetCardIdForBlockType(type);
    CardDetails* details = GlobalConfig::Instance()->GetAnyCardDetails(cardId);
    if (!details)
        return LogFile::MsgFormat("UpgradeBlock - null cardDetails for {0} ({1})", cardId, typeName);
    GameBoard& board = *GameBoard::Instance();
    // The first false keeps the old block from leaving its residual, as it is replaced and not
    // killed.
    board.DestroyBlock(cell.m_Block, false, showDeath);
    board.SpawnBlock(Deck::Card(details, level), type, cell.m_CellX, cell.m_CellZ, cell.m_OwnerPlayerIndex);
}

/// With no type to choose, the old block stays.
void ReplaceBlock(const BoardCell& cell, const std::string* typeName, int level, bool showDeath) {
    if (!typeName)
        return;
    ReplaceBlock(cell, *typeName, level, showDeath);
}

// GetBlockType compares names exactly, so the way back through EnumName must give the same
// spelling.
void RequireBlockTypes(Lint& lint, const Object& user, const std::vector<std::string>& names) {
    if (names.empty())
        lint.Error(user, "this needs block types to choose from");
    for (const std::string& name : names)
        if (const auto type = EnumFromName<DebugParams::ForcePlaceBlock>(name); !type || EnumName(*type) != name)
            lint.Error(user, "'" + name + "' is not a block type");
}

} // namespace

void DelayedBlockBehaviour::SimUpdate(const SimulationTick& tick) {
    // With 1 second left and ticks of 0.25, the fourth tick springs the trap. Once triggered, the
    // time no longer runs.
    if (m_Triggered || (m_TriggerDelaySeconds -= tick.m_FixedDeltaTime) > 0)
        return;
    m_Triggered = true;
    GameBoard& board = *GameBoard::Instance();
    const BoardCell& cell = *Cell();
    SpringTrap(cell);
    // Comes before the removal below, which would open a gap in the line.
    board.CheckFullLines(Team->OwnerPlayerIndex());
    PlayCue(m_TrapSound, Owner().Position());
    // If it still stands, the board must learn of the gap, or the lines through it could never complete again.
    if (auto* block = GetComponent<Block>(); block && cell.m_Block.Get() == block)
        board.DestroyBlock(block, false, false);
    else
        LeaveBattle();
}

void DelayedBlockBehaviour::SimGatherState(IBinarySerialiser& serialiser) const {
    serialiser.Serialise(m_Triggered);
}

void TrapBlockBehaviour::Validate(Lint& lint) const {
    CardBehaviour::Validate(lint);
    RequireBlockTypes(lint, *this, m_UpgradeTypes);
    if (std::ranges::find(m_UpgradeTypes, "TrapBlock") != m_UpgradeTypes.end())
        lint.Error(*this, "traps that make traps would never stop");
}

void TrapBlockBehaviour::SpringTrap(const BoardCell& ownCell) const {
    const int level = CardDetails->Stat(BlockLevelStat).ToInt();
    // A width of 3 covers offsets -1 to 1, and 4 covers -2 to 2. Cells of either side are changed,
    // and each new block goes to its cell's owner.
    for (int x = -m_WidthInCells / 2; x <= m_WidthInCells / 2; ++x) {
        for (int z = -m_DepthInCells / 2; z <= m_DepthInCells / 2; ++z) {
            const BoardCell* cell = GameBoard::Instance()->GetCell(ownCell.m_CellX + x, ownCell.m_CellZ + z);
            if (cell != &ownCell && MayBuildOn(cell))
                ReplaceBlock(*cell, RandomName(m_UpgradeTypes), level, true);
        }
    }
}

// Lays a cross, one arm along each axis. Both arms run through its own cell, so the block that
// sprang can be replaced as well; that is why SimUpdate compares the cell's block with its own
// before destroying it.
void StoneWallBlockBehaviour::SpringTrap(const BoardCell& ownCell) const {
    const int radius = CardDetails->Stat("radius").ToInt();
    for (int x = -radius; x <= radius; ++x)
        SpawnBlock(ownCell.m_CellX + x, ownCell.m_CellZ);
    for (int z = -radius; z <= radius; ++z)
        SpawnBlock(ownCell.m_CellX, ownCell.m_CellZ + z);
}

void StoneWallBlockBehaviour::SpawnBlock(int cellX, int cellZ) const {
    const int owner = Team->OwnerPlayerIndex();
    if (const BoardCell* cell = GameBoard::Instance()->GetCell(cellX, cellZ);
        MayBuildOn(cell) && cell->m_OwnerPlayerIndex == owner)
        ReplaceBlock(*cell, "StoneBlock", BlockControl::PlainBlockLevel(owner), true);
}

void UpgradeBlock::SimUpdate(const SimulationTick& tick) {
    if (!Enabled())
        return;
    // Switched off before anything else, so the upgrade is tried only once, even with no cell to
    // work on.
    SetEnabled(false);
    const BoardCell* cell = Cell();
    if (!cell || cell->m_Type == BoardCell::Type::NoMansLand)
        return;
    PlayCue(m_UpgradeBlocksSound, Owner().Position());
    // Does not ask MayBuildOn as the traps do, so a mana block can be replaced here.
    ReplaceBlock(*cell, RandomName(m_UpgradeTypes), CardDetails->Stat(BlockLevelStat).ToInt(), false);
    GameBoard::Instance()->CheckFullLines(cell->m_OwnerPlayerIndex);
}

void UpgradeBlock::Validate(Lint& lint) const {
    CardBehaviour::Validate(lint);
    RequireBlockTypes(lint, *this, m_UpgradeTypes);
}

} // namespace Stonefray
