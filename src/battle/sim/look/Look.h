#pragma once

// A simulated object may have looks below it in its tree (a block's model, a unit's health bar), and the effects that
// the battle makes have them too (an area marker, a bolt). They belong to the view, which the battle does not know, so
// it only tells them what has happened, and they show it as they see fit. Nothing a look does may reach back into the
// simulation, since a match runs the same without them.

#include "engine/core/GameObject.h"

namespace Stonefray {

class Cue;

/// What a simulated object tells its looks.
struct LookEvent {
    enum class Kind {
        // What befalls a piece on the board.
        /// It has just been spawned. Value: the index of its type, where it has one.
        Made,
        /// It stands where something has gone, for show. Value: the index of the gone thing's type.
        Remains,
        /// Its first simulated frame.
        Entered,
        /// Value: how high above its object it shows.
        Attached,
        Hurt,
        Healed,
        /// Value: its hit points' share of their most, from 0 to 1.
        Health,
        /// Value: the level that it claims to have.
        Level,
        /// Value: how many it has healed in this frame. Cue: the hum that sounds while any of its kind heals.
        Healing,
        /// Grid: the tile of its picture that it wears while the opponent owns it.
        OpponentsTile,
        /// It has reached the far wall and is gone from sight, though it lives a little longer.
        Scored,
        /// It is about to go. Value: the share of its time to shrink away that is left, from 1 down to 0.
        Shrinking,
        /// At: the scale at which it shows, as a share of the size that it was made at.
        Sized,
        /// It has ended, and only lingers while what it gave off fades.
        Fading,
        /// Its colours have changed: a unit's look reads them from the unit.
        Painted,

        // What an effect that the battle has just made is for.
        /// It marks the cells that a blow hits, centred on itself. Grid: their width and depth.
        Area,
        /// It belongs to one side. Value: 1 for the local player's, 0 for the opponent's.
        Side,
        /// It runs from its object to At, as a bolt of lightning does.
        Reach,
        /// A popup where its object gained something. Value: how much.
        Gained,

        // What the intro shows.
        /// A camera's orthographic size. Value: the size.
        Zoom,
        /// Value: the whole seconds left before play begins, or 0 as it begins.
        Countdown,
    };

    Kind kind;
    float value = 0;
    /// A place or a size on a grid: a tile of a picture, or the cells of an area.
    Vector2Int grid{0};
    Cue* cue = nullptr;
    /// A place in the world.
    Vector3 at{0};
};

/// A view of the simulated object above it.
class Look : public Component {
public:
    virtual void OnLook(const LookEvent& event) = 0;

    DESCRIBE(Look, Component);
};

/// Tells every look at or below `subject`. During a simulated frame the looks are told once it is over, and only
/// those still there then (LookQueue.h).
void TellLooks(const GameObject& subject, const LookEvent& event, Search search = Search::ActiveOnly);
/// Tells one look, if there is one; during a frame, once it is over.
void TellLook(Look* look, const LookEvent& event);

} // namespace Stonefray
