/*
 * Turns matchmaking JSON into the structures that the battle uses, and back again. The wire
 * structs hold the keys and text forms of the messages, and the conversions copy them into the
 * battle's types. Create reads one message in parts: the relay from its top level, the challenge
 * and the search settings from its matchData. Participants go in after that, because a computer
 * opponent for a lone one is made from the settings and from the person already entered.
 */
#include "battle/sim/MatchDetails.h"

#include "data/Identifiers.h"
#include "data/profile/PublicUserProfile.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "foundation/JsonSerializer.h"

#include <nlohmann/json.hpp>

namespace Stonefray {
namespace {

using JsonSerializer::ReadOrDefault;

/// The persona's id travels as text.
struct WireAI {
    std::string name;
    std::string persona_id;
    int skill = 0;
    int avatar_id = Identifiers::AvatarId_Begin;
    JSON_FIELDS(name, persona_id, skill, avatar_id);
};

struct WireConfig {
    bool force_ai = false;
    int skill_rating = 0;
    std::string match_short_code;
    std::string match_group;
    std::optional<WireAI> ai;
    JSON_FIELDS(force_ai, skill_rating, match_short_code, match_group, ai);
};

struct WireParticipant {
    std::string id;
    // The default gives player index -2, which no relay id from 1 can have.
    int peerId = -1;
    Json participantData;
    JSON_FIELDS(id, peerId, participantData);
};

struct WireMatch {
    std::string matchId;
    Json matchData;
    std::vector<WireParticipant> participants;
    JSON_FIELDS(matchId, matchData, participants);
};

AIDetails FromWire(const WireAI& ai) {
    const std::optional<int> persona = Text::ParseInt(ai.persona_id);
    // An id that does not parse is logged and becomes the first persona; the name, skill and
    // avatar stay as sent.
    if (!persona)
        Log::Error("Failed to parse ai persona from: '{}'", ai.persona_id);
    return {ai.name, persona.value_or(Identifiers::AIPersonaId_Begin), ai.skill, ai.avatar_id};
}

} // namespace

std::optional<MatchmakingConfig> MatchmakingConfig::FromGSData(const Json& data) {
    if (!data.is_object())
        return std::nullopt;
    const auto wire = ReadOrDefault<WireConfig>(data);
    return MatchmakingConfig{wire.force_ai, wire.skill_rating, wire.match_short_code, wire.match_group,
                             wire.ai ? FromWire(*wire.ai) : AIDetails{}};
}

Json MatchmakingConfig::ToGSData() const {
    const WireAI wireAI{ai.name, std::to_string(ai.persona_id), ai.skill, ai.avatar_id};
    // An ai is written even if the config was read without one; it then carries the values of a
    // default AIDetails.
    return JsonSerializer::Write(WireConfig{force_ai, skill_rating, match_short_code, match_group, wireAI});
}

std::optional<MatchData> MatchData::FromGSData(const Json& data) {
    // The lookup by key below needs an object, and would throw on any other kind of JSON.
    if (!data.is_object())
        return std::nullopt;
    auto matchData = ReadOrDefault<MatchData>(data);
    // The config is not among the listed JSON fields, so it is read by hand. A missing key gives a
    // null value, which is no object, and so the config becomes none.
    matchData.m_matchmakingConfig = MatchmakingConfig::FromGSData(data.value("matchmakingConfig", Json()));
    return matchData;
}

Json MatchData::ToGSData() const {
    Json data = JsonSerializer::Write(*this);
    // The key is left out when there is no config, so that reading the result back gives none
    // again.
    if (m_matchmakingConfig)
        data["matchmakingConfig"] = m_matchmakingConfig->ToGSData();
    return data;
}

MatchServer MatchServer::FromGSData(const Json& data) {
    return ReadOrDefault<MatchServer>(data);
}

Json MatchServer::ToGSData() const {
    return JsonSerializer::Write(*this);
}

MatchChallenge MatchChallenge::FromMatchData(const Json& data) {
    return ReadOrDefault<MatchChallenge>(data);
}

std::shared_ptr<MatchDetails> MatchDetails::Create(const Json& message) {
    const auto wire = ReadOrDefault<WireMatch>(message);
    const auto details = std::make_shared<MatchDetails>();
    details->m_matchId = wire.matchId;
    details->m_challenge = MatchChallenge::FromMatchData(wire.matchData);
    details->m_server = MatchServer::FromGSData(message);
    // A matchData that is no object gives empty settings, and the match is still made.
    details->m_data = MatchData::FromGSData(wire.matchData).value_or(MatchData{});
    for (const WireParticipant& participant : wire.participants)
        details->m_participants.Set(participant.id, {participant.id, participant.peerId,
                                                     PublicUserProfile::FromGSData(participant.participantData)});
    // This has to wait until the loop is done, since the opponent's peer id and experience come
    // from the entries. A match without participants gets no opponent here.
    if (details->m_participants.size() == 1)
        details->AddAIParticipant();
    return details;
}

std::uint32_t MatchDetails::RandomSeed() const {
    // Eight hex digits fill the 32 bits: an id that begins with 0000002a gives 42. A shorter id is
    // used whole, and text that does not parse gives seed 0.
    return Text::ParseHex(m_matchId.substr(0, 8)).value_or(0);
}

bool MatchDetails::IsVsAI() const {
    // Goes by the participants' ids; the force_ai setting has no say in it.
    return std::ranges::any_of(m_participants,
                               [](const auto& entry) { return entry.second.AIPersonaId().has_value(); });
}

int MatchDetails::MaxPeerId() const {
    // Starting at 0 keeps an unset id of -1 from counting, so the next free id is at least 1.
    int highest = 0;
    for (const auto& [id, participant] : m_participants)
        highest = std::max(highest, participant.m_PeerId);
    return highest;
}

const MatchParticipant* MatchDetails::ParticipantWithId(std::string_view playerId) const {
    const MatchParticipant* participant = m_participants.Find(playerId);
    if (!participant)
        Log::Error("Failure trying to get peer id for participant '{}'", playerId);
    return participant;
}

const MatchParticipant* MatchDetails::ParticipantWithPlayerIndex(int playerIndex) const {
    for (const auto& [id, participant] : m_participants)
        if (participant.PlayerIndex() == playerIndex)
            return &participant;
    return nullptr;
}

void MatchDetails::AddAIParticipant() {
    // A copy, so that m_data keeps what matchmaking sent when the persona is replaced below.
    AIDetails ai = m_data.m_matchmakingConfig.value_or(MatchmakingConfig{}).ai;
    // Under any other id the battle would wait for a person who never comes.
    if (!Identifiers::IsAIPersonaId(ai.persona_id))
        ai.persona_id = Identifiers::AIPersonaId_Begin;
    const std::string id = std::to_string(ai.persona_id);
    // The person's experience as the match gives it: the device and the server's check of the match read the same.
    const int personXp = m_participants.empty() || !m_participants.begin()->second.m_Profile
                             ? 0
                             : m_participants.begin()->second.m_Profile->CurrentPlayerXP;
    // The highest id is taken before the entry goes in: beside a person with peer id 1 the
    // computer gets 2, which is player index 1.
    m_participants.Set(id, {id, MaxPeerId() + 1, PublicUserProfile::FromAIDetails(ai, personXp)});
}

} // namespace Stonefray
