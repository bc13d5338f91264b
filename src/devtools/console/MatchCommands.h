#pragma once

// The console commands that steer a battle: switches, forced cards and hands, spawns, damage, the clock, the
// opponent's persona, replays, scene objects, and scripts that wait in match time. They are registered when a
// developer's own side of a first match is set up (Player::RegisterConsoleCommands) and stay registered for the rest
// of the run, so that a script may use them anywhere.
//
// Only the spawns reach the other device, as user commands. Everything else changes this device alone, and in an online
// match the reply says so, because the two devices then part.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Stonefray::MatchCommands {

/// A bool switch that `toggle` reaches by name.
struct Switch {
    std::string_view name;
    std::function<bool()> get;
    std::function<void(bool)> set;
};

/// Every bool switch, in the order in which `toggle` lists them.
const std::vector<Switch>& Switches();

void Register();

/// Where `exec` looks for scripts; none for a name that would lead out of that folder.
std::string ScriptPath(std::string_view name);
/// Scripts that run one another without waiting are cut off at this depth.
constexpr int MaxScriptNesting = 8;

} // namespace Stonefray::MatchCommands
