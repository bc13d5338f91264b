#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/models/Model.h"
#include "engine/render/sprites/SpriteQuad.h"

namespace Stonefray {

/// Throws out sprites, or small tumbling models. A particle's flight follows from how it began, so it costs nothing
/// until it is drawn. A setting of two numbers is a range that each particle draws from; the object's scale scales
/// the whole effect.
class ParticleSystem : public Renderer {
public:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    bool IsOpaque() const override { return m_Model && m_Color.a >= 1; }
    void Paint(const View& view, DrawList& triangles, DrawList& outlines) override;

    // These three reach the systems of its descendants too.
    /// Begins to emit, unless it is emitting already.
    void Play();
    /// Stops emitting; what is in the air flies on.
    void Stop();
    void Clear();

    bool IsEmitting() const { return m_Emitting; }
    bool IsPlaying() const { return m_Emitting || !m_Particles.empty(); }
    int ParticleCount() const { return static_cast<int>(m_Particles.size()); }

    Ref<Sprite> m_Sprite;
    /// Takes the place of the sprite.
    ModelRef m_Model;
    /// Camera or Floor. Own is a sprite that faces the camera and points up the way that it flies.
    Facing m_Facing = Facing::Camera;
    bool m_Additive = false;

    bool m_PlayOnEnable = true;
    float m_PlaybackSpeed = 1;
    float m_Delay = 0;
    /// How many come at once at the start, and how many each second after that.
    int m_Burst = 0;
    float m_Rate = 0;
    /// For how long the rate holds; 0 is until it is stopped.
    float m_Duration = 0;

    /// The box around the object in which they appear.
    Vector3 m_Area;
    /// The angle in degrees between their flight and the object's up: 90 is a flat ring, 0 to 180 is every way.
    Vector2 m_Angle{0, 180};
    Vector2 m_Speed;
    Vector2 m_Lifetime{0.5f};
    float m_Gravity = 0;
    /// How quickly the air takes their speed, per second.
    float m_Drag = 0;
    /// Whether they move with the object once they are out.
    bool m_Follow = false;

    Vector2 m_Size{0.3f};
    /// Multiplies the size: at birth, a quarter of the way through life, and at death.
    Vector3 m_Growth{1, 1, 0};
    /// If not zero they begin at any angle and turn by up to this many degrees a second.
    float m_Spin = 0;
    Color m_StartColor;
    /// Multiplies the start colour by the time of death. Little of it shows in the first half of life.
    Color m_EndColor;

private:
    struct Particle {
        Vector3 origin, velocity;
        float birth, lifetime;
        float size, scale;
        float angle, spin;
        Color color;
    };
    /// A particle as it is now.
    struct Snapshot;

    void Begin();
    void Emit(int count);
    Snapshot SnapshotOf(const Particle& particle) const;
    void PaintModel(const Snapshot& particle, const View& view, DrawList& triangles, DrawList& outlines) const;
    void PaintSprite(const Snapshot& particle, const View& view, const TextureRegion& region,
                     DrawList& triangles) const;

    std::vector<Particle> m_Particles;
    float m_Clock = 0;
    float m_EmissionStart = 0;
    float m_Owed = 0;
    bool m_Emitting = false;

    DESCRIBE(ParticleSystem, Renderer, m_Sprite, m_Model, m_Facing, m_Additive, m_PlayOnEnable, m_PlaybackSpeed,
             m_Delay, m_Burst, m_Rate, m_Duration, m_Area, m_Angle, m_Speed, m_Lifetime, m_Gravity, m_Drag, m_Follow,
             m_Size, m_Growth, m_Spin, m_StartColor, m_EndColor, Play, Stop);
};

} // namespace Stonefray
