/*
 * Draws a block or its preview and keeps its fall and flashes in step with the battle's clock.
 * Look events arrive in OnLook, which sets the model up through Init or changes its tile, damage
 * stage and flash timers. Update then moves those timers on and writes tint and transparency to
 * the renderer. Init has to come first, since it finds the renderer that the other methods write
 * to; where there is none, they skip that write.
 */
#include "battle/view/input/BlockVisual.h"

#include "battle/sim/GameManager.h"
#include "battle/sim/Simulation.h"
#include "battle/sim/board/GameBoard.h"
#include "battle/units/Effects.h"
#include "battle/units/UnitBehaviour.h"
#include "battle/units/UnitControl.h"
#include "battle/units/blocks/Block.h"
#include "battle/units/blocks/BlockControl.h"
#include "battle/view/actors/TeamMaterialSetter.h"
#include "battle/view/effects/HealRadiusSoundController.h"
#include "battle/view/input/BoardPointing.h"
#include "battle/view/input/GameInputManager.h"
#include "battle/view/input/UnitDeployMarker.h"
#include "battle/view/input/UnitPlaceIndictor.h"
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
    // Forgets the painted team, so that SetVisual(1) below colours the new model even if the owner
    // is the same as before.
    m_PaintedTeam = NoTeam;
    if (auto* setter = GetComponent<TeamMaterialSetter>())
        setter->AddRenderer(m_renderer);
    SetTextureCoords(blockData.m_textureCoordinates);
    SetVisual(1);
    if (blockData.m_DisableBlockShadow)
        DeactivateSceneObject(m_BlockShadow);

    // A fall starts at time 0 and scale zero, which hides the block until SimUpdate first poses
    // it. Starting at FallSeconds means that the fall is already over.
    m_SpawnTime = setupForSpawnAnim ? 0 : FallSeconds;
    if (setupForSpawnAnim)
        Owner().SetLocalScale(Vector3(0));
    if (rotateForPlayer)
        Owner().SetRotation(BoardPointing::LocalSide());
}

void BlockVisual::OnLook(const LookEvent& event) {
    using enum LookEvent::Kind;
    // Called only for the kinds whose value is the number of a block type. For Health the same
    // field is a fraction, and for Healing a count.
    const auto data = [&]() -> const BlockData& {
        return BlockControl::Instance()->GetBlockData(static_cast<int>(event.value));
    };
    switch (event.kind) {
    case Made: return Init(GetComponentInParent<Block>(), data(), false, true, true);
    case Remains: return Init(nullptr, data(), true, false, true);
    case Entered: return OnSpawned();
    case Hurt: return HurtFlash();
    case Healed: return HealFlash();
    case Health: return SetVisual(event.value);
    case Healing: return HealRadiusSoundController::Shared(event.cue).SetHealingCount(RoundToInt(event.value));
    case OpponentsTile:
        if (m_Block && !m_Block->Team->IsLocalPlayer())
            SetTextureCoords(event.grid);
        return;
    default: return;
    }
}

bool BlockVisual::IsFriendlyUnitInBlock() const {
    if (!m_Block || !m_Block->m_Cell)
        return false;
    const Block& block = *m_Block;
    const auto isFriend = [&](const Ref<IFixedCollider>& other) {
        return other->Owner().Tag() == UnitBehaviour::Tag && TeamComponent::AreSameTeam(block.Team, &other->Owner());
    };
    if (std::ranges::any_of(block.m_Cell->m_Objects, isFriend))
        return true;

    // The indicator and the markers stand for units that have not spawned yet, so they are matched
    // to the cell by their position. Missing or inactive ones do not count.
    const auto isHere = [&](const Component* marker) {
        return marker && marker->Owner().IsActive() &&
               GameBoard::Instance()->GetCellForPosition(FixVector3::FromVector3(marker->Owner().Position())) ==
                   block.m_Cell.Get();
    };
    const GameInputManager* input = GameInputManager::Instance();
    return input && (isHere(input->UnitPlaceIndicator) || std::ranges::any_of(input->DeployMarkers, isHere));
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
    // Health 1 gives stage 0, 0.7 gives 1.2 and so stage 1, and 0.2 gives stage 3. Health 0 gives
    // 4, which the remainder turns into 0, so the stage stays within 0 to 3.
    if (m_renderer)
        m_renderer->m_Stage = Clamp(TruncateToInt((1 - healthFrac) * DamageStages), 0, DamageStages) % DamageStages;
}

void BlockVisual::Update() {
    // The fall and the flashes keep the battle's time, which stands still in a pause and runs ahead in a catch-up. The
    // look reads that clock itself, so that the simulation need not tell every block of every frame.
    if (const Simulation* simulation = m_Block ? GameManager::Sim() : nullptr) {
        const float clock = simulation->SimClock().ToFloat();
        // The first frame with a clock only notes it, so a look that appears in mid-battle does
        // not jump ahead by all the time before it.
        if (m_SimClockSeen && clock > *m_SimClockSeen)
            SimUpdate({.m_DeltaTime = clock - *m_SimClockSeen});
        m_SimClockSeen = clock;
    }
    const Color tint = m_HurtFlashTime > 0 ? Lerp(Color::White(), Color{1, 0, 0}, m_HurtFlashTime / FlashSeconds)
                                           : Lerp(Color::White(), Color{0, 1, 0}, m_HealFlashTime / FlashSeconds);
    // Runs on frame time, unlike the flashes. Going from 1 to 0.25 takes 0.75 / 4, or about 0.19
    // seconds.
    m_Alpha = MoveTowards(m_Alpha, IsFriendlyUnitInBlock() ? SeeThroughAlpha : 1, FadePerSecond * Time::Delta());
    if (m_renderer)
        m_renderer->m_Color = tint.WithAlpha(m_Alpha);
}

void BlockVisual::SimUpdate(const SimulationTick& tick) {
    // One flash runs down at a time, hurt first. A heal flash that is set during a hurt flash
    // keeps its full time until the red has gone.
    float& flashTime = m_HurtFlashTime > 0 ? m_HurtFlashTime : m_HealFlashTime;
    flashTime = std::max(flashTime - tick.m_DeltaTime, 0.0f);
    if (m_SpawnTime >= FallSeconds)
        return;
    // Capped so that the last pose is at exactly 1, after which the test above ends the fall.
    m_SpawnTime = std::min(m_SpawnTime + tick.m_DeltaTime, FallSeconds);
    UnitControl::Instance()->PoseForDropIn(Owner(), Vector3(1), m_SpawnTime / FallSeconds);
}

void BlockVisual::OnSpawned() {
    Effects::Show(BlockControl::Instance()->m_SpawnEffectTemplate, Owner().Position());
}

} // namespace Stonefray
