#pragma once

// A match as matchmaking delivers it: what was asked for, where the relay is, and who plays.

#include "battle/sim/MatchParticipant.h"
#include "data/profile/AIDetails.h"
#include "engine/core/Json.h"
#include "engine/core/OrderedMap.h"
#include "foundation/JsonFields.h"

#include <memory>
#include <optional>
#include <string>

namespace Stonefray {

/// The backend's settings for one search.
struct MatchmakingConfig {
    using AIDetails = Stonefray::AIDetails;

    bool force_ai = false;
    int skill_rating = 0;
    std::string match_short_code;
    std::string match_group;
    AIDetails ai;

    /// None for anything but an object.
    static std::optional<MatchmakingConfig> FromGSData(const Json& data);
    Json ToGSData() const;
};

/// Sent with the search, and echoed when a match is found.
struct MatchData {
    std::string m_gameMode;
    std::string m_challengeId;
    std::string m_challengeShortCode;
    int m_forcedArenaId = 0;
    std::optional<MatchmakingConfig> m_matchmakingConfig;
    JSON_FIELDS_AS("game_mode, challengeId, challengeShortCode, forced_arena_id", m_gameMode, m_challengeId,
                   m_challengeShortCode, m_forcedArenaId);

    /// None for anything but an object.
    static std::optional<MatchData> FromGSData(const Json& data);
    Json ToGSData() const;
};

struct MatchServer {
    std::string m_AccessToken;
    std::string m_HostURL;
    int m_Port = 0;
    JSON_FIELDS_AS("accessToken, host, port", m_AccessToken, m_HostURL, m_Port);

    static MatchServer FromGSData(const Json& data);
    Json ToGSData() const;
};

/// The friend challenge that a match came from; empty for any other.
struct MatchChallenge {
    std::string ChallengeId;
    std::string ChallengeShortCode;
    std::string GameMode;
    JSON_FIELDS_AS("challengeId, challengeShortCode, game_mode", ChallengeId, ChallengeShortCode, GameMode);

    static MatchChallenge FromMatchData(const Json& data);
};

struct MatchDetails {
    static constexpr char OfflineMatchId[] = "ai_match";

    std::string m_matchId;
    MatchChallenge m_challenge;
    MatchServer m_server;
    MatchData m_data;
    OrderedMap<std::string, MatchParticipant> m_participants;

    /// From the match-found message. A lone participant gets the computer as opponent.
    static std::shared_ptr<MatchDetails> Create(const Json& message);

    /// Both devices derive it from the match id.
    std::uint32_t RandomSeed() const;
    bool IsVsAI() const;
    int MaxPeerId() const;
    const MatchParticipant* ParticipantWithId(std::string_view playerId) const;
    const MatchParticipant* ParticipantWithPlayerIndex(int playerIndex) const;
    void AddAIParticipant();
};

} // namespace Stonefray
