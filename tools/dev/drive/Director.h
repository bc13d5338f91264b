#pragma once

#include "dev/LossyForwarder.h"
#include "dev/drive/ConfigForger.h"
#include "dev/drive/PuppetProcess.h"
#include "dev/drive/Words.h"
#include "engine/core/Files.h"
#include "platform/LocalServer.h"

#include <map>
#include <memory>

namespace Stonefray {

/// Plays a journey (see docs/journeys.md). It runs the server and the clients as real processes, and passes each line
/// that is not its own to the current client.
class Director {
public:
    /// Without a folder for screenshots the clients run headless.
    explicit Director(std::filesystem::path shots) : m_Shots(std::move(shots)) {}

    /// Gives the exit code.
    int Run(const std::filesystem::path& journey);

private:
    void PlayFile(const std::filesystem::path& file);
    void Play(const std::string& line, const std::filesystem::path& file);
    void StartClient(const Words& words);
    std::string SharedLink();
    void ControlServer(const Words& words);
    const ServerAddress& StartServer(std::vector<std::string> options);
    /// Puts a poor network between the games and the relay, or changes how poor it is.
    void SetNetwork(double lossPercent, int delayMilliseconds);
    /// Gives the commands of `shell` the folders of the journey.
    void ExportFolders() const;
    std::string ShellOutput(const std::string& command) const;
    void RunShell(const std::string& command, float patience) const;
    /// Throws unless the two clients have seen the same match at every frame that both have written down.
    void Agree();
    PuppetProcess& Client();

    std::filesystem::path ClientFolder() const { return m_Folder.Path() / ("client-" + m_CurrentClient); }
    std::filesystem::path ServerFolder() const { return m_Folder.Path() / "server"; }
    /// What the server logs, which a journey may look for.
    std::filesystem::path ServerLog() const { return ServerFolder() / "server.log"; }
    /// How often the running server has logged that it took in what another process wrote to its store.
    size_t ChangesTakenIn() const;
    /// Throws if the server has logged, since it was last asked, that a game reported a result that its match, played
    /// again from its record, does not give: unless the journey changed a match on the device alone (`claim-win`,
    /// `mana`, `deal`, `foe`), or allowed the server's words with `allow-error`.
    void CheckReportedResults();

    std::filesystem::path m_Shots;
    /// What each client that has ended had seen of its match.
    std::map<std::string, std::map<int, std::string>> m_EarlierDigests;
    ScratchFolder m_Folder;
    std::optional<LocalServer> m_Server;
    /// Kept while the server is down, so that it comes back where the clients look for it.
    std::optional<ServerAddress> m_ServerAddress;
    /// Clients that start while it stands go through it.
    std::optional<ConfigForger> m_Forger;
    /// Once a journey asks for a poor network, the relay is reached through it for the rest of the journey.
    std::optional<LossyForwarder> m_Network;
    std::map<std::string, std::unique_ptr<PuppetProcess>> m_Clients;
    /// Errors that a client that is not running may log once it starts.
    std::map<std::string, std::vector<std::string>> m_AllowedAtStart;
    std::string m_CurrentClient = "a";
    /// The client that was current before, whose shared link `start link=shared` hands on.
    std::string m_PreviousClient;
    int m_Launches = 0;
    /// How much of the server's log has been read for reports that its check disproved.
    size_t m_ServerLogRead = 0;
    /// A client has changed its match on its own device, or claims a win whatever happens.
    bool m_ChangesItsMatch = false;
    /// What the journey allowed the server to say of reports that its check disproved.
    std::vector<std::string> m_AllowedDisproofs;
};

} // namespace Stonefray
