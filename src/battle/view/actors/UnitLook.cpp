/*
 * Painting answers the Painted look, while dust is checked every frame. Both go through
 * JoinedUnit, which gives null until the unit component has both its unit and its team. Paint
 * copies the unit's current colours into a cached list of renderers, and RaiseDust starts or stops
 * the particles to match the marching state.
 */
#include "battle/view/actors/UnitLook.h"

#include "battle/sim/GameManager.h"
#include "battle/units/UnitBehaviour.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/models/ModelRenderer.h"

namespace Stonefray {

void UnitLook::OnLook(const LookEvent& event) {
    if (event.kind != LookEvent::Kind::Painted)
        return;
    if (const UnitBehaviour* unit = JoinedUnit())
        Paint(*unit);
}

void UnitLook::Update() {
    const UnitBehaviour* unit = JoinedUnit();
    if (unit && GameManager::Instance())
        RaiseDust(*unit);
}

const UnitBehaviour* UnitLook::JoinedUnit() const {
    // A card's preview is made of the same template, and never joins.
    const auto* unit = GetComponent<UnitBehaviour>();
    return unit && unit->Unit && unit->Team ? unit : nullptr;
}

void UnitLook::Paint(const UnitBehaviour& unit) {
    // The search through the children runs again only when the model has changed. With no model
    // the list is left empty, so nothing is painted.
    if (GameObject* model = unit.ModelSceneObject(); model != m_PaintedModel.Get()) {
        m_PaintedModel = model;
        m_Meshes.clear();
        if (model)
            std::ranges::copy(model->GetComponentsInChildren<ModelRenderer>(Search::IncludeInactive),
                              std::back_inserter(m_Meshes));
    }
    const UnitBehaviour::Paint paint = unit.CurrentPaint();
    for (ModelRenderer* mesh : m_Meshes) {
        if (!mesh)
            continue;
        mesh->m_TeamColor = paint.team;
        mesh->m_Color = paint.base;
        mesh->m_Flash = paint.flash;
    }
}

void UnitLook::RaiseDust(const UnitBehaviour& unit) {
    // The exchange lets this branch run once, even when there is no template. Afterwards
    // RunningParticle refers to the copy, which is stopped and emptied so that no dust shows
    // before the first march.
    if (!std::exchange(m_HasDust, true) && (RunningParticle = Instantiate(RunningParticle, &Owner()))) {
        RunningParticle->Stop();
        RunningParticle->Clear();
    }
    ParticleSystem* dust = RunningParticle;
    if (!dust)
        return;
    const bool isMarching = unit.State() == UnitBehaviour::UnitState::March;
    // The dust keeps pace with the simulation when that runs faster or slower.
    dust->m_PlaybackSpeed = GameManager::Instance()->SimTimeScale();
    // Play and Stop are called on a change only, so dust that is already rising is not restarted
    // each frame.
    if (dust->IsEmitting() != isMarching)
        isMarching ? dust->Play() : dust->Stop();
}

} // namespace Stonefray
