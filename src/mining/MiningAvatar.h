#pragma once

// The player's digger. It stands on a cell's centre, walks a path of centres, turns to face what it digs, and plays
// its idle, run and dig clips. The dig clip loops, and fires "contact_frame" at each strike of the pick: the dig flow
// times the hit and the break of the block by it, so a dig clip without that event would never finish a dig.
// The figure is an item view, so that the digger can wear any figure; which one is not the mine's choice.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"

#include <vector>

namespace Stonefray {

class AnimCallback;
class Animator;
class ItemComponent;
class ParticleSystem;
class SoundCue;

class MiningAvatar : public Component {
public:
    enum class State { Idle, FollowPath, Dig };
    DESCRIBE_NESTED_ENUM(State, Idle, FollowPath, Dig);
    /// The animator's trigger names are these.
    enum class AnimTriggers { idle, mine_dig, run };
    /// The clips of the figures that may dig; the triggers above are what the mine asks of them.
    enum class AnimNames { Idle, ThroneIdle, ThroneHit, ThroneDeath, Run, MineDig };

    /// What the avatar is doing: each state starts and ends its own clips and effects.
    class IState {
    public:
        virtual ~IState() = default;
        virtual void Begin(MiningAvatar& avatar) = 0;
        virtual void Update(MiningAvatar&) {}
        virtual void End(MiningAvatar&) {}
    };
    class StateIdle : public IState {
    public:
        void Begin(MiningAvatar& avatar) override { avatar.SetNextAnimation(AnimTriggers::idle); }
    };
    class StateDig : public IState {
    public:
        void Begin(MiningAvatar& avatar) override { avatar.SetNextAnimation(AnimTriggers::mine_dig); }
    };
    class StateFollowPath : public IState {
    public:
        /// Only remembers the walk; entering the state takes it.
        void SetPath(std::vector<Vector3> path, Callback<> onComplete);
        void Begin(MiningAvatar& avatar) override;
        void End(MiningAvatar& avatar) override;

    private:
        std::vector<Vector3> m_path;
        Callback<> m_onComplete;
    };

    void Start() override;
    void OnEnable() override;
    void Update() override;

    State CurrentState() const { return m_currentStateEnum; }
    void SetCurrentState(State state);
    /// Walks the points and calls back on the last; a path of one point is already walked.
    void FollowPath(std::vector<Vector3> path, Callback<> onArrive);
    void FacePosition(Vector3 eyeTarget);
    void SetNextAnimation(AnimTriggers trigger);
    void OnDigContactFrame();
    /// The animator of the figure that AvatarItemComponent shows, found on first use; from then on the dig clip's
    /// strikes reach OnDigContactFrame.
    class Animator* Animator();

    /// Called at every strike of the dig clip; the dig flow changes it as the dig goes on.
    Callback<> OnDigAnimContactFrame;

private:
    void ResetMoveParticle();

    /// Dust kicked up while walking: a template, made once under MoveParticleRoot.
    Ref<ParticleSystem> MoveParticle;
    Ref<GameObject> MoveParticleRoot;
    Ref<SoundCue> MoveSound;
    /// Shows the figure; its own object if unset.
    Ref<ItemComponent> AvatarItemComponent;
    /// Seconds for a turn.
    float TurnSpeed = 0.15f;
    float MoveTimePerCell = 0.18f;
    float MaxMoveTime = 1.6f;

    Ref<class Animator> m_animator;
    Ref<ParticleSystem> m_moveParticle;
    bool m_listening = false;
    State m_currentStateEnum = State::Idle;
    IState* m_currentState = nullptr;
    StateIdle m_idle;
    StateFollowPath m_followPath;
    StateDig m_dig;

    DESCRIBE(MiningAvatar, Component, MoveParticle, MoveParticleRoot, MoveSound, AvatarItemComponent, TurnSpeed,
             MoveTimePerCell, MaxMoveTime, OnDigContactFrame, CurrentState);
};

} // namespace Stonefray
