#pragma once

#include <string>

namespace Stonefray {

/// Prints the map that a seed grows at a size ("60x200"), with the shipped block types and the server's entry, and
/// then how many cells are rock and how many hold each content. Gives the exit code.
int RunMine(int seed, const std::string& size);

} // namespace Stonefray
