#include "mining/MiningAvatar.h"

#include "audio/ISound.h"
#include "audio/SoundCue.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/effects/ParticleSystem.h"
#include "ui/widgets/AnimCallback.h"

namespace Stonefray {

void MiningAvatar::Start() {
    SetCurrentState(State::Idle);
    if (MoveParticle)
        m_moveParticle = Instantiate(MoveParticle, MoveParticleRoot ? MoveParticleRoot.Get() : &Owner());
    ResetMoveParticle();
}

void MiningAvatar::OnEnable() {
    ResetMoveParticle();
}

void MiningAvatar::ResetMoveParticle() {
    if (!m_moveParticle)
        return;
    m_moveParticle->Stop();
    m_moveParticle->Clear();
}

Animator* MiningAvatar::TheAnimator() {
    if (!m_animator) {
        GameObject& root = Model ? *Model : Owner();
        m_animator = root.GetComponentInChildren<Animator>();
    }
    if (!m_listening) {
        if (AnimCallback* callbacks = Owner().GetComponentInChildren<AnimCallback>()) {
            callbacks->RegisterCallback("contact_frame", false, Callback<>(this, &MiningAvatar::OnDigContactFrame));
            m_listening = true;
        }
    }
    return m_animator.Get();
}

void MiningAvatar::SetCurrentState(State state) {
    EndState();
    m_currentState = state;
    BeginState();
}

void MiningAvatar::EndState() {
    if (m_currentState != State::FollowPath)
        return;
    Tweens::Kill(Owner(), "walk");
    // The dust already in the air settles by itself.
    if (m_moveParticle)
        m_moveParticle->Stop();
}

void MiningAvatar::BeginState() {
    switch (m_currentState) {
    case State::Idle: SetNextAnimation(AnimTriggers::idle); break;
    case State::Dig: SetNextAnimation(AnimTriggers::mine_dig); break;
    case State::FollowPath: BeginWalk(); break;
    }
}

void MiningAvatar::FollowPath(std::vector<Vector3> path, Callback<> onArrive) {
    m_path = std::move(path);
    m_onComplete = std::move(onArrive);
    SetCurrentState(State::FollowPath);
}

void MiningAvatar::BeginWalk() {
    if (m_path.size() < 2) {
        m_onComplete();
        return;
    }
    SetNextAnimation(AnimTriggers::run);
    if (m_moveParticle)
        m_moveParticle->Play();
    const float duration = std::min(MoveTimePerCell * static_cast<float>(m_path.size()), MaxMoveTime);
    PlaySound(MoveSound.Get());
    Tweens::Kill(Owner());
    FacePosition(m_path[1]);
    const std::vector<Vector3> path = m_path;
    Tweens::Path(Owner(), path, duration,
                 Callback<int>(this,
                               [this, path](int reached) {
                                   if (reached + 1 < static_cast<int>(path.size()))
                                       FacePosition(path[reached + 1]);
                               }))
        .SetId("walk")
        .OnComplete(Callback<>(this, [this] { m_onComplete(); }));
}

void MiningAvatar::FacePosition(Vector3 eyeTarget) {
    const Vector3 at = Owner().Position();
    if (eyeTarget.x == at.x && eyeTarget.z == at.z)
        return;
    Tweens::TurnTowards(Owner(), {eyeTarget.x, at.y, eyeTarget.z}, TurnSpeed);
}

void MiningAvatar::SetNextAnimation(AnimTriggers trigger) {
    Animator* animator = TheAnimator();
    if (!animator)
        return;
    for (const char* name : {"idle", "mine_dig", "run"})
        animator->ResetTrigger(name);
    constexpr const char* names[] = {"idle", "mine_dig", "run"};
    animator->SetTrigger(names[static_cast<int>(trigger)]);
}

void MiningAvatar::OnDigContactFrame() {
    // A copy: the callback may replace itself.
    const Callback<> callback = OnDigAnimContactFrame;
    callback();
}

} // namespace Stonefray
