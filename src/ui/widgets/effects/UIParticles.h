#pragma once

// Particles reach the UI through one shared picture, which is drawn only while some effect needs it.

#include "engine/core/Component.h"

namespace Stonefray {

class Graphic;
class UIParticles;

class UIParticlesImage final : public Component {
public:
    void AddParticles(UIParticles& particles);
    void RemoveParticles(UIParticles& particles);

    void Awake() override;
    void Update() override;

private:
    /// The graphic on this object unless set.
    Ref<Graphic> m_ParticlesImage;

    std::vector<Ref<UIParticles>> m_Particles;

    DESCRIBE(UIParticlesImage, Component, m_ParticlesImage);
};

/// Keeps the shared picture on while it is enabled.
class UIParticles final : public Component {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<UIParticlesImage> m_ParticlesImage;

    DESCRIBE(UIParticles, Component);
};

} // namespace Stonefray
