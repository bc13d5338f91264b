#pragma once

#include "battle/units/blocks/BlockLayout.h"
#include "data/constants/Cards.h"
#include "engine/core/GameObject.h"

namespace Stonefray {

class Block;
class Hand;
class LevelledCard;
class Player;
class Cue;

/// One type of block.
struct BlockData {
    std::string m_BlockName = "BLOCK";
    /// Spawned in place of the plain block's template.
    Ref<Block> TemplateOverride;
    /// Its look on the board, and while it is being placed.
    Ref<GameObject> m_Template, m_PlacementTemplate;
    Vector2Int m_textureCoordinates{0};
    bool m_DisableBlockShadow = false;
    /// Look only.
    Ref<GameObject> m_DeathEffect;
    /// Spawned on every cell within the radius, with the block's side and card.
    Ref<GameObject> m_DeathResidual;
    int m_DeathResidualRadius = 0;
    bool m_AllowInUserPlacedBlocks = true;
    float m_AIDefenceFactor = 0;
    Ref<Cue> m_DestroyedSound, m_DamagedSound, m_SpawnSound;

    DESCRIBE_RECORD(BlockData, m_BlockName, TemplateOverride, m_Template, m_PlacementTemplate, m_textureCoordinates,
                    m_DisableBlockShadow, m_DeathEffect, m_DeathResidual, m_DeathResidualRadius,
                    m_AllowInUserPlacedBlocks, m_AIDefenceFactor, m_DestroyedSound, m_DamagedSound, m_SpawnSound);
};

/// The battle's block types, and the formations in which players receive them.
class BlockControl : public Component {
public:
    using BlockData = Stonefray::BlockData;
    struct FormationData {
        std::string m_FormationName = "Block";
        int m_NumBlocks = 0;
        int m_NumSpecials = 1;
        /// A special block comes with this chance in percent, plus one.
        int m_Weight = 10;
        BlockLayout::Cells m_Blocks;
    };

    Ref<GameObject> m_PreviewTemplate, m_CannotPlaceBlockIndicatorObject, m_SpawnEffectTemplate;

    /// None outside a battle.
    static Ref<BlockControl> Instance();
    static int GetBlockTypeFromCardId(int blockCardId) { return blockCardId - Constants::NormalBlockId; }
    static int GetCardIdForBlockType(int blockType) { return blockType + Constants::NormalBlockId; }
    /// Timber and stone are no cards that one can upgrade: they grow with their owner's level.
    static int PlainBlockLevel(int playerIndex);
    /// Throws for a damaged table.
    static std::vector<FormationData> ParseFormations(std::string_view json);

    void Validate(Lint& lint) const override;

    /// Reads the game mode's formations. Two built-in ones stand in for a missing or empty table.
    void LoadConfig();
    const std::vector<FormationData>& Formations() const { return m_formations; }
    /// The most blocks that one formation places: those of the largest formation, and never fewer than a row of the
    /// grid, which the match's script and the developer tools may deal.
    int LargestFormation() const;
    BlockLayout::Cells GenerateRandomFormation(Player* forPlayer, const Hand* fromHand, fgRandom* randomSource) const;
    /// For developers: every formation becomes this one block. An unknown name switches that off.
    void SetTestBlock(const std::string& testBlockName);

    /// -1 for an unknown name.
    int GetBlockType(std::string_view name) const;
    const BlockData& GetBlockData(int type) const { return m_BlockDictionary.at(type); }
    int BlockTypeCount() const { return static_cast<int>(m_BlockDictionary.size()); }
    /// For the board, which then places it. None for an unknown type.
    Block* InstantiateBlock(const LevelledCard& card, int type, int ownerPlayerIndex) const;

private:
    int DrawSpecialBlock(Player* forPlayer, const Hand* fromHand, fgRandom& randomSource) const;

    Ref<Block> m_BlockTemplate;
    /// By type.
    std::vector<BlockData> m_BlockDictionary;

    std::vector<FormationData> m_formations;
    int m_TestBlockIndex = -1;

    DESCRIBE(BlockControl, Component, m_BlockTemplate, m_PreviewTemplate, m_CannotPlaceBlockIndicatorObject,
             m_SpawnEffectTemplate, m_BlockDictionary, SetTestBlock);
    // A block type is found by its name.
    static void DescribeAttributes(auto& field) { field("m_BlockDictionary").arrayElementTitle = {"m_BlockName"}; }
};

} // namespace Stonefray
