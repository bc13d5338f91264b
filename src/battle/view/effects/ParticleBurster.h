#pragma once

#include "engine/core/GameObject.h"

namespace Stonefray {

class ParticleSystem;

/// Lets the particle systems below it emit for a while, waits for their particles to fade, and then goes.
class ParticleBurster : public Component {
public:
    /// Appends the systems of all descendants, but not the parent's own.
    static void GetParticleSystems(const GameObject& parent, std::vector<Ref<ParticleSystem>>& emitters);

    void Start() override;
    void Update() override;

private:
    /// Both count down by one fixed step in each rendered frame.
    float m_DeactivateDelay = 1, m_DestroyDelay = 2;

    std::vector<Ref<ParticleSystem>> m_ParticleSystems;

    DESCRIBE(ParticleBurster, Component, m_DeactivateDelay, m_DestroyDelay);
};

/// Brings a shared effect into a template.
class ParticleTemplateSpawner : public Component {
public:
    void Start() override { Instantiate(ParticleTemplate.Get(), ParentObject ? ParentObject.Get() : &Owner()); }

private:
    Ref<GameObject> ParticleTemplate, ParentObject;

    DESCRIBE(ParticleTemplateSpawner, Component, ParticleTemplate, ParentObject);
};

} // namespace Stonefray
