/*
 * Reads the command line, then either passes a link to the game that is running already or sets up
 * a game of its own and runs it until the display is done. An exception from the setup or the run
 * ends in one handler, which reports it both on stderr and in a window and gives exit code 1.
 */
#include "app/App.h"
#include "app/WindowSize.h"
#include "engine/audio/AudioOutput.h"
#include "engine/core/Files.h"
#include "engine/render/Desktop.h"
#include "engine/render/Display.h"
#include "foundation/LogFile.h"
#include "platform/services/Browser.h"
#include "platform/services/LinkInbox.h"
#include "platform/services/ShareSheet.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

using namespace Stonefray;

int main(int argc, char** argv) {
    App::Options options;
    std::string server;
    std::string size = "540x960";

    CLI::App command("Stonefray: a duel of cards, lanes and blocks.", "stonefray");
    command
        .add_option("--data-dir", options.engine.dataFolder,
                    "Where to keep your files (default: $XDG_DATA_HOME/stonefray)")
        ->type_name("DIR");
    command.add_option("--server", server, "Play on this server instead of one of your own")->type_name("URL");
    command.add_option("--size", size, "The window's size (default: 540x960)")->type_name("WxH");
    command.add_option("--scene", options.scene, "Open one scene alone, such as scn_Gameplay")->type_name("NAME");
    command.add_option("link", options.link, "Open the game at this link; a game that is running already takes it")
        ->type_name("URL");
    // The macro returns from main by itself, for --help as well as for arguments that it can't
    // parse.
    CLI11_PARSE(command, argc, argv);

    const std::filesystem::path dataFolder =
        options.engine.dataFolder.empty() ? DataFolders::DefaultRoot() : options.engine.dataFolder;
    // This comes before any window or sound is opened, so a second launch with a link ends without
    // showing anything. If no game takes the link, this one goes on and keeps it in its options.
    if (!options.link.empty() && LinkInbox::HandOver(dataFolder, options.link)) {
        fmt::print("The game that is running takes the link.\n");
        return 0;
    }

    try {
        const DisplayOptions window{.size = ParseWindowSize(size)};
        // The assignment is part of the test: an address that doesn't parse leaves options.server
        // empty, and that is what throws.
        if (!server.empty() && !(options.server = ServerAddress::Parse(server)))
            throw std::invalid_argument(
                fmt::format("'{}' is not a server's address, such as example.org:7643", server));

        App app(options);
        // Declared after the app, so it is destroyed before it.
        Display display(window);
        const bool sound = AudioOutput::Open();
        Browser::Replace<SystemBrowser>();
        ShareSheet::Replace<ClipboardShareSheet>();
        app.Start();
        if (!sound)
            LogFile::Msg("There is no sound device; playing silently.");
        display.Run(app.TheEngine());
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "stonefray: {}\n", error.what());
        Desktop::ShowFatalError(error.what());
        return 1;
    }
}
