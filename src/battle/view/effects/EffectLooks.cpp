#include "battle/view/effects/EffectLooks.h"

#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/models/ModelRenderer.h"

namespace Stonefray {
namespace {

void StopParticles(const GameObject& root) {
    for (ParticleSystem* particles : root.GetComponentsInChildren<ParticleSystem>())
        if (particles->IsEmitting())
            particles->Stop();
}

} // namespace

void ShrinkAway::OnLook(const LookEvent& event) {
    if (event.kind != LookEvent::Kind::Shrinking)
        return;
    if (!m_OriginalScale)
        m_OriginalScale = Owner().LocalScale();
    Owner().SetLocalScale(*m_OriginalScale * (event.value * event.value));
}

void FollowSize::OnLook(const LookEvent& event) {
    if (event.kind != LookEvent::Kind::Sized)
        return;
    if (!m_OriginalScale)
        m_OriginalScale = Owner().LocalScale();
    Owner().SetLocalScale(*m_OriginalScale * event.at);
}

void StopEmitting::OnLook(const LookEvent& event) {
    if (event.kind == LookEvent::Kind::Fading)
        StopParticles(Owner());
}

void SideColour::OnLook(const LookEvent& event) {
    if (event.kind == LookEvent::Kind::Side)
        for (ModelRenderer* model : GetComponentsInChildren<ModelRenderer>())
            model->m_Color = event.value != 0 ? LocalColour : OpponentColour;
}

} // namespace Stonefray
