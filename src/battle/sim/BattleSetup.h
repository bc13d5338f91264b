#pragma once

// What a battle is given to play: all that both devices agree on before the first turn, and which side is this one.
// The conductor takes nothing else from whoever starts the battle, so the same value serves matchmaking, the
// developer tools and a check of a finished match.

#include "battle/sim/MatchParticipant.h"
#include "data/cards/Deck.h"
#include "engine/core/OrderedMap.h"

#include <memory>

namespace Stonefray {

struct GameMode;

/// What the battle may know of this device's own player beyond its side, copied from the profile by whoever sets the
/// battle up, so that the battle never reads the profile itself.
struct LocalPlayerDetails {
    std::string DisplayName;
    bool IsDeveloper = false;
    /// Counts by item id, as the profile's inventory holds them: a card's count is its level, 0 if it is not owned.
    OrderedMap<int, int> Inventory;
    /// The deck that the player has chosen, at the levels owned.
    Deck CurrentDeck;

    int CardLevel(int cardId) const { return Inventory.ValueOr(cardId); }
};

struct BattleSetup {
    std::string MatchId;
    std::uint32_t RandomSeed = 0;
    /// None if the table has no such mode, which the conductor refuses.
    std::shared_ptr<Stonefray::GameMode> GameMode;
    int ArenaId = 0;
    /// In the order in which their players are made. A side that the computer plays is named by its persona's id,
    /// which chooses the persona.
    std::vector<MatchParticipant> Participants;
    /// The side that this device plays, or -1 for none, which the conductor refuses.
    int LocalPlayerIndex = -1;
    /// A computer opponent goes easy on a player who is new to the game.
    bool SoftComputer = false;
    /// Found in progress when the game started: whatever this device played of it before is known only to the other.
    bool Rejoined = false;
    /// Played from a record of the whole match that its caller holds, as a check of a finished match is: nothing of it
    /// is looked for among this device's saved states.
    bool FromRecord = false;
    /// The front end's screen to show when the player leaves; may be empty.
    std::string ReturnToScreenId;
    /// Nothing of it reaches the other device, which has its own.
    LocalPlayerDetails LocalPlayer;

    /// The given player against the default persona, as a battle scene that was opened without matchmaking is played.
    static BattleSetup AgainstDefaultComputer(std::shared_ptr<PublicUserProfile> player, int arenaId,
                                              LocalPlayerDetails details);

    /// None for an index that no participant has.
    const MatchParticipant* ParticipantWithPlayerIndex(int playerIndex) const;
    /// Exactly one person or computer for each of the two indices, and this device plays one of them.
    bool HasBothSides() const;
};

} // namespace Stonefray
