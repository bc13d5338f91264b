#pragma once

// The mine's five small displays: the level, the stamina, the wait for the next point of stamina, the time until the
// map resets, and the cell last dug. They only read the local profile; all but the level poll it every frame.

#include "engine/core/Component.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace Stonefray {

class Label;
class ProgressBar;
class ProgressBarFill;

namespace MineHud {

/// The wait for the next point of stamina, whose recharge takes `rechargeSeconds`, after `elapsedSeconds`.
std::int64_t SecondsToNextPoint(std::int64_t elapsedSeconds, int rechargeSeconds);
/// "2m 50s", and "1h 6m 40s" once an hour or more is left, so that a long recharge does not lose its hours.
std::string CountdownText(std::int64_t seconds);
/// The stamina bar's fill; an empty maximum fills nothing.
float StaminaFill(float stamina, int maximum);
/// The local player's wait for the next point of stamina, in seconds, with its recharge time; none when the game
/// table gives no recharge or the pickaxe no stamina.
std::optional<std::pair<std::int64_t, int>> NextPoint();

} // namespace MineHud

/// The level of the mine, counted from 1.
class MineFloorText : public Component {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Show();

    Ref<Label> Text;

    DESCRIBE(MineFloorText, Component, Text);
};

/// The stamina, its maximum and a bar.
class MiningStaminaDisplay : public Component {
public:
    void Update() override;

private:
    Ref<Label> CurrentManaText, MaxManaText;
    Ref<ProgressBarFill> ProgressBar;

    DESCRIBE(MiningStaminaDisplay, Component, CurrentManaText, MaxManaText, ProgressBar);
};

/// Counts down to the next point of stamina. It runs on when the stamina is full, as the recharge clock does, but
/// then shows `m_Full`, which says so, in place of `m_Counting`, which holds the countdown.
class MiningFullStaminaTimeDisplay : public Component {
public:
    void Update() override;

private:
    Ref<Label> m_DisplayText;
    Ref<ProgressBar> m_ProgressBar;
    Ref<GameObject> m_Counting, m_Full;

    DESCRIBE(MiningFullStaminaTimeDisplay, Component, m_DisplayText, m_ProgressBar, m_Counting, m_Full);
};

/// The time until the map is replaced by a new one.
class MiningResetTimeDisplay : public Component {
public:
    void Awake() override;
    void Update() override;

private:
    Ref<Label> m_DisplayText;

    DESCRIBE(MiningResetTimeDisplay, Component, m_DisplayText);
};

/// "x,z" of the cell last dug.
class MiningCurrentCoordinateDisplay : public Component {
public:
    void Awake() override;
    void Update() override;

private:
    Ref<Label> m_DisplayText;

    DESCRIBE(MiningCurrentCoordinateDisplay, Component, m_DisplayText);
};

} // namespace Stonefray
