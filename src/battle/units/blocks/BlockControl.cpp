#include "battle/units/blocks/BlockControl.h"

#include "battle/sim/GameManager.h"
#include "battle/sim/Player.h"
#include "battle/units/blocks/Block.h"
#include "engine/core/Scenes.h"

namespace Stonefray {
namespace {

Ref<BlockControl> s_Instance;

BlockControl::FormationData FormationOf(std::initializer_list<int> filledCells) {
    BlockControl::FormationData formation{.m_NumBlocks = static_cast<int>(filledCells.size())};
    formation.m_Blocks.fill(BlockLayout::Empty);
    for (const int cell : filledCells)
        formation.m_Blocks[cell] = 0;
    return formation;
}

} // namespace

Ref<BlockControl> BlockControl::Instance() {
    if (!s_Instance)
        s_Instance = Scenes::Find<BlockControl>();
    return s_Instance;
}

void BlockControl::LoadConfig() {
    m_formations = {FormationOf({11, 12, 13}), FormationOf({16, 12, 8})};
}

BlockLayout::Cells BlockControl::GenerateRandomFormation(Player* forPlayer, const Hand* fromHand,
                                                         fgRandom* randomSource) const {
    if (!randomSource)
        return FormationOf({12}).m_Blocks;
    const FormationData& formation = m_formations.at(randomSource->NextInt(0, static_cast<int>(m_formations.size())));
    BlockLayout::Cells cells = formation.m_Blocks;
    if (randomSource->NextInt(0, 100) > formation.m_Weight)
        return cells;
    int untilSpecial = randomSource->NextInt(1, formation.m_NumBlocks);
    for (int& cell : cells)
        if (cell != BlockLayout::Empty && --untilSpecial == 0)
            cell = DrawSpecialBlock(forPlayer, fromHand, *randomSource);
    return cells;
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
    block->m_Type = type;
    block->Init(data, card, ownerPlayerIndex);
    return block;
}

int BlockControl::DrawSpecialBlock(Player* forPlayer, const Hand* fromHand, fgRandom& randomSource) const {
    if (forPlayer && forPlayer->IsSpecialBlockDue()) {
        forPlayer->AdvanceSpecialBlockSequence();
        return GetBlockType("ManaBlock");
    }
    return fromHand ? GetBlockTypeFromCardId(fromHand->DrawBlockCard(randomSource)) : 0;
}

} // namespace Stonefray
