/*
 * Turns the command line and one environment variable into Options, then runs a single operator's
 * command or serves until the server is stopped. Options that weren't given keep their defaults,
 * except that a child server has its own wait for a computer opponent. A parent process can follow
 * a child through its standard output, where both the ready line and a failure are printed.
 */
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "platform/LocalServer.h"
#include "server/Admin.h"
#include "server/GameServer.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <unistd.h>

using namespace Stonefray;
using namespace Stonefray::Server;

namespace {

/// Nobody else can reach the server that a game starts for itself, so there is nobody to wait for.
constexpr std::chrono::seconds ChildComputerWait{2};

// Called while CLI11 parses, so the ValidationError is reported like any other bad argument.
ServerAddress ParseAddress(const std::string& text) {
    if (const std::optional<ServerAddress> address = ServerAddress::Parse(text))
        return *address;
    throw CLI::ValidationError(text + " is not HOST:PORT");
}

void Serve(const Options& options, bool child) {
    Log::SetConsoleLevel(child ? LogType::Warning : LogType::Info);
    // Writing to a pipe or socket whose other end has closed then fails with an error instead of
    // ending the process.
    std::signal(SIGPIPE, SIG_IGN);
    GameServer server(options);
    if (child) {
        // Closing the other end also makes standard input readable, so a child stops when its
        // parent lets go of the pipe, even if nothing was written.
        server.StopWhenReadable(STDIN_FILENO);
        server.StopWithParent();
    }
    // Goes to standard error, apart from the ready line that a parent looks for on standard
    // output.
    if (const std::optional<std::string> warning = server.Exposure())
        fmt::print(stderr, "Warning: {}\n", *warning);
    fmt::print("{}{}\n", LocalServer::ReadyLine, server.Address().HostAndPort());
    // Standard output is fully buffered when it is a pipe, so without the flush a waiting parent
    // might not see the line while the server runs.
    std::fflush(stdout);
    server.Run();
}

} // namespace

int main(int argc, char** argv) {
    // These defaults have to be set before the options are declared, since the help text captures
    // some of them.
    Options options{.DataDir = LocalServer::FolderFor(DataFolders::DefaultRoot()),
                    .DefaultBundle = LocalServer::Program().replace_filename("ConfigBundle.zip")};
    bool child = false;
    bool anyPace = false;
    // Left empty unless given, which tells an option that was omitted from one that repeats the
    // default.
    std::optional<double> computerWait;
    std::optional<double> signInWithin;
    std::optional<double> replayWait;
    std::optional<double> seatGrace;
    std::vector<std::string> adminWords;

    CLI::App app("The backend and the relay of Stonefray.");
    app.add_option("--data-dir", options.DataDir, "Where accounts and uploads are kept")
        ->type_name("DIR")
        ->capture_default_str();
    // If it is given more than once, the last address counts.
    app.add_option_function<std::string>(
           "--listen", [&](const std::string& text) { options.Listen = ParseAddress(text); },
           "TCP and UDP; 0.0.0.0 lets other machines in")
        ->type_name("HOST:PORT")
        ->default_str(options.Listen.HostAndPort())
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    app.add_option_function<std::string>(
           "--relay-address", [&](const std::string& text) { options.RelayAddress = ParseAddress(text); },
           "Where players reach the relay, if it is forwarded")
        ->type_name("HOST:PORT");
    app.add_option("--computer-wait", computerWait, "How long a search waits for a person (10)")
        ->type_name("SECONDS")
        ->check(CLI::Range(0.0, 3600.0));
    app.add_option("--replay-wait", replayWait, "How long a result waits for the records that check it (4)")
        ->type_name("SECONDS")
        ->check(CLI::Range(0.0, 60.0));
    app.add_option("--seat-grace", seatGrace,
                   "How long a dropped player's seat is kept, and a side that has not come or sends nothing is waited "
                   "for (45)")
        ->type_name("SECONDS")
        ->check(CLI::Range(1.0, 600.0));
    app.add_option("--check-threads", options.CheckThreads,
                   "How many finished matches are played again at once; 0 takes every result at its word")
        ->type_name("N")
        ->capture_default_str()
        ->check(CLI::Range(0, 64));
    app.add_flag("--any-pace", anyPace,
                 "Pay a checked match however soon it is claimed, and however many an account plays, for tools that "
                 "play faster than real time; never for players");
    app.add_option("--seed", options.Seed,
                   "Start the server's chances here: the computers it offers, what it deals and its matches' seeds "
                   "come out the same on every run, for tools that must meet the same matches; never for players")
        ->type_name("N");
    app.add_option("--sign-in-within", signInWithin, "How long a connection may go without signing in (10)")
        ->type_name("SECONDS")
        ->check(CLI::Range(0.1, 600.0));
    app.add_flag("--child", child, "End when standard input closes, as the game's own server does");
    app.footer("With STONEFRAY_API_SECRET set, only games that have the same secret may connect.");
    // Fallthrough lets the options of the main command, such as --data-dir, also stand after the
    // word admin.
    CLI::App* admin = app.add_subcommand("admin", "Run an operator's command on the data folder")->fallthrough();
    admin->add_option("command", adminWords);
    admin->footer(AdminHelp());
    // Returns from main by itself on a bad argument or a request for help, so nothing below runs
    // then.
    CLI11_PARSE(app, argc, argv);

    // An explicit wait wins even for a child: --child alone gives 2 seconds, --child
    // --computer-wait 5 gives 5, and with neither the default stands.
    if (computerWait || child)
        options.ComputerWait = computerWait ? std::chrono::duration<double>(*computerWait) : ChildComputerWait;
    if (replayWait)
        options.ReplayWait = std::chrono::duration<double>(*replayWait);
    // The flag is the reverse of the option: pace is checked unless --any-pace was given.
    options.CheckPace = !anyPace;
    if (seatGrace)
        options.SeatGrace = std::chrono::duration<double>(*seatGrace);
    if (signInWithin)
        options.Connections.signInWithin = std::chrono::duration<double>(*signInWithin);
    // If the variable isn't set, ApiSecret keeps its default.
    if (const char* secret = std::getenv(Protocol::ApiSecretVariable))
        options.ApiSecret = secret;

    // Covers operator's commands and serving alike: what they throw becomes one line of text and
    // exit code 1.
    try {
        if (admin->parsed())
            fmt::print("{}", RunAdminCommand(options, adminWords));
        else
            Serve(options, child);
        return 0;
    } catch (const std::exception& failure) {
        // A parent reads our output, and shows it to the player.
        fmt::print(child ? stdout : stderr, "{}\n", failure.what());
        return 1;
    }
}
