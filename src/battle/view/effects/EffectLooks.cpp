/*
 * Each class answers one kind of look and ignores the rest. The two that scale remember their
 * object's scale at the first such event and apply each later value to that, not to the current
 * scale, so repeated events do not compound.
 */
#include "battle/view/effects/EffectLooks.h"

#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/models/ModelRenderer.h"

namespace Stonefray {
void ShrinkAway::OnLook(const LookEvent& event) {
    if (event.kind != LookEvent::Kind::Shrinking)
        return;
    if (!m_OriginalScale)
        m_OriginalScale = Owner().LocalScale();
    // The value is squared, so at 0.5 the object has a quarter of its original scale on each axis.
    Owner().SetLocalScale(*m_OriginalScale * (event.value * event.value));
}

void FollowSize::OnLook(const LookEvent& event) {
    if (event.kind != LookEvent::Kind::Sized)
        return;
    if (!m_OriginalScale)
        m_OriginalScale = Owner().LocalScale();
    Owner().SetLocalScale(*m_OriginalScale * event.at);
}

void StopEmitting::Awake() {
    std::ranges::copy(GetComponentsInChildren<ParticleSystem>(Search::IncludeInactive),
                      std::back_inserter(m_Particles));
}

void StopEmitting::OnLook(const LookEvent& event) {
    if (event.kind != LookEvent::Kind::Fading)
        return;
    for (ParticleSystem* particles : m_Particles)
        if (particles && particles->IsEmitting())
            particles->Stop();
}

void SideColour::OnLook(const LookEvent& event) {
    if (event.kind != LookEvent::Kind::Side)
        return;
    // The list keeps its storage from one call to the next, so it has to be cleared first. Each
    // thread has its own.
    static thread_local std::vector<ModelRenderer*> models;
    models.clear();
    Owner().CollectComponents(models);
    for (ModelRenderer* model : models)
        model->m_Color = event.value != 0 ? LocalColour : OpponentColour;
}

} // namespace Stonefray
