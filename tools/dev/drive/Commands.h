#pragma once

#include <string>

namespace Stonefray {

class Puppet;
class Words;

/// Plays one line of a journey in a client, and gives what it has to print. Throws if it fails.
std::string PlayCommand(Puppet& puppet, const Words& words);

} // namespace Stonefray
