#pragma once

#include "battle/sim/look/Look.h"

#include <optional>

namespace Stonefray {

class Block;
class ModelRenderer;
struct BlockData;
struct SimulationTick;

/// The look of a block, real or previewed: its model, its damage, its flashes and its fall onto the board. The fall
/// moves and scales this component's own object.
class BlockVisual : public Look {
public:
    void Update() override;
    void OnLook(const LookEvent& event) override;

    /// A preview has no block.
    void Init(Block* block, const BlockData& blockData, bool usePreviewVisual, bool setupForSpawnAnim,
              bool rotateForPlayer);
    void SetTextureCoords(Vector2Int coords);
    void SetVisual(float healthFrac);
    void SimUpdate(const SimulationTick& tick);
    void OnSpawned();
    void HurtFlash() { m_HurtFlashTime = FlashSeconds; }
    void HealFlash() { m_HealFlashTime = FlashSeconds; }

private:
    /// A unit of its side is inside it, or the player is about to put one there.
    bool IsFriendlyUnitInBlock() const;

    static constexpr float FlashSeconds = 0.25f;
    static constexpr float FallSeconds = 0.5f;

    Ref<GameObject> m_BlockShadow;
    /// The model's parent; without one, this object.
    Ref<GameObject> m_ModelRoot;
    /// Used in place of the block type's model.
    Ref<GameObject> ExistingVisual;

    Ref<Block> m_Block;
    Ref<GameObject> m_CurrentVisual;
    Ref<ModelRenderer> m_renderer;
    float m_SpawnTime = FallSeconds;
    float m_HurtFlashTime = 0, m_HealFlashTime = 0;
    /// The battle's clock when this look last moved on with it.
    std::optional<float> m_SimClockSeen;
    static constexpr int NoTeam = -2;
    /// The owner whose colours the model wears.
    int m_PaintedTeam = NoTeam;
    float m_Alpha = 1;

    DESCRIBE(BlockVisual, Look, m_BlockShadow, m_ModelRoot, ExistingVisual);
};

} // namespace Stonefray
