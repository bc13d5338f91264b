#pragma once

#include "engine/core/Component.h"
#include "engine/core/DateTime.h"

#include <set>

namespace Stonefray {

/// The application's root, which lives from the first scene to the end. It reports errors, sets the frame rate, goes
/// on to the login, and logs in again after a long time in the background.
class Emberkeep : public Component {
public:
    /// Before the other managers, which ask how the game was started.
    static constexpr int ExecutionOrder = -100;

    /// False for a scene that was opened on its own, which skips the tutorials and offers every card.
    static bool LoadedViaBootstrap();

    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;

private:
    void LogMessageReceived(LogType type, const std::string& condition);
    void OnApplicationUnpaused();
    void LogInAgainIfLongAway();

    /// The errors already reported; the app root lives as long as the process, so each is reported once in a run.
    std::set<std::string> LoggedMessages;
    std::optional<DateTime> m_PausedTime;

    DESCRIBE(Emberkeep, Component);
};

} // namespace Stonefray
