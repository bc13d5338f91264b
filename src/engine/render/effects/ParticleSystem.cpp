/*
 * Emits particles and works out their flight from the moment of birth instead of moving them frame
 * by frame. LateUpdate advances the system's own clock, drops the particles whose life is over and
 * turns the burst and the rate into a whole number of new ones for Emit. Paint asks SnapshotOf
 * where each particle is at the current clock and hands the result to the model or the sprite
 * path. Ages are differences of that clock, so it must never run backwards or restart while
 * particles are alive.
 */
#include "engine/render/effects/ParticleSystem.h"

#include "engine/core/EngineLocal.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/models/ModelPainter.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace Stonefray {
namespace {

constexpr int MaxParticles = 300;
/// The share of its life after which a particle has its middle size.
constexpr float GrownAt = 0.25f;

float Within(Vector2 range) {
    return Random::Range(range.x, range.y);
}

float AroundZero(float extent) {
    return Random::Range(-extent, extent);
}

/// `turn` is a share of the full circle about the y axis.
Vector3 Direction(float degreesFromUp, float turn) {
    // A tilt of 0 gives straight up, (0, 1, 0); a tilt of 90 with a turn of 0.25 gives (1, 0, 0).
    const float tilt = glm::radians(degreesFromUp), around = glm::radians(360 * turn);
    return {std::sin(tilt) * std::sin(around), std::cos(tilt), std::sin(tilt) * std::cos(around)};
}

float GrowthAt(Vector3 growth, float age) {
    if (age < GrownAt)
        return Lerp(growth.x, growth.y, age / GrownAt);
    // Shrinking starts slowly and growing starts fast. With a growth of {1, 1, 0} and an age of
    // 0.625, rest is 0.5, its square 0.25, and the size is 0.75.
    const float rest = (age - GrownAt) / (1 - GrownAt);
    return Lerp(growth.y, growth.z, growth.z < growth.y ? rest * rest : rest * (2 - rest));
}

} // namespace

struct ParticleSystem::Snapshot {
    Vector3 position, velocity;
    float size, angle;
    Color color;
};

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (m_PlayOnEnable)
        Begin();
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    m_Emitting = false;
    m_Particles.clear();
}

void ParticleSystem::Play() {
    for (ParticleSystem* system : GetComponentsInChildren<ParticleSystem>())
        if (!system->m_Emitting)
            system->Begin();
}

void ParticleSystem::Stop() {
    // Effects stop in the middle of a battle's frames, which should not have to allocate.
    thread_local std::vector<ParticleSystem*> systems;
    systems.clear();
    Owner().CollectComponents(systems);
    for (ParticleSystem* system : systems)
        system->m_Emitting = false;
}

void ParticleSystem::Clear() {
    for (ParticleSystem* system : GetComponentsInChildren<ParticleSystem>())
        system->m_Particles.clear();
}

// The burst waits for LateUpdate, because whoever makes an effect places and colours it afterwards.
void ParticleSystem::Begin() {
    m_Emitting = true;
    m_EmissionStart = m_Clock + m_Delay;
    // Replaces what was owed, so a leftover fraction from an earlier run adds nothing to the
    // burst.
    m_Owed = static_cast<float>(m_Burst);
}

void ParticleSystem::LateUpdate() {
    // A negative speed counts as 0, which holds the clock still.
    const float elapsed = Time::Delta() * std::max(m_PlaybackSpeed, 0.0f);
    m_Clock += elapsed;
    // Done before emitting, so that the places of the dead are free under the limit, and done even
    // when nothing is emitted, so that particles still end after a stop.
    std::erase_if(m_Particles, [&](const Particle& particle) { return m_Clock - particle.birth >= particle.lifetime; });
    if (!m_Emitting || m_Clock < m_EmissionStart)
        return;
    // The fraction is carried over: a rate of 10 with frames of 0.016 seconds adds 0.16 a frame,
    // and the first particle comes on the seventh.
    m_Owed += m_Rate * elapsed;
    const int count = FloorToInt(m_Owed);
    m_Owed -= static_cast<float>(count);
    // What the limit cuts off is lost, not made up for later, because the full count has already
    // been taken from the debt.
    Emit(std::min(count, MaxParticles - ParticleCount()));
    // Without a rate, emission ends as soon as the burst is out.
    m_Emitting = m_Rate > 0 && (m_Duration <= 0 || m_Clock < m_EmissionStart + m_Duration);
}

