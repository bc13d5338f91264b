/*
 * Start gathers the systems below the object and plays them. Update then runs two delays in turn,
 * one up to stopping the systems and one up to destroying the object. The second does not begin
 * until the first has run out, so delays of 1 and 2 add up to 3.
 */
#include "battle/view/effects/ParticleBurster.h"

#include "engine/render/effects/ParticleSystem.h"

namespace Stonefray {

void ParticleBurster::GetParticleSystems(const GameObject& parent, std::vector<Ref<ParticleSystem>>& emitters) {
    // The search starts at each child, which is what leaves out the systems on the parent itself.
    for (const auto& child : parent.Children())
        for (ParticleSystem* system : child->GetComponentsInChildren<ParticleSystem>(Search::IncludeInactive))
            emitters.emplace_back(system);
}

void ParticleBurster::Start() {
    GetParticleSystems(Owner(), m_ParticleSystems);
    for (ParticleSystem* system : m_ParticleSystems)
        system->Play();
}

void ParticleBurster::Update() {
    if (m_DeactivateDelay <= 0) {
        if ((m_DestroyDelay -= Time::FixedDelta) <= 0)
            Destroy(&Owner());
    } else if ((m_DeactivateDelay -= Time::FixedDelta) <= 0) {
        for (ParticleSystem* system : m_ParticleSystems)
            if (system)
                system->Stop();
    }
}

} // namespace Stonefray
