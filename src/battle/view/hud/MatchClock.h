#pragma once

#include "battle/sim/GameManager.h"
#include "battle/sim/features/IGameFeature.h"
#include "ui/widgets/Colours.h"

namespace Stonefray {

class GameClock;
class Label;
class SoundCue;

/// What to show at one whole second of the match.
struct TimeSetting {
    int m_Time = 0;
    /// A term; empty leaves the text as it is.
    std::string m_Text;
    PredefinedColour m_Colour;
    Ref<GameObject> m_Object;
    Ref<SoundCue> m_Sound;

    DESCRIBE_RECORD(TimeSetting, m_Time, m_Text, m_Colour, m_Object, m_Sound);
};

/// The time left as minutes and seconds, which blinks red and white near the end.
class TimeIndicator : public Component {
public:
    void Update() override;

    GameClock* GetGameClock();

private:
    Ref<Label> m_TimeText;
    int m_FlashStartTime = 11;
    Ref<GameObject> m_VisualRoot;

    Ref<GameClock> m_gameClock;
    int m_PrevFlashSecond = 0;
    int m_prevTime = -100;
    bool m_WasRed = false;

    DESCRIBE(TimeIndicator, Component, m_TimeText, m_FlashStartTime, m_VisualRoot);
};

/// Shows each setting's object for the one second that it names: countdown numbers and time callouts.
class TimeCountdownBehaviour : public Component {
public:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    void SetForTime(const TimeSetting& timeSetting);
    GameClock* GetGameClock();

private:
    void OnGameStateChanged(GameManager::GameState state);

    std::vector<TimeSetting> m_TimeSettings;
    /// Counts the time left, rather than the time played.
    bool m_TimeFromEndOfGame = true;

    Ref<GameClock> m_gameClock;
    int m_PrevTimeSeconds = -99;
    int m_MaxTime = std::numeric_limits<int>::min();
    int m_MinTime = std::numeric_limits<int>::max();

    DESCRIBE(TimeCountdownBehaviour, Component, m_TimeSettings, m_TimeFromEndOfGame);
};

/// Switches an object on, once, when the time left first reaches a threshold.
class TimeWarning : public IGameFeature {
public:
    void Init(Simulation& sim) override;
    void SimUpdate(const SimulationTick& tick) override;

private:
    Fixed64 WarnAtTime = 30;
    Ref<GameObject> ObjectToActivate;
    Ref<GameClock> m_GameClock;
    bool m_hasActivated = false;

    DESCRIBE(TimeWarning, IGameFeature, WarnAtTime, ObjectToActivate);
};

/// Keeps an object on while less than some time is left.
class FinalCountdown : public IGameFeature {
public:
    void SimUpdate(const SimulationTick& tick) override;

private:
    Fixed64 StartSecondsFromEnd = 10;
    Ref<GameObject> ActivateObject;

    DESCRIBE(FinalCountdown, IGameFeature, StartSecondsFromEnd, ActivateObject);
};

} // namespace Stonefray
