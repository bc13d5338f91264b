#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <string>

namespace Stonefray {

class Puppet;
class Words;

/// The middle of a cell on the screen. Lanes count from the left and rows from the player's own wall, on either side.
std::optional<Vector2> LocateCell(int lane, int row);

/// Set a scene up: a card in a slot of the hand or a straight formation that is ready to place, and the player's mana.
void Deal(Puppet& puppet, const Words& words);
void SetMana(Puppet& puppet, const Words& words);
/// The computer side plays a card at a cell, or with `block`, lays a row of blocks from it. Cells are as `cell:` has
/// them; the computer stops playing of its own accord, so that the board holds what the journey put there.
void PlayForOpponent(Puppet& puppet, const Words& words);

/// A cheat's game: adds to this device's own turns that many free units of the best level at the opponent's wall, with
/// a charge of the opponent's mana and a draw of the opponent's hand, as a modified game would send them.
void CheatSpawn(Puppet& puppet, const Words& words);

/// Drags whatever can be afforded onto the board until the game is over, and tells how it ended: "won", "lost" or
/// "tied"; nothing if it was given a time that ran out first.
std::string PlayMatch(Puppet& puppet, const Words& words);
/// Plays random legal moves for the local side until the game is over, and tells how it ended: "won", "lost" or
/// "tied", the last frame of play with its checksum, and whether the game saw the two worlds part.
std::string PlayRandomly(Puppet& puppet, const Words& words);
/// Plays the local side as a player who is still learning would (`LearnerPlay`) until the game is over, and tells how
/// it ended: "won", "lost" or "tied".
std::string PlayAsLearner(Puppet& puppet, const Words& words);
/// The computer opponent of the match under way: its persona's id and name, and "soft" when it goes easy on a new
/// player, else "firm".
std::string DescribeOpponent();

} // namespace Stonefray
