#include "dev/ClimbSoak.h"
#include "dev/LadderCommand.h"
#include "dev/LintCommand.h"
#include "dev/MineCommand.h"
#include "dev/OnlineSoak.h"
#include "dev/SoakCommand.h"
#include "dev/drive/Director.h"
#include "dev/drive/Puppet.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <thread>

using namespace Stonefray;

int main(int argc, char** argv) {
    CLI::App command("Tools for Stonefray's developers.", "stonefray-dev");
    command.require_subcommand();
    int exitCode = 0;

    std::vector<std::filesystem::path> extraContent;
    CLI::App* lint = command.add_subcommand("lint", "Load all content and resolve every name in it");
    lint->add_option("--with", extraContent, "A folder to lay over the game's content")->check(CLI::ExistingDirectory);
    lint->callback([&] { exitCode = RunLint(extraContent); });

    std::filesystem::path journey, shots;
    CLI::App* drive = command.add_subcommand("drive", "Play a journey against the real game (see docs/journeys.md)");
    drive->add_option("file", journey, "The journey")->required()->check(CLI::ExistingFile);
    drive->add_option("--shots", shots, "Turn pictures on, and save the journey's screenshots here");
    drive->callback([&] { exitCode = Director(shots).Run(journey); });

    SoakOptions offline{.jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()))};
    CLI::App* soak = command.add_subcommand("soak", "Play random matches, replay them and compare their checksums");
    soak->add_option("--matches", offline.matches, "How many to play")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    soak->add_option("--seed", offline.firstSeed, "The first match's seed; the others count up")->capture_default_str();
    soak->add_flag("--pictures", offline.pictures,
                   "Draw every frame too, offscreen, on one thread; the digest must stay the same");
    soak->add_flag("--balance", offline.balance,
                   "Play both sides at random instead; tell how each card fared and how long matches lasted");
    soak->add_option("--jobs", offline.jobs, "How many matches to play at once; the digest is the same for any number")
        ->check(CLI::Range(1, 256))
        ->capture_default_str();
    bool ladder = false;
    soak->add_flag(
        "--ladder", ladder,
        "Play each of the computer's personas against random play, a learner and eager play, --matches times each, "
        "and tell how often it won");
    bool soft = false;
    soak->add_flag("--soft", soft, "With --ladder: as the softened opponent that a new player meets");
    bool climb = false;
    ClimbOptions climbing;
    soak->add_flag(
        "--climb", climb,
        "New accounts on a real server, one playing at random, one as a learner and one eagerly, through the hub's "
        "Battle --matches times (20 unless given); tell how often each won and the ratings reached");
    soak->add_option("--accounts", climbing.accounts, "With --climb: new accounts of each kind, from --seed up")
        ->check(CLI::Range(1, 64))
        ->capture_default_str();
    bool online = false;
    OnlineSoakOptions network;
    soak->add_flag("--online", online, "Two real games against a real server, through a lossy forwarder on loopback");
    soak->add_option("--loss", network.lossPercent, "With --online: the share of datagrams lost each way")
        ->type_name("PERCENT")
        ->check(CLI::Range(0.0, 100.0))
        ->capture_default_str();
    soak->add_option("--delay", network.delayMilliseconds, "With --online: how long each datagram is held back")
        ->type_name("MS")
        ->check(CLI::Range(0, 5000))
        ->capture_default_str();
    std::optional<int> atOnce;
    soak->add_option("--at-once", atOnce,
                     "With --online: how many matches run side by side (1); with --climb, how many accounts (2)")
        ->check(CLI::Range(1, 32));
    soak->callback([&] {
        network.matches = offline.matches;
        network.firstSeed = offline.firstSeed;
        network.atOnce = atOnce.value_or(network.atOnce);
        climbing.battles = soak->count("--matches") > 0 ? offline.matches : climbing.battles;
        climbing.firstSeed = offline.firstSeed;
        climbing.atOnce = atOnce.value_or(climbing.atOnce);
        exitCode = climb    ? RunClimb(climbing)
                   : online ? RunOnlineSoak(network)
                   : ladder ? RunLadder(offline.matches, offline.firstSeed, offline.jobs, soft)
                            : RunSoak(offline);
    });

    int mineSeed = 1;
    std::string mineSize = "60x200";
    CLI::App* mine = command.add_subcommand("mine", "Print the mine that a seed grows, then its count of each cell");
    mine->add_option("--seed", mineSeed, "The map's seed; 0 grows solid rock")->capture_default_str();
    mine->add_option("--size", mineSize, "WIDTHxDEPTH in cells")->capture_default_str();
    mine->callback([&] { exitCode = RunMine(mineSeed, mineSize); });

    std::vector<std::string> settings;
    CLI::App* puppet = command.add_subcommand("puppet", "One client of a journey")->group("");
    puppet->add_option("settings", settings);
    puppet->callback([&] { exitCode = Puppet(settings).Run(); });

    try {
        CLI11_PARSE(command, argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "stonefray-dev: {}\n", error.what());
        return 1;
    }
    return exitCode;
}
