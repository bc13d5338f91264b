#pragma once

#include "engine/core/Engine.h"
#include "platform/FolderLock.h"
#include "platform/LocalServer.h"

#include <optional>
#include <string>

namespace Stonefray {

/// One run of the game: its server, its engine and its first scene. The game's main and the journey driver both start
/// it this way, and then step the engine.
class App : public Object {
public:
    static constexpr std::string_view BootScene = "scn_Boot";

    struct Options {
        Engine::Options engine;
        /// Without one the game starts a server of its own.
        std::optional<ServerAddress> server;
        /// Any other scene than the boot scene is opened alone, with no server.
        std::string scene{BootScene};
        /// A link to open the game at, as a phone would hand it over.
        std::string link;
    };

    /// Throws, with a message for the player, if the game cannot start.
    explicit App(const Options& options);

    /// Starts analytics and loads the first scene. A display, if there is to be one, should exist by now.
    void Start();
    Engine& TheEngine() { return *m_Engine; }

private:
    void ReviveLocalServer();

    std::string m_FirstScene;
    std::optional<FolderLock> m_FolderLock;
    std::optional<LocalServer> m_LocalServer;
    std::optional<Engine> m_Engine;
};

} // namespace Stonefray
