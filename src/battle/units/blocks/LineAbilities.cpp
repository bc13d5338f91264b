/*
 * Carries out what a completed row or column sets off. Init hands an ability's own feature section
 * to Listen, which subscribes OnLineCompleted to the board's events; the handler then receives the
 * player and the cells of the line. The handlers change blocks, hearts and health directly.
 */
#include "battle/units/blocks/LineAbilities.h"

#include "battle/sim/GameManager.h"
#include "battle/sim/look/Cue.h"
#include "battle/units/UnitBehaviour.h"
#include "battle/units/blocks/Block.h"
#include "battle/units/blocks/BlockControl.h"
#include "data/GlobalConfig.h"
#include "data/cards/Deck.h"
#include "data/constants/Cards.h"

namespace Stonefray {
namespace {

void ClearLine(const GameBoard::Cells& cells) {
    for (const BoardCell* cell : cells)
        GameBoard::Instance()->DestroyBlock(cell->m_Block, false, true);
}

} // namespace

void UpgradeCompleteLine::Init(Simulation& sim) {
    Listen(GameManager::FeatureConfig().brick_ability_upgrade);
}

void UpgradeCompleteLine::OnLineCompleted(int playerIndex, const GameBoard::Cells& cells) {
    GameBoard& board = *GameBoard::Instance();
    // Built once for the whole line, at the level of this player's plain blocks, so the new stones
    // share one level.
    const Deck::Card stone(GlobalConfig::Instance()->GetAnyCardDetails(Constants::StoneBlockId),
                           BlockControl::PlainBlockLevel(playerIndex));
    const int stoneType = BlockControl::GetBlockTypeFromCardId(Constants::StoneBlockId);
    bool changed = false;
    for (const BoardCell* cell : cells) {
        // Empty cells, blocks of another layout and cells of the other player stay as they are: a
        // line with two matching blocks gets two stones.
        if (!cell->m_Block || cell->m_Block->m_Type != BlockLayout::Plain || cell->m_OwnerPlayerIndex != playerIndex)
            continue;
        board.DestroyBlock(cell->m_Block, false, true);
        board.SpawnBlock(stone, stoneType, cell->m_CellX, cell->m_CellZ, playerIndex);
        changed = true;
    }
    // One sound for the line however many blocks changed, and none if nothing did.
    if (changed)
        PlayCue(Sound);
}

void BrickAbilityWallDamage::Init(Simulation& sim) {
    Listen(GameManager::FeatureConfig().brick_ability_wall_damage);
}

void BrickAbilityWallDamage::OnLineCompleted(int playerIndex, const GameBoard::Cells& cells) {
    GameManager& game = *GameManager::Instance();
    game.ScreenShake(true, ScreenShakeDuration);
    PlayCue(Sound);
    ClearLine(cells);
    // The section can be dereferenced because Listen subscribes only if it exists. The list must
    // not be empty, as its first cell supplies the lane for the hit.
    game.TakeDamage(GameManager::FeatureConfig().brick_ability_wall_damage->num_hearts, playerIndex,
                    cells.front()->m_CellX);
}

void Earthquake::Init(Simulation& sim) {
    Listen(GameManager::FeatureConfig().brick_ability_earthquake);
}

void Earthquake::OnLineCompleted(int playerIndex, const GameBoard::Cells& cells) {
    const auto& rules = GameManager::FeatureConfig().brick_ability_earthquake.value();
    GameManager::Instance()->ScreenShake(true, ScreenShakeDuration);
    PlayCue(Sound);
    if (rules.clear_bricks)
        ClearLine(cells);

    // Each victim is its own attacker, which is why the flags allow friendly damage.
    const auto shake = [&](const auto& victim, Fixed64 damage, DamageUtils::Flags flags) {
        // The sides are told apart here, since Damage compares a victim with itself and so sees a
        // friend each time. If player 0 completes the line, whatever player 0 owns is passed over.
        if (victim.Team->OwnerPlayerIndex() != playerIndex)
            victim.Health->Damage(&victim.Owner(), damage, DamageUtils::Type::Generic, flags);
    };
    // Blocks hang under their cells, so both devices list them in the same order.
    for (const Block* block : GameBoard::Instance()->GetComponentsInChildren<Block>())
        shake(*block, rules.brick_damage, DamageUtils::Flags::DamageFriendlyBlocks);
    for (const Ref<UnitBehaviour>& unit : GameManager::Sim()->Units())
        shake(*unit, rules.troop_damage, DamageUtils::Flags::DamageUnits);
}

} // namespace Stonefray
