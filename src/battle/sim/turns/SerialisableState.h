#pragma once

#include "battle/sim/turns/TurnStream.h"
#include "foundation/JsonFields.h"

#include <optional>

namespace Stonefray {

/// A match is completely described by its players and their turns. This record of them is both the saved state of
/// an interrupted match and the replay of a finished one.
struct SerialisableState {
    struct Peer {
        int playerIndex = 0;
        int peerId = 0;
        std::string displayName;
        int avatarId = 0;
        std::string playerId;
        bool ai = false;
        bool spectator = false;
        int skillRating = 0;
        std::string turnStreamBase64;
        JSON_FIELDS(playerIndex, peerId, displayName, avatarId, playerId, ai, spectator, skillRating, turnStreamBase64);

        void SetTurns(const TurnStream& turns);
        /// None if the text is damaged. Of a stream that breaks off inside, the turns before the break.
        std::optional<TurnStream> Turns() const;
    };

    std::string matchId;
    std::string gameVersion;
    int arenaId = 0;
    std::vector<Peer> peerDetails;
    JSON_FIELDS(matchId, gameVersion, arenaId, peerDetails);
};

} // namespace Stonefray
