#pragma once

#include "foundation/JsonSerializer.h"

#include <nlohmann/json.hpp>

namespace Stonefray::Server {

/// Stored by number, so a new one goes last. `Voided` ends a match that nobody could take up again: it counts for
/// nobody, and costs nobody.
enum class Outcome { Unreported, Win, Loss, Tie, Abandoned, Voided };
/// How far the server has played the match again from its records. Stored by number. `Forfeited`: a side's own record
/// or commands broke the match, and it lost; `Unfinished`: the turns of a side end before the result, as a quitter's
/// do.
enum class Check { Waiting, Decided, Unplayable, Forfeited, Unfinished };

struct MatchRecord {
    struct Participant {
        std::string playerId;
        int peerId = 0;
        int rating = 0;
        /// What the opponent's game is told about this player.
        Json publicData;
        Outcome outcome = Outcome::Unreported;
        /// As last reported on pausing.
        Json state;
        JSON_FIELDS(playerId, peerId, rating, publicData, outcome, state);
    };

    std::string id;
    std::string mode;
    /// Both games play by this.
    Json matchData;
    /// Just one against the computer.
    std::vector<Participant> participants;
    int computerPersonaId = 0;
    int computerRating = 0;
    bool rewarded = true;
    /// When the server made the match, by its own clock: no side can have played it before then.
    std::int64_t found = 0;
    /// When even the longest match would have ended.
    std::int64_t expires = 0;
    Check check = Check::Waiting;
    /// As the check decided it: the winner's player index, or -1 for a tie.
    int winner = -1;
    /// The frames that the check played up to its verdict, which a real match takes as long to play as the frames last.
    int frames = 0;
    /// What each side did as far as the check played the match, by player index, under the names of a game's report.
    Json figures = Json::array();
    JSON_FIELDS(id, mode, matchData, participants, computerPersonaId, computerRating, rewarded, found, expires, check,
                winner, frames, figures);

    Participant* Find(std::string_view playerId) {
        const auto found = std::ranges::find(participants, playerId, &Participant::playerId);
        return found != participants.end() ? &*found : nullptr;
    }
    /// None against the computer.
    const Participant* OpponentOf(const Participant& player) const {
        return participants.size() == 2 ? &participants[2 - player.peerId] : nullptr;
    }
};

} // namespace Stonefray::Server
