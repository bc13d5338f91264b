#pragma once

namespace Stonefray {

/// Registers every type that content can name, the engine's included. Call it before an engine starts.
void RegisterGameTypes();

struct CommandLimits;
/// What a match's commands can carry of a card, for the table lint.
CommandLimits MatchCommandLimits();

} // namespace Stonefray
