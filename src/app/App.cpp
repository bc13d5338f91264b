/*
 * Brings up one run of the game in two steps: the constructor readies types, engine, folder lock
 * and server address, then Start opens the first scene. If the run has its own server, scene loads
 * also check that it still runs.
 */
#include "app/App.h"

#include "app/GameTypes.h"
#include "engine/core/Files.h"
#include "engine/core/Scenes.h"
#include "platform/services/AppServices.h"
#include "services/Services.h"

namespace Stonefray {

App::App(const Options& options) : m_FirstScene(options.scene) {
    RegisterGameTypes();
    m_Engine.emplace(options.engine);
    m_FolderLock.emplace(DataFolders::Persistent());
    LinkInbox& links = AppServices::Instance().Links();
    links.Listen(DataFolders::Persistent());
    if (!options.link.empty())
        links.Add(options.link);
    if (!options.server && options.scene == BootScene) {
        m_LocalServer.emplace(LocalServer::FolderFor(DataFolders::Persistent()));
        Scenes::OnLoaded.Add(this, [this](Scene&) { Guarded([this] { ReviveLocalServer(); }); });
    }
    // Stays empty for a lone scene opened without a server.
    ServerAddress::SetCurrent(m_LocalServer ? m_LocalServer->Address() : options.server);
}

void App::ReviveLocalServer() {
    // A lost connection ends in a new login, which for a server of our own would otherwise never succeed.
    if (!m_LocalServer || m_LocalServer->HasEnded())
        m_LocalServer.emplace(LocalServer::FolderFor(DataFolders::Persistent()), ServerAddress::Current()->port);
}

void App::Start() {
    StartServices();
    if (!Scenes::LoadNow(m_FirstScene))
        throw std::runtime_error(fmt::format("The scene '{}' cannot be opened", m_FirstScene));
}

} // namespace Stonefray
