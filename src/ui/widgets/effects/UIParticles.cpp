/*
 * Effects join the shared picture's list when enabled and leave it when disabled, and the
 * picture's update shows its graphic while the list has entries. An effect looks for the picture
 * once, in Awake, and does nothing if it found none.
 */
#include "ui/widgets/effects/UIParticles.h"

#include "engine/core/Scenes.h"
#include "engine/ui/Graphic.h"

#include <algorithm>

namespace Stonefray {

void UIParticlesImage::AddParticles(UIParticles& particles) {
    m_Particles.emplace_back(&particles);
}

void UIParticlesImage::RemoveParticles(UIParticles& particles) {
    if (const auto found = std::ranges::find(m_Particles, &particles, &Ref<UIParticles>::Get);
        found != m_Particles.end())
        m_Particles.erase(found);
}

void UIParticlesImage::Awake() {
    if (!m_ParticlesImage)
        m_ParticlesImage = GetComponent<Graphic>();
}

void UIParticlesImage::Update() {
    // Only the graphic is switched, not this component, whose update must go on running to show it
    // again.
    if (m_ParticlesImage)
        m_ParticlesImage->SetEnabled(!m_Particles.empty());
}

void UIParticles::Awake() {
    m_ParticlesImage = Scenes::Find<UIParticlesImage>();
}

void UIParticles::OnEnable() {
    if (m_ParticlesImage)
        m_ParticlesImage->AddParticles(*this);
}

void UIParticles::OnDisable() {
    if (m_ParticlesImage)
        m_ParticlesImage->RemoveParticles(*this);
}

} // namespace Stonefray
