#pragma once

#include "engine/core/Asset.h"

namespace Stonefray {

/// The developers' switches that content sets. Changes made while the game runs are not saved.
class DebugParams : public Asset {
public:
    /// Each name but the first is that of a block type.
    enum class ForcePlaceBlock {
        None,
        WoodBlock,
        FireBlock,
        IceBlock,
        PoisonBlock,
        StoneBlock,
        EggBlock,
        ManaBlock,
        BombBlock,
        ConfuseBlock,
        TrapBlock,
        ZapBlock,
        ZipBlock,
        StoneWallBlock,
        ManaStealBlock,
        HealRadiusBlock
    };
    DESCRIBE_NESTED_ENUM(ForcePlaceBlock, None, WoodBlock, FireBlock, IceBlock, PoisonBlock, StoneBlock, EggBlock,
                         ManaBlock, BombBlock, ConfuseBlock, TrapBlock, ZapBlock, ZipBlock, StoneWallBlock,
                         ManaStealBlock, HealRadiusBlock);

    /// Without these two the computer never plays.
    bool m_EnableAIUnits = true;
    bool m_EnableAIBlocks = true;
    /// A unit placed by touch belongs to the owner of the cell.
    bool m_AllowPlacingEnemyUnits = false;
    bool m_AllowPlacingEnemyBlocks = false;
    /// Nothing takes damage.
    bool m_GodUnits = false;
    bool m_EchoConnectionLogToConsole = false;
    bool m_IgnoreMaintenanceMode = false;
    bool m_ShowNetStats = false;
    bool UseDummyChestContent = false;
    /// Units act, but do not walk.
    bool PauseUnits = false;
    /// Makes every formation this single block.
    ForcePlaceBlock ForceBlock = ForcePlaceBlock::None;

    DESCRIBE(DebugParams, Asset, m_EnableAIUnits, m_EnableAIBlocks, m_AllowPlacingEnemyUnits, m_AllowPlacingEnemyBlocks,
             m_GodUnits, m_EchoConnectionLogToConsole, m_IgnoreMaintenanceMode, m_ShowNetStats, UseDummyChestContent,
             PauseUnits, ForceBlock);
};

} // namespace Stonefray
