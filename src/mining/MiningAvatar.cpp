/*
 * Drives the digger through idle, walking and digging, whose state objects are members that
 * m_currentState points to. SetCurrentState ends the old state before it begins the new one. A
 * walk is first stored by SetPath and then entered, and tweens move the figure and report its
 * arrival. The dig clip's contact event is hooked up in Animator and passed on by
 * OnDigContactFrame to whichever callback is set at that moment.
 */
#include "mining/MiningAvatar.h"

#include "audio/ISound.h"
#include "audio/SoundCue.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/effects/ParticleSystem.h"
#include "ui/widgets/AnimCallback.h"
#include "ui/widgets/ItemComponent.h"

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

// Stopping only ends the making of new dust; clearing also removes what is in the air, which the
// end of a walk leaves alone.
void MiningAvatar::ResetMoveParticle() {
    if (!m_moveParticle)
        return;
    m_moveParticle->Stop();
    m_moveParticle->Clear();
}

Animator* MiningAvatar::Animator() {
    if (!m_animator) {
        GameObject& root = AvatarItemComponent ? AvatarItemComponent->Owner() : Owner();
        m_animator = root.GetComponentInChildren<class Animator>();
    }
    // Tried on each call until an AnimCallback is found, so one that appears later is still hooked
    // up; the flag then prevents a second registration, which would report each strike twice.
    if (!m_listening) {
        if (AnimCallback* callbacks = Owner().GetComponentInChildren<AnimCallback>()) {
            callbacks->RegisterCallback("contact_frame", false, Callback<>(this, &MiningAvatar::OnDigContactFrame));
            m_listening = true;
        }
    }
    return m_animator.Get();
}

void MiningAvatar::Update() {
    if (m_currentState)
        m_currentState->Update(*this);
}

void MiningAvatar::SetCurrentState(State state) {
    // This runs even when the same state is entered again, so a new walk first ends the one under
    // way.
    if (m_currentState)
        m_currentState->End(*this);
    switch (state) {
    case State::Idle: m_currentState = &m_idle; break;
    case State::FollowPath: m_currentState = &m_followPath; break;
    case State::Dig: m_currentState = &m_dig; break;
    default:
        Log::Warning("Unknown Miner State: {}", static_cast<int>(state));
        state = State::Idle;
        m_currentState = &m_idle;
        break;
    }
    // Set before Begin, because Begin may call back at once and the callback may change the state;
    // setting it afterwards would overwrite that newer state. An unknown value has become Idle by
    // now.
    m_currentStateEnum = state;
    m_currentState->Begin(*this);
}

void MiningAvatar::FollowPath(std::vector<Vector3> path, Callback<> onArrive) {
    m_followPath.SetPath(std::move(path), std::move(onArrive));
    SetCurrentState(State::FollowPath);
}

void MiningAvatar::StateFollowPath::SetPath(std::vector<Vector3> path, Callback<> onComplete) {
    m_path = std::move(path);
    m_onComplete = std::move(onComplete);
}

void MiningAvatar::StateFollowPath::Begin(MiningAvatar& avatar) {
    // An empty path counts as walked too. Without this check m_path[1] below would be out of
    // range.
    if (m_path.size() < 2) {
        m_onComplete();
        return;
    }
    avatar.SetNextAnimation(AnimTriggers::run);
    if (avatar.m_moveParticle)
        avatar.m_moveParticle->Play();
    // Counts points, the starting one included: 4 points take 4 * 0.18 = 0.72 seconds at the
    // default values, while 12 would take 2.16 and are held to 1.6, so long walks go faster.
    const float duration = std::min(avatar.MoveTimePerCell * static_cast<float>(m_path.size()), avatar.MaxMoveTime);
    PlaySound(avatar.MoveSound.Get());
    GameObject& owner = avatar.Owner();
    // Stops an earlier turn as well as an earlier walk, so it must come before FacePosition starts
    // the new turn.
    Tweens::Kill(owner);
    avatar.FacePosition(m_path[1]);
    // The callback keeps its own copy, since SetPath may replace m_path.
    const std::vector<Vector3> path = m_path;
    Tweens::Path(owner, path, duration,
                 Callback<int>(&avatar,
                               [&avatar, path](int reached) {
                                   if (reached + 1 < static_cast<int>(path.size()))
                                       avatar.FacePosition(path[reached + 1]);
                               }))
        .SetId("walk")
        .OnComplete(Callback<>(&avatar, [this] { m_onComplete(); }));
}

void MiningAvatar::StateFollowPath::End(MiningAvatar& avatar) {
    // Ends only the walk by its name, so a turn in progress can finish.
    Tweens::Kill(avatar.Owner(), "walk");
    // The dust already in the air settles by itself.
    if (avatar.m_moveParticle)
        avatar.m_moveParticle->Stop();
}

void MiningAvatar::FacePosition(Vector3 eyeTarget) {
    const Vector3 at = Owner().Position();
    // A target straight above, below or at the avatar gives no direction to turn to. Otherwise the
    // avatar's own height is used, so that the figure does not tilt.
    if (eyeTarget.x == at.x && eyeTarget.z == at.z)
        return;
    Tweens::TurnTowards(Owner(), {eyeTarget.x, at.y, eyeTarget.z}, TurnSpeed);
}

void MiningAvatar::SetNextAnimation(AnimTriggers trigger) {
    class Animator* animator = Animator();
    if (!animator)
        return;
    // A trigger that was set but not yet used would stay pending and could start its clip later,
    // over the one asked for now.
    for (const char* name : {"idle", "mine_dig", "run"})
        animator->ResetTrigger(name);
    // Indexed by AnimTriggers, so the names must stay in the order of that enum.
    constexpr const char* names[] = {"idle", "mine_dig", "run"};
    animator->SetTrigger(names[static_cast<int>(trigger)]);
}

void MiningAvatar::OnDigContactFrame() {
    // A copy: the callback may replace itself.
    const Callback<> callback = OnDigAnimContactFrame;
    callback();
}

} // namespace Stonefray
