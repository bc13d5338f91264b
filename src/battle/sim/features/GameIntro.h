#pragma once

#include "battle/sim/features/IGameFeature.h"

namespace Stonefray {

class Animator;
class Cue;
class Look;

/// Presents the players, brings in the HUD and moves the camera in, all by the simulation's clock.
class GameIntro : public IGameFeature {
public:
    Ref<GameObject> IntroObject, HUDObject;
    Ref<Animator> IntroAnimator;
    Fixed64 StartTime, EndTime = 5, HUDAppearTime, ObjectDisableTime;
    /// Told to zoom from StartSize to EndSize over CameraDollyTime, starting at EndTime.
    Ref<Look> TargetCamera;
    float StartSize = 0, EndSize = 0, CameraDollyTime = 1;

    void Init(Simulation& sim) override;
    void SimUpdate(const SimulationTick& tick) override;

private:
    Fixed64 m_prevTime;

    DESCRIBE(GameIntro, IGameFeature, IntroObject, HUDObject, IntroAnimator, StartTime, EndTime, HUDAppearTime,
             ObjectDisableTime, TargetCamera, StartSize, EndSize, CameraDollyTime);
};

/// Shows the whole seconds that are left before EndTime, and "Fight!" during the last.
class IntroCountdown : public IGameFeature {
public:
    Fixed64 StartTime, EndTime;

    void SimUpdate(const SimulationTick& tick) override;
    void Begin();

private:
    void Show(int number, bool withSound);

    Ref<Stonefray::Animator> Animator;
    Ref<GameObject> RootUI;
    /// Told each number of the countdown.
    Ref<Look> NumberText;
    Ref<Cue> NumberSound, StartSound;

    int m_prevShowTime = 0;

    DESCRIBE(IntroCountdown, IGameFeature, StartTime, EndTime, Animator, RootUI, NumberText, NumberSound, StartSound);
};

} // namespace Stonefray
