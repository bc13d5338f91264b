#include "dev/drive/Director.h"

#include "dev/drive/Agreement.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <sstream>
#include <thread>
#include <utility>

namespace Stonefray {
namespace {

/// A few of the server's looks at the operator's commits, and the push that follows.
constexpr std::chrono::seconds OperatorCatchUp{60};

} // namespace

int Director::Run(const std::filesystem::path& journey) {
    try {
        PlayFile(journey);
        for (const auto& [name, client] : m_Clients)
            client->Quit();
        CheckReportedResults();
        fmt::print("{}: passed\n", journey.string());
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        if (const std::optional<std::string> log = Files::Read(ServerLog()); log && !log->empty())
            fmt::print(stderr, "The server logged:\n{}", *log);
        return 1;
    }
}

void Director::PlayFile(const std::filesystem::path& file) {
    const std::optional<std::string> text = Files::Read(file);
    if (!text)
        throw std::runtime_error(fmt::format("cannot read {}", file.string()));
    std::istringstream lines(*text);
    int number = 1;
    for (std::string line; std::getline(lines, line); ++number) {
        try {
            Play(line, file);
            CheckReportedResults();
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("{}:{}: {}\n{}", file.string(), number, line, error.what()));
        }
    }
}

void Director::Play(const std::string& line, const std::filesystem::path& file) {
    const Words words(line);
    if (words.IsEmpty())
        return;
    const std::string& command = words.Command();
    if (command == "include") {
        PlayFile(file.parent_path() / words[0]);
    } else if (command == "client") {
        if (words[0] != m_CurrentClient)
            m_PreviousClient = std::exchange(m_CurrentClient, words[0]);
    } else if (command == "start") {
        StartClient(words);
    } else if (command == "quit" || command == "kill" || command == "remember") {
        // Kept from the puppet's own notes, not the game's, to hold against the client's next life. A game that
        // starts itself again within one run has one too, which `remember` writes down before it goes.
        m_EarlierDigests[m_CurrentClient] = FrameDigests::Parse(Client().Play("digests"));
        if (command == "remember")
            return;
        command == "quit" ? Client().Quit() : Client().Kill();
        m_Clients.erase(m_CurrentClient);
    } else if (command == "server") {
        ControlServer(words);
    } else if (command == "agree") {
        Agree();
    } else if (command == "shell") {
        RunShell(words[0], 0);
    } else if (command == "eventually") {
        RunShell(words[0], words.Patience());
    } else if (command == "claim-win" || command == "mana" || command == "deal" || command == "foe") {
        // The match that the device then shows is not the one that its record gives.
        m_ChangesItsMatch = true;
        Client().Play(line);
    } else if (command == "allow-error" && !m_Clients.contains(m_CurrentClient)) {
        // For the errors that the client's next start logs.
        m_AllowedAtStart[m_CurrentClient].push_back("allow-error=" + words[0]);
        m_AllowedDisproofs.push_back(words[0]);
    } else {
        // The server's words on a disproved report are allowed as the client's errors are.
        if (command == "allow-error")
            m_AllowedDisproofs.push_back(words[0]);
        if (const std::string answer = Client().Play(line); !answer.empty())
            fmt::print("{}\n", answer);
    }
}

void Director::StartClient(const Words& words) {
    if (m_Clients.contains(m_CurrentClient))
        throw std::runtime_error("this client is already running");
    std::vector<std::string> settings = words.From(0);
    for (std::string& setting : settings)
        if (setting == "link=shared")
            setting = "link=" + SharedLink();
    const bool needsServer = std::ranges::none_of(settings, [](const std::string& setting) {
        return setting.starts_with("scene=") || setting.starts_with("server=");
    });
    if (needsServer && !m_ServerAddress)
        StartServer({});
    if (needsServer)
        settings.push_back(m_Forger ? fmt::format("server=127.0.0.1:{}", m_Forger->Port())
                                    : "server=" + m_ServerAddress->HostAndPort());
    settings.insert(settings.begin(), {"data=" + ClientFolder().string(), fmt::format("seed={}", ++m_Launches)});
    if (!m_Shots.empty())
        settings.push_back("shots=" + m_Shots.string());
    std::ranges::move(m_AllowedAtStart[m_CurrentClient], std::back_inserter(settings));
    m_AllowedAtStart.erase(m_CurrentClient);
    m_Clients.emplace(m_CurrentClient, std::make_unique<PuppetProcess>(settings));
}

