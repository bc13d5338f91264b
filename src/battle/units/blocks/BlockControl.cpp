/*
 * Decides which blocks a player is dealt, and creates them. LoadConfig fills the list of
 * formations from the game mode's JSON table; GenerateRandomFormation picks one and may turn one
 * of its cells into a special block. LoadConfig has to come first, as the random pick needs a list
 * that is not empty. A block type is its index in m_BlockDictionary: names and card ids are
 * translated to that index, and InstantiateBlock uses it to find the template and data of a new
 * Block.
 */
#include "battle/units/blocks/BlockControl.h"

#include "battle/sim/Battle.h"
#include "battle/sim/GameManager.h"
#include "battle/sim/Hand.h"
#include "battle/sim/Player.h"
#include "battle/units/Effects.h"
#include "battle/units/blocks/Block.h"
#include "data/GlobalConfig.h"
#include "data/cards/Deck.h"
#include "data/profile/PublicUserProfile.h"
#include "engine/core/Content.h"
#include "engine/core/Files.h"
#include "engine/core/Lint.h"
#include "engine/core/Resources.h"
#include "engine/core/Scenes.h"
#include "engine/core/Text.h"
#include "foundation/JsonSerializer.h"
#include "foundation/LogFile.h"

namespace Stonefray {
namespace {

using FormationData = BlockControl::FormationData;

struct FormationRow {
    std::string name;
    float numSpecials = 0;
    float chanceOfSpecials = 0;
    std::string layout;
    JSON_FIELDS(name, numSpecials, chanceOfSpecials, layout);
};

struct FormationTable {
    std::vector<FormationRow> blocks;
    JSON_FIELDS(blocks);
};

// Entries past the 25th are ignored. Whatever is not 0 becomes a plain block, since special ones
// are drawn later. Fractions are cut off, so a chance of 12.9 counts as 12.
FormationData FormationOf(const FormationRow& row) {
    FormationData formation{row.name, 0, TruncateToInt(row.numSpecials), TruncateToInt(row.chanceOfSpecials), {}};
    const auto pieces = Text::Split(row.layout, ',');
    if (pieces.size() < formation.m_Blocks.size())
        throw std::runtime_error("the layout of '" + row.name + "' has fewer than 25 cells");
    for (size_t cell = 0; cell < formation.m_Blocks.size(); ++cell) {
        const bool filled = Text::Trim(pieces[cell]) != "0";
        formation.m_Blocks[cell] = filled ? BlockLayout::Plain : BlockLayout::Empty;
        formation.m_NumBlocks += filled;
    }
    return formation;
}

// The cells must differ, because the length of the list becomes m_NumBlocks.
FormationData FormationOf(std::initializer_list<int> filledCells, int type = BlockLayout::Plain) {
    FormationData formation{.m_NumBlocks = static_cast<int>(filledCells.size()), .m_Blocks{}};
    formation.m_Blocks.fill(BlockLayout::Empty);
    for (const int cell : filledCells)
        formation.m_Blocks[cell] = type;
    return formation;
}

// The middle cell is 2 * 5 + 2 = 12. A type of -1 equals Empty and gives a formation without
// blocks.
BlockLayout::Cells SingleBlock(int type) {
    return FormationOf({BlockLayout::Pivot * BlockLayout::Size + BlockLayout::Pivot}, type).m_Blocks;
}

} // namespace

Ref<BlockControl> BlockControl::Instance() {
    return Battle::Current().Blocks();
}

int BlockControl::PlainBlockLevel(int playerIndex) {
    const Player* player = Player::GetPlayerForPlayerIndex(playerIndex);
    return player ? player->Profile().RawLevel() : 1;
}

int BlockControl::LargestFormation() const {
    int most = BlockLayout::Size;
    for (const FormationData& formation : m_formations)
        most = std::max(most, formation.m_NumBlocks);
    return most;
}

// One bad row fails the whole table, so a partial list is never returned.
std::vector<FormationData> BlockControl::ParseFormations(std::string_view json) {
    FormationTable table;
    if (const JsonReport report = JsonSerializer::Parse(json, table); !report.Succeeded())
        throw std::runtime_error(report.FormattedMessages());
    std::vector<FormationData> formations;
    for (const FormationRow& row : table.blocks)
        formations.push_back(FormationOf(row));
    return formations;
}

// The order of the dictionary matters beyond the debug switch: a type's card id is its index plus
// NormalBlockId, so an entry that moves gets another card.
void BlockControl::Validate(Lint& lint) const {
    for (int type = 0; type < std::ssize(m_BlockDictionary); ++type) {
        const BlockData& data = m_BlockDictionary[type];
        // The debug switch names the types in the order of their card ids, after its None.
        if (data.m_BlockName != EnumName(static_cast<DebugParams::ForcePlaceBlock>(type + 1)))
            lint.Error(*this, "'" + data.m_BlockName + "' is unknown, or out of order");
        if (!data.m_Template || !data.m_PlacementTemplate)
            lint.Error(*this, "'" + data.m_BlockName + "' needs both of its looks");
        Effects::RequireLookOnly(lint, *this, data.m_DeathEffect);
    }
    Effects::RequireLookOnly(lint, *this, m_SpawnEffectTemplate);
}

void BlockControl::LoadConfig() {
    const std::string& fileName = GameManager::GameMode().Bricks().formations_file;
    // Cleared first and assigned only once the whole table has been parsed, so a failure leaves
    // the list empty, not outdated or half filled.
    m_formations.clear();
    if (const auto file = Content::FindFile(Resources::Folder, fileName.substr(0, fileName.find('.')), ".json"))
        Guarded([&] { m_formations = ParseFormations(Files::Read(*file).value()); });
    if (m_formations.empty()) {
        LogFile::MsgFormat("Failed to load formations or no formations in file ({0})...", fileName);
        // A row of three through the pivot, and a diagonal: 16, 12 and 8 lie at offsets (-1, 1),
        // (0, 0) and (1, -1).
        m_formations = {FormationOf({11, 12, 13}), FormationOf({16, 12, 8})};
    }
}

// The test block goes before the debug switch, and that before the random draw. Each call on
// randomSource moves it on, so changing the number or order of draws changes what the same seed
// deals.
BlockLayout::Cells BlockControl::GenerateRandomFormation(Player* forPlayer, const Hand* fromHand,
                                                         fgRandom* randomSource) const {
    if (m_TestBlockIndex != -1)
        return SingleBlock(m_TestBlockIndex);
    if (const auto forced = GlobalConfig::Instance()->m_DebugParams->ForceBlock;
        forced != DebugParams::ForcePlaceBlock::None)
        return SingleBlock(GetBlockType(EnumName(forced)));
    if (!randomSource)
        return SingleBlock(BlockLayout::Plain);

    const FormationData& formation = m_formations.at(randomSource->NextInt(0, static_cast<int>(m_formations.size())));
    BlockLayout::Cells cells = formation.m_Blocks;
    // With a weight of 10, a roll of 11 or more keeps the formation plain.
    if (randomSource->NextInt(0, 100) > formation.m_Weight)
        return cells;
    // Counts down over the filled cells only. With 11, 12 and 13 filled, a draw of 2 reaches zero
    // at cell 12; from there the count is negative, so no second cell changes.
    int untilSpecial = randomSource->NextInt(1, formation.m_NumBlocks);
    for (int& cell : cells)
        if (cell != BlockLayout::Empty && --untilSpecial == 0)
            cell = DrawSpecialBlock(forPlayer, fromHand, *randomSource);
    return cells;
}

void BlockControl::SetTestBlock(const std::string& testBlockName) {
    m_TestBlockIndex = GetBlockType(testBlockName);
    Log::Info("{}{}", m_TestBlockIndex == -1 ? "Unknown Block: " : "Forcing Block: ", testBlockName);
}

int BlockControl::GetBlockType(std::string_view name) const {
    const auto found = std::ranges::find(m_BlockDictionary, name, &BlockData::m_BlockName);
    return found == m_BlockDictionary.end() ? -1 : static_cast<int>(found - m_BlockDictionary.begin());
}

Block* BlockControl::InstantiateBlock(const Deck::Card& card, int type, int ownerPlayerIndex) const {
    if (type < 0 || type >= std::ssize(m_BlockDictionary)) {
        Log::Error("Trying InstantiateBlock with out of range type: {}", type);
        return nullptr;
    }
    const BlockData& data = m_BlockDictionary[type];
    const Ref<Block> block =
        GameManager::Sim()->Spawn(data.TemplateOverride ? data.TemplateOverride : m_BlockTemplate, {});
    block->Owner().SetName("Block (" + data.m_BlockName + ")");
    // Set before Init, which passes the type on to the look.
    block->m_Type = type;
    block->Init(data, card, ownerPlayerIndex);
    return block;
}

int BlockControl::DrawSpecialBlock(Player* forPlayer, const Hand* fromHand, fgRandom& randomSource) const {
    // A mana block that is due takes no draw from randomSource, but moves the player's sequence
    // on, so call this just once for each special block dealt.
    if (forPlayer && forPlayer->IsSpecialBlockDue()) {
        forPlayer->AdvanceSpecialBlockSequence();
        return GetBlockType("ManaBlock");
    }
    return fromHand ? GetBlockTypeFromCardId(fromHand->DrawBlockCard(randomSource)) : BlockLayout::Plain;
}

} // namespace Stonefray
