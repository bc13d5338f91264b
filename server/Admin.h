#pragma once

#include "server/Options.h"

#include <vector>

namespace Stonefray::Server {

/// The operator's commands, one to a line.
std::string AdminHelp();

/// Runs one command against a data folder, whether or not a server is running on it; one that is takes the change
/// up at once. Gives the text to print. Throws, having changed nothing, if the command is wrong.
std::string RunAdminCommand(const Options& options, const std::vector<std::string>& words);

} // namespace Stonefray::Server