std::string Director::SharedLink() {
    const auto sharer = m_Clients.find(m_PreviousClient);
    if (sharer == m_Clients.end())
        throw std::runtime_error("link=shared takes the link of the client before, which is not running");
    const std::string text = sharer->second->Play("shared");
    // The link ends the text that goes with it.
    const std::string link = text.substr(text.find_last_of(' ') + 1);
    if (link.empty())
        throw std::runtime_error(fmt::format("client {} has shared no link", m_PreviousClient));
    return link;
}

void Director::ControlServer(const Words& words) {
    if (words[0] == "start") {
        StartServer(words.From(1));
    } else if (words[0] == "admin") {
        // A running server looks for an operator's commits every tenth of a second, in real time, while the game's
        // clock runs ahead unless it waits for the network: the game would seldom hear of them unless the journey
        // waits, however long a loaded machine takes, until the server has taken the command in.
        const size_t takenIn = m_Server ? ChangesTakenIn() : 0;
        RunShell(
            fmt::format(R"("$BIN/stonefray-server" --data-dir "$SERVER" admin '{}')", fmt::join(words.From(1), "' '")),
            0);
        const auto deadline = std::chrono::steady_clock::now() + OperatorCatchUp;
        while (m_Server && ChangesTakenIn() == takenIn) {
            if (std::chrono::steady_clock::now() > deadline || m_Server->HasEnded())
                throw std::runtime_error("the server did not take in the admin command");
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    } else if (words[0] == "forge-config") {
        m_Forger.reset();
        if (words[1] != "off")
            m_Forger.emplace(ShellOutput(words[1]), m_ServerAddress ? m_ServerAddress->port : StartServer({}).port);
    } else if (words[0] == "network") {
        if (!m_Network)
            throw std::runtime_error("the network is good unless the server was started with --loss or --delay");
        SetNetwork(words.Number(1), words.Count() > 2 ? static_cast<int>(words.Number(2)) : 0);
    } else if (m_Server && words[0] == "freeze") {
        m_Server->Freeze();
    } else if (m_Server && words[0] == "thaw") {
        m_Server->Thaw();
    } else if (m_Server && (words[0] == "stop" || words[0] == "kill")) {
        if (words[0] == "kill")
            m_Server->Kill();
        m_Server.reset();
    } else {
        throw std::invalid_argument(
            "expected start, admin, forge-config, network, or for a running server stop, freeze, thaw or kill");
    }
}

const ServerAddress& Director::StartServer(std::vector<std::string> options) {
    // The forwarder's own options, which the server does not know.
    std::optional<double> loss;
    std::optional<int> delay;
    for (auto option = options.begin(); option != options.end();) {
        if ((*option == "--loss" || *option == "--delay") && option + 1 != options.end()) {
            char* end = nullptr;
            const double value = std::strtod(option[1].c_str(), &end);
            if (end == option[1].c_str() || *end != '\0')
                throw std::invalid_argument(fmt::format("{} takes a number", *option));
            if (*option == "--loss")
                loss = value;
            else
                delay = static_cast<int>(value);
            option = options.erase(option, option + 2);
        } else {
            ++option;
        }
    }
    if (loss || delay)
        SetNetwork(loss.value_or(0), delay.value_or(0));
    if (m_Network)
        options.insert(options.end(), {"--relay-address", fmt::format("127.0.0.1:{}", m_Network->Port())});
    // A journey plays the computer as fast as it can, which no match on the server's clock could be played as. One
    // that plays only people, in real time, may hold the server to its pace with --on-pace.
    if (const auto onPace = std::ranges::find(options, "--on-pace"); onPace != options.end())
        options.erase(onPace);
    else
        options.emplace_back("--any-pace");
    // The same matches on every run, so that a journey that needs a match won or a chest dealt never trusts to luck.
    options.insert(options.end(), {"--seed", "1"});
    std::filesystem::create_directories(ServerFolder());
    m_ServerAddress =
        m_Server.emplace(ServerFolder(), m_ServerAddress ? m_ServerAddress->port : 0, options, ServerLog()).Address();
    // A server that comes back does so on the same port, where the forwarder already sends.
    if (m_Network && !m_Network->HasStarted())
        m_Network->Start(m_ServerAddress->port);
    return *m_ServerAddress;
}

size_t Director::ChangesTakenIn() const {
    const std::string log = Files::Read(ServerLog()).value_or("");
    size_t count = 0;
    for (size_t at = log.find(LocalServer::ChangeTakenInLine); at != std::string::npos;
         at = log.find(LocalServer::ChangeTakenInLine, at + 1))
        ++count;
    return count;
}

void Director::CheckReportedResults() {
    const std::string log = Files::Read(ServerLog()).value_or("");
    // A server started afresh writes its log anew.
    if (log.size() < m_ServerLogRead)
        m_ServerLogRead = 0;
    std::istringstream lines(log.substr(m_ServerLogRead));
    m_ServerLogRead = log.size();
    for (std::string line; std::getline(lines, line);) {
        const bool disproved = line.find("which its turns cannot show") != std::string::npos ||
                               line.find("which its turns decide otherwise") != std::string::npos;
        const bool allowed = m_ChangesItsMatch || std::ranges::any_of(m_AllowedDisproofs, [&](const std::string& text) {
                                 return line.find(text) != std::string::npos;
                             });
        if (disproved && !allowed)
            throw std::runtime_error("the server's check of a match came to another result than its game showed: " +
                                     line);
    }
}

void Director::SetNetwork(double lossPercent, int delayMilliseconds) {
    if (lossPercent < 0 || lossPercent > 100 || delayMilliseconds < 0)
        throw std::invalid_argument("the loss is a share from 0 to 100, the delay a number of milliseconds");
    if (!m_Network)
        m_Network.emplace(LossyForwarder::Options{.seed = static_cast<std::uint32_t>(m_Launches + 1)});
    m_Network->SetConditions(lossPercent / 100, std::chrono::milliseconds(delayMilliseconds));
}

void Director::ExportFolders() const {
    setenv("DATA", ClientFolder().c_str(), true);
    setenv("SERVER", ServerFolder().c_str(), true);
    setenv("BIN", LocalServer::Program().parent_path().c_str(), true);
}

std::string Director::ShellOutput(const std::string& command) const {
    ExportFolders();
    const std::unique_ptr<FILE, decltype(&pclose)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe)
        throw std::runtime_error("the command cannot be run");
    std::string output;
    std::array<char, 64 << 10> buffer;
    while (const size_t read = fread(buffer.data(), 1, buffer.size(), pipe.get()))
        output.append(buffer.data(), read);
    return output;
}

