#pragma once

// A guild as the backend describes it. The client never edits one: every change comes back as a new record.

#include "engine/core/Json.h"
#include "engine/core/OrderedMap.h"
#include "foundation/JsonFields.h"

#include <string>

namespace Stonefray {

struct GuildData {
    struct Member {
        struct Avatar {
            /// The default avatar in its default frame.
            Avatar();

            int id;
            int frame_id;
            JSON_FIELDS(id, frame_id);
        };

        std::string id;
        std::string role;
        std::string name;
        int skill = 0;
        Avatar avatarObj;
        JSON_FIELDS(id, role, name, skill, avatarObj);
    };

    struct Metadata {
        /// Indexes of the background and emblem images, and of the backing's, background's and emblem's colours.
        struct Badge {
            int bg = 0, em = 0, bkCol = 0, bgCol = 0, emCol = 0;
            JSON_FIELDS(bg, em, bkCol, bgCol, emCol);

            /// Takes the sizes of the lists that the badge editor offers.
            void Randomise(int numColours, int numEmblems, int numBackgrounds);
            bool operator==(const Badge&) const = default;
        };

        std::string name;
        /// One of Constants::GuildInvite_*.
        int invite = 0;
        int max_players = 0;
        std::string leader;
        std::string desc;
        int score = 0;
        /// -1 for anywhere.
        int location = 0;
        OrderedMap<std::string, Member> players;
        Badge badge;
        JSON_FIELDS(name, invite, max_players, leader, desc, score, location, players, badge);

        std::string LocationString() const { return GetLocationString(location); }
        /// For a screen that edits a record: the copy's changes stay its own.
        Metadata Clone() const { return *this; }
    };

    std::string id;
    Metadata meta;
    JSON_FIELDS(id, meta);

    GuildData Clone() const { return *this; }
    const Member* GetPlayerData(std::string_view playerId) const { return meta.players.Find(playerId); }

    /// Both give terms.
    static std::string GetLocationString(int location);
    static std::string GetInvitePolicyString(int policy);
    static int NextInvitePolicy(int policy) { return (policy + 1) % 3; }
    static int PrevInvitePolicy(int policy) { return policy < 1 ? 2 : policy - 1; }

    /// The full record. Null data gives one that is named "no guild".
    static GuildData FromGSData(const Json& data);
    static Json ToGSData(const GuildData& guild);
    /// What other players may know: the name and the badge.
    static GuildData FromPublicGSData(const Json& data);
    static Json PublicToGSData(const GuildData& guild);
};

} // namespace Stonefray