void ParticleSystem::Emit(int count) {
    if (count <= 0)
        return;
    // A particle that follows is kept in the object's space and placed by SnapshotOf; any other is
    // fixed in the world here, at birth, and ignores what the object does next.
    const Matrix4 space = m_Follow ? Matrix4(1) : Owner().LocalToWorld();
    const float firstTurn = Random::Value();
    for (int i = 0; i < count; ++i) {
        // Those of one burst share out the circle, or they would clump.
        const float turn = firstTurn + (i + AroundZero(0.3f)) / count;
        const Vector3 origin{AroundZero(m_Area.x / 2), AroundZero(m_Area.y / 2), AroundZero(m_Area.z / 2)};
        const Vector3 direction = Direction(Within(m_Angle), turn);
        // The 1 lets the object's position move the origin, while the 0 keeps it out of the
        // velocity. The smallest lifetime is above zero because SnapshotOf divides by it.
        m_Particles.push_back({.origin = space * Vector4(origin, 1),
                               .velocity = space * Vector4(direction * Within(m_Speed), 0),
                               .birth = m_Clock,
                               .lifetime = std::max(Within(m_Lifetime), 0.001f),
                               .size = Within(m_Size),
                               .scale = glm::length(space[0]),
                               .angle = m_Spin != 0 ? AroundZero(180) : 0,
                               .spin = AroundZero(m_Spin),
                               .color = m_StartColor});
    }
}

ParticleSystem::Snapshot ParticleSystem::SnapshotOf(const Particle& particle) const {
    const float time = m_Clock - particle.birth;
    const float age = time / particle.lifetime;
    const float slowing = std::exp(-m_Drag * time);
    // The time that would cover the same way without drag. With a drag of 2, after 1 second it is
    // about 0.43 seconds. Zero drag needs its own case, as it would divide by zero.
    const float coasted = m_Drag > 0 ? (1 - slowing) / m_Drag : time;
    // This is a speed; half of it times the time gives the way fallen. With a gravity of 10 and a
    // scale of 1, after 2 seconds that is 20 units. Drag does not slow it.
    const Vector3 fall(0, -m_Gravity * particle.scale * time, 0);
    Snapshot now{particle.origin + particle.velocity * coasted + fall * time / 2.0f, particle.velocity * slowing + fall,
                 particle.size * particle.scale * GrowthAt(m_Growth, age), particle.angle + particle.spin * time,
                 particle.color * Lerp(Color::White(), m_EndColor, age * age) * m_Color};
    if (m_Follow) {
        const Matrix4& space = Owner().LocalToWorld();
        now.position = space * Vector4(now.position, 1);
        now.velocity = space * Vector4(now.velocity, 0);
        now.size *= glm::length(space[0]);
    }
    return now;
}

void ParticleSystem::Paint(const View& view, DrawList& triangles, DrawList& outlines) {
    if (m_Particles.empty())
        return;
    if (m_Model) {
        for (const Particle& particle : m_Particles)
            PaintModel(SnapshotOf(particle), view, triangles, outlines);
        return;
    }
    // One region serves the whole system, chosen for the biggest size that a particle can reach,
    // as seen at the object's own distance.
    const float largest = m_Size.y * std::max({m_Growth.x, m_Growth.y, m_Growth.z}) * Owner().WorldScale().x;
    const TextureRegion region =
        SpriteQuad::RegionOf(m_Sprite, Vector2(largest / view.PixelSizeAt(Owner().Position())));
    for (const Particle& particle : m_Particles)
        PaintSprite(SnapshotOf(particle), view, region, triangles);
}

void ParticleSystem::PaintModel(const Snapshot& particle, const View& view, DrawList& triangles,
                                DrawList& outlines) const {
    // The uneven factors turn the model about three axes at different rates, which makes it
    // tumble.
    Matrix4 place = glm::mat4_cast(FromEuler(Vector3(1, 0.7f, 0.4f) * particle.angle)) * particle.size;
    // Multiplying by the size has scaled the last column too, so it is set whole, with its 1.
    place[3] = Vector4(particle.position, 1);
    // Models take their opacity from the renderer alone, in step with IsOpaque; the start and end
    // colours change only their tint.
    const ModelLook look{.tint = particle.color.WithAlpha(m_Color.a), .desaturate = m_Desaturate};
    EngineLocal<ModelPainter>().Paint(*m_Model, place, look, view, triangles, outlines);
}

void ParticleSystem::PaintSprite(const Snapshot& particle, const View& view, const TextureRegion& region,
                                 DrawList& triangles) const {
    const Vector3& velocity = particle.velocity;
    // Zero is up on the screen, and flying to the right gives -90.
    const float angle = m_Facing == Facing::Own
                            ? glm::degrees(std::atan2(-glm::dot(velocity, view.right), glm::dot(velocity, view.up)))
                            : particle.angle;
    const Vertex look{.color = Color32::From(particle.color),
                      .desaturate = Color32::Byte(m_Desaturate),
                      .additive = Color32::Byte(m_Additive)};
    SpriteQuad::Turned(m_Facing, view, particle.position, Vector2(particle.size), angle)
        .Paint(triangles, {.texture = region.texture, .mode = DrawMode::InScene}, look, region.uv);
}

} // namespace Stonefray
