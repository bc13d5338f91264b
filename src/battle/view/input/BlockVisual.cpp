#include "battle/view/input/BlockVisual.h"

#include "battle/units/Effects.h"
#include "battle/units/UnitControl.h"
#include "battle/units/blocks/Block.h"
#include "battle/units/blocks/BlockControl.h"
#include "battle/view/actors/TeamMaterialSetter.h"
#include "battle/view/input/BoardPointing.h"
#include "engine/render/models/ModelRenderer.h"
#include "foundation/SceneObjects.h"

namespace Stonefray {
namespace {

constexpr int DamageStages = 4;
constexpr float SeeThroughAlpha = 0.25f;
constexpr float FadePerSecond = 4;

} // namespace

void BlockVisual::Init(Block* block, const BlockData& blockData, bool usePreviewVisual, bool setupForSpawnAnim,
                       bool rotateForPlayer) {
    m_Block = block;
    const GameObject* look = usePreviewVisual ? blockData.m_PlacementTemplate : blockData.m_Template;
    GameObject* parent = m_ModelRoot ? m_ModelRoot.Get() : &Owner();
    m_CurrentVisual = ExistingVisual ? ExistingVisual.Get() : Instantiate(look, parent);
    m_renderer = m_CurrentVisual ? m_CurrentVisual->GetComponentInChildren<ModelRenderer>() : nullptr;
    m_PaintedTeam = NoTeam;
    if (auto* setter = GetComponent<TeamMaterialSetter>())
        setter->AddRenderer(m_renderer);
    SetTextureCoords(blockData.m_textureCoordinates);
    SetVisual(1);
    if (blockData.m_DisableBlockShadow)
        DeactivateSceneObject(m_BlockShadow);

    m_SpawnTime = setupForSpawnAnim ? 0 : FallSeconds;
    if (setupForSpawnAnim)
        Owner().SetLocalScale(Vector3(0));
    if (rotateForPlayer)
        Owner().SetRotation(BoardPointing::LocalSide());
}

void BlockVisual::SetTextureCoords(Vector2Int coords) {
    if (!m_renderer)
        return;
    m_renderer->m_Tile = coords;
    m_renderer->m_Stage = 0;
}

void BlockVisual::SetVisual(float healthFrac) {
    // Called with every hit: the colours are looked for only when the owner has changed.
    if (m_Block && m_Block->Team->OwnerPlayerIndex() != m_PaintedTeam) {
        m_PaintedTeam = m_Block->Team->OwnerPlayerIndex();
        for (TeamMaterialSetter* setter : GetComponentsInChildren<TeamMaterialSetter>())
            setter->SetTeam(m_PaintedTeam);
    }
    if (healthFrac <= 0)
        DeactivateSceneObject(m_BlockShadow);
    if (m_renderer)
        m_renderer->m_Stage = Clamp(TruncateToInt((1 - healthFrac) * DamageStages), 0, DamageStages) % DamageStages;
}

void BlockVisual::Update() {
    const Color tint = m_HurtFlashTime > 0 ? Lerp(Color::White(), Color{1, 0, 0}, m_HurtFlashTime / FlashSeconds)
                                           : Lerp(Color::White(), Color{0, 1, 0}, m_HealFlashTime / FlashSeconds);
    m_Alpha = MoveTowards(m_Alpha, ShowTransparent ? SeeThroughAlpha : 1, FadePerSecond * Time::Delta());
    if (m_renderer)
        m_renderer->m_Color = tint.WithAlpha(m_Alpha);
}

void BlockVisual::SimUpdate(const SimulationTick& tick) {
    float& flashTime = m_HurtFlashTime > 0 ? m_HurtFlashTime : m_HealFlashTime;
    flashTime = std::max(flashTime - tick.m_DeltaTime, 0.0f);
    if (m_SpawnTime >= FallSeconds)
        return;
    m_SpawnTime = std::min(m_SpawnTime + tick.m_DeltaTime, FallSeconds);
    UnitControl::Instance()->PoseForDropIn(Owner(), Vector3(1), m_SpawnTime / FallSeconds);
}

void BlockVisual::OnSpawned() {
    Effects::Show(BlockControl::Instance()->m_SpawnEffectTemplate, Owner().Position());
}

} // namespace Stonefray
