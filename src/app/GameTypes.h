#pragma once

#include <string_view>

namespace Stonefray {

/// Registers every type that content can name, the engine's included. Call it before an engine starts.
void RegisterGameTypes();

struct CommandLimits;
/// What a match's commands can carry of a card, for the table lint.
CommandLimits MatchCommandLimits();
/// Whether the picture has a sprite of that name, for the table lint.
bool SpriteExists(std::string_view name);

} // namespace Stonefray
