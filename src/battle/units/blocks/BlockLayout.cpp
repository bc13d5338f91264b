/*
 * Turns a formation into spawn commands around a pivot cell. Configure stores the cells.
 * SpawnBlocks checks the fit and looks up each block's card, then queues the local player's blocks
 * in m_deferredBlocks and sends those of other players at once. DoDeferredSpawn empties the queue,
 * checks the fit again and adds the spawn commands, then the draw of the next formation and its
 * charge time. It uses the pivot cell that SpawnBlocks stored, so SpawnBlocks has to succeed
 * first.
 */
#include "battle/units/blocks/BlockLayout.h"

#include "battle/sim/GameManager.h"
#include "battle/sim/Player.h"
#include "battle/sim/board/GameBoard.h"
#include "battle/sim/commands/InstantCommands.h"
#include "battle/sim/commands/SpawnCommands.h"
#include "battle/units/blocks/BlockControl.h"
#include "data/GlobalConfig.h"
#include "data/constants/Cards.h"

namespace Stonefray {

void BlockLayout::Configure(const Cells& formationData, bool rotate) {
    m_Blocks = formationData;
    // Cell i moves to 24 - i, which flips the sign of both offsets: cell 8 at (1, -1) lands on
    // cell 16 at (-1, 1).
    if (rotate)
        std::ranges::reverse(m_Blocks);

    // These limits lie outside the offsets, which run from -2 to 2, so the first filled cell
    // replaces them. Without a filled cell the minimum stays 10 and the maximum -10.
    m_MinX = m_MinZ = 2 * Size;
    m_MaxX = m_MaxZ = -2 * Size;
    for (int index = 0; index < Size * Size; ++index) {
        if (m_Blocks[index] == Empty)
            continue;
        m_MinX = std::min(m_MinX, LaneOffset(index));
        m_MaxX = std::max(m_MaxX, LaneOffset(index));
        m_MinZ = std::min(m_MinZ, RowOffset(index));
        m_MaxZ = std::max(m_MaxZ, RowOffset(index));
    }
}

void BlockLayout::GetMagicBlockCoord(int& xOffset, int& zOffset) const {
    // Takes the first type above Plain; Empty is -1 and so is passed over too.
    const auto special = std::ranges::find_if(m_Blocks, [](int type) { return type > Plain; });
    const int index = special == m_Blocks.end() ? Pivot * Size + Pivot : static_cast<int>(special - m_Blocks.begin());
    xOffset = LaneOffset(index);
    zOffset = RowOffset(index);
}

// One refused cell rejects the whole formation. A formation without blocks fits at any pivot but
// null.
bool BlockLayout::CanPlaceAt(const BoardCell* pivotCell, int playerIndex) const {
    if (!pivotCell)
        return false;
    const GameBoard& board = *GameBoard::Instance();
    for (int index = 0; index < Size * Size; ++index)
        if (m_Blocks[index] != Empty && !board.CanPlaceBlockInCell(BoardCellAt(*pivotCell, index), playerIndex))
            return false;
    return true;
}

bool BlockLayout::SpawnBlocks(BoardCell* pivotCell, int playerIndex, bool isDeferred) {
    // The fit and the cards are settled before anything is queued or sent, so a failure leaves no
    // part of the formation behind.
    auto blocks = CanPlaceAt(pivotCell, playerIndex) ? BlocksAround(*pivotCell, playerIndex) : std::nullopt;
    if (!blocks)
        return false;
    m_pivotCell = pivotCell;
    for (DeferredBlock& block : *blocks) {
        if (playerIndex == GameManager::s_LocalPlayerIndex) {
            if (IBlockMarkers* markers = IBlockMarkers::Current)
                block.Marker = markers->MakeBlockMarker(*block.Cell, block.Cell.Get() == pivotCell);
            m_deferredBlocks.push_back(block);
        } else {
            SpawnSingleBlock(block);
        }
    }
    if (!isDeferred)
        DoDeferredSpawn(playerIndex);
    return true;
}

void BlockLayout::DoDeferredSpawn(int forPlayerIndex) {
    // Taken out of the member first, so that no block is sent twice and the list outlives a change
    // of this layout.
    const std::vector<DeferredBlock> blocks = std::exchange(m_deferredBlocks, {});
    // The board may have changed while the previews waited.
    if (!CanPlaceAt(m_pivotCell, forPlayerIndex)) {
        for (const DeferredBlock& block : blocks)
            if (block.Marker)
                block.Marker->Remove();
        return;
    }
    std::ranges::for_each(blocks, SpawnSingleBlock);
    const float seconds = GameManager::Instance()->BrickFormationRechargeTimeSeconds.ToFloat();
    // The draw runs at once and may replace this very layout: touch no member from here on.
    GameManager::Sim()->AddUserCommand(UserCommandDrawBlockCard(forPlayerIndex));
    // The command takes whole milliseconds: 2.5 seconds become 2500.
    GameManager::Sim()->AddUserCommand(UserCommandChargeBlockTime(forPlayerIndex, TruncateToInt(seconds * 1000)));
}

BoardCell* BlockLayout::BoardCellAt(const BoardCell& pivotCell, int index) {
    return GameBoard::Instance()->GetCell(pivotCell.m_CellX + LaneOffset(index), pivotCell.m_CellZ + RowOffset(index));
}

void BlockLayout::SpawnSingleBlock(const DeferredBlock& block) {
    if (block.Marker)
        block.Marker->StartClock();
    // A block belongs to the owner of its cell, whoever placed it.
    const int owner = block.Cell->m_OwnerPlayerIndex;
    const int cardId = block.Card.CardId();
    // A plain block takes its level from the owner's profile; the level that BlocksAround gave its
    // card is ignored.
    const int level = cardId == Constants::NormalBlockId ? BlockControl::PlainBlockLevel(owner) : block.Card.Level();
    const int markerId = block.Marker ? block.Marker->MarkerID() : UserCommandSpawn::NoMarker;
    const UserCommandSpawnBlock spawn(owner, cardId, level, block.Cell->m_CellX, block.Cell->m_CellZ, markerId);
    // A developer's testing aids and a formation that the match's script deals play outside the rules, which they can
    // only do where no other device plays.
    const bool local = owner == GameManager::s_LocalPlayerIndex;
    if ((local && (GlobalConfig::Debug::InstantBlocks() || block.DealtByScript)) ||
        GlobalConfig::Debug::AllowPlacingEnemyBlocks())
        GameManager::Sim()->AddScriptedCommand(spawn);
    else
        GameManager::Sim()->AddUserCommand(spawn);
}

auto BlockLayout::BlocksAround(const BoardCell& pivotCell, int playerIndex) const
    -> std::optional<std::vector<DeferredBlock>> {
    // The player must exist, but the deck may be missing. A card that the deck lacks comes at
    // level 1.
    const Deck* deck = GameManager::Instance()->GetPlayerWithId(playerIndex)->CurrentDeck.get();
    std::vector<DeferredBlock> blocks;
    for (int index = 0; index < Size * Size; ++index) {
        if (m_Blocks[index] == Empty)
            continue;
        const int cardId = BlockControl::GetCardIdForBlockType(m_Blocks[index]);
        CardDetails* details = GlobalConfig::Instance()->GetAnyCardDetails(cardId);
        if (!details) {
            Log::Error("Missing CardDetails for {}, you may need to run from Bootstrap to update configuration data.",
                       cardId);
            return std::nullopt;
        }
        const Deck::Card* owned = deck ? deck->GetCardWithId(cardId) : nullptr;
        blocks.push_back(
            {BoardCellAt(pivotCell, index), Deck::Card(details, owned ? owned->Level() : 1), nullptr, m_DealtByScript});
    }
    return blocks;
}

} // namespace Stonefray