void Director::RunShell(const std::string& command, float patience) const {
    using namespace std::chrono;
    ExportFolders();
    const auto deadline = steady_clock::now() + duration<float>(patience);
    while (std::system(command.c_str()) != 0) {
        if (steady_clock::now() > deadline)
            throw std::runtime_error("the command failed");
        // What the command waits for may be the client's doing, which it gets no time for otherwise.
        if (const auto client = m_Clients.find(m_CurrentClient); client != m_Clients.end())
            client->second->Play("wait 1");
        std::this_thread::sleep_for(50ms);
    }
}

void Director::Agree() {
    if (m_Clients.size() != 2)
        throw std::runtime_error("agreeing takes two running clients");
    std::vector<std::map<int, std::string>> digests;
    for (const auto& [name, client] : m_Clients) {
        digests.push_back(FrameDigests::Parse(client->Play("digests")));
        if (const auto earlier = m_EarlierDigests.find(name); earlier != m_EarlierDigests.end())
            fmt::print("{} and its earlier life {}\n", name,
                       FrameDigests::Compare(earlier->second, digests.back(), true));
    }
    fmt::print("the two {}\n", FrameDigests::Compare(digests[0], digests[1], false));
}

PuppetProcess& Director::Client() {
    const auto client = m_Clients.find(m_CurrentClient);
    if (client == m_Clients.end())
        throw std::runtime_error("no client is running: 'start' one first");
    return *client->second;
}

} // namespace Stonefray
