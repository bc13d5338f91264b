#pragma once

#include <string>

/// What this build of the program is.
namespace Stonefray::Application {

/// Such as "1.4.2".
std::string Version();
/// Built for developers, rather than for players.
bool IsDevelopmentBuild();

} // namespace Stonefray::Application
