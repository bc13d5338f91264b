/*
 * Runs a search as a chain of backend replies: the mode's config, the ticket's acceptance, then a
 * message that a match was or was not found. The callbacks and the config wait in one shared
 * search record, whose id tells a current reply from a stale one. Each way a search ends empties
 * that record and stops the polling, which starts only once a ticket is accepted. The found
 * message is turned into a MatchInstance for the caller.
 */
#include "net/MatchMaking.h"

#include "data/GlobalConfig.h"
#include "data/guild/GuildData.h"
#include "data/profile/CardLevels.h"
#include "data/profile/PlayerRewardUpdate.h"
#include "data/profile/PublicUserProfileEquips.h"
#include "data/profile/StonefrayUser.h"
#include "data/tables/GameMode.h"
#include "engine/core/EngineLocal.h"
#include "foundation/LogFile.h"
#include "net/IMatchmakingBackend.h"
#include "net/MatchInstance.h"
#include "services/analytics/Service.h"
#include "services/analytics/events/MatchEvents.h"

namespace Stonefray {
namespace {

using Analytics::Events::matchmaking;
using Analytics::Events::timed_event_matchmaking;

// The mode's own arena wins over the caller's, and 0 means that the mode has none. Asked for arena
// 3, a mode with 0 gives 3, but a mode with 5 gives 5. An unknown mode also leaves the caller's
// choice.
int ArenaFor(const std::string& gameMode, int forcedArenaId) {
    const auto mode = GlobalConfig::Instance()->GetGameMode(gameMode);
    if (!mode || mode->Game().force_arena_id == 0)
        return forcedArenaId;
    LogFile::MsgFormat("GameMode ({0}) forcing arena {1}", gameMode, mode->Game().force_arena_id);
    return mode->Game().force_arena_id;
}

void SetPolling(bool enabled) {
    if (IMatchmakingBackend* backend = IMatchmakingBackend::Current)
        backend->SetPollingEnabled(enabled);
}

} // namespace

MatchMaking& MatchMaking::Instance() {
    return EngineLocal<MatchMaking>();
}

// These two messages carry no search id to the handlers, so they are taken to be about whichever
// search is current.
MatchMaking::MatchMaking() {
    IMatchmakingBackend::OnMatchFound.Add(this, &MatchMaking::OnMatchFoundMessage);
    IMatchmakingBackend::OnMatchNotFound.Add(this, &MatchMaking::OnMatchNotFoundMessage);
}

// Defined here because the header only forward-declares the timed event, and its unique_ptr needs
// the full type to delete it.
MatchMaking::~MatchMaking() = default;

// A player without a deck sends an empty object, and one without a guild sends a default guild, so
// the keys are the same for everyone. JSON keys are strings, so card 12 at level 3 becomes "12":
// 3.
Json MatchMaking::SharedParticipantData(const StonefrayUser& forUser) {
    Json deck = Json::object();
    for (const auto& [cardId, level] : forUser.CurrentDeck().value_or(PublicUserProfile::CardLevels{}))
        deck[std::to_string(cardId)] = level;
    return {{"displayName", forUser.DisplayName},
            {"xp", forUser.CurrentPlayerXP},
            {"skillRating", forUser.SkillRating},
            {"guild", GuildData::PublicToGSData(forUser.Guild() ? *forUser.Guild() : GuildData{})},
            {"deck", deck},
            {"stats", forUser.Stats.ToData()},
            {"equips", PublicUserProfileEquipsSerialization::ToGSData(forUser.Equips())}};
}

void MatchMaking::FindMatch(int forcedArenaId, const std::string& gameMode, const Challenge& challenge,
                            MatchFound onMatchFound, MatchMakingFailure onFailure) {
    LogFile::Msg("Finding Match...");
    IMatchmakingBackend* backend = IMatchmakingBackend::Current;
    if (!backend) {
        Log::Warning("No backend to find a match through");
        return onFailure(ErrorCode::NetworkError);
    }
    const MatchData matchData{.m_gameMode = gameMode,
                              .m_challengeId = challenge.ChallengeId,
                              .m_challengeShortCode = challenge.ChallengeShortCode,
                              .m_forcedArenaId = ArenaFor(gameMode, forcedArenaId)};
    // Counting up before use makes the first id 1, so 0, the id of an emptied record, never
    // matches a reply.
    m_Search = {++m_SearchesBegun, std::move(onMatchFound), std::move(onFailure)};
    matchmaking().Submit(matchmaking::event_type::start, 0);
    m_matchMakingAnalytic =
        std::make_unique<timed_event_matchmaking>(Analytics::Service::BeginTimedEvent<timed_event_matchmaking>());

    backend->RequestConfig(
        gameMode, ResponseCallback(this, std::bind_front(&MatchMaking::OnConfigReply, this, m_Search.id, matchData)));
}

// Begins a search under a new id even when it continues one from FindMatch: if the config was
// asked for under id 1, the ticket goes out under id 2. A second reply for 1 would then be
// ignored.
void MatchMaking::FindMatchWithConfig(MatchData matchData, const MatchmakingConfig& config, MatchFound onMatchFound,
                                      MatchMakingFailure onFailure) {
    IMatchmakingBackend* backend = IMatchmakingBackend::Current;
    if (!backend) {
        Log::Warning("No backend to find a match through");
        return onFailure(ErrorCode::NetworkError);
    }
    m_Search = {++m_SearchesBegun, std::move(onMatchFound), std::move(onFailure), config};
    // The match comes back with this data, and its computer opponent and its rematch are made from the config.
    matchData.m_matchmakingConfig = config;
    backend->HandInTicket(config, SharedParticipantData(StonefrayUser::GetLocalUser()), matchData.ToGSData(),
                          ResponseCallback(this, std::bind_front(&MatchMaking::OnTicketReply, this, m_Search.id)));
}

// Before the config has arrived there is no ticket to withdraw, and emptying the record is enough:
// the late config reply no longer matches and hands in nothing.
void MatchMaking::CancelMatchMaking() {
    if (const std::optional<MatchmakingConfig> config = EndSearch().config; config && IMatchmakingBackend::Current)
        IMatchmakingBackend::Current->WithdrawTicket(*config);
}

void MatchMaking::OnConfigReply(int searchId, MatchData matchData, const BackendResponse& response) {
    if (searchId != m_Search.id)
        return LogFile::Msg("Got matchmakig config, but matchmaking was cancelled, abandoning now.");
    if (IMatchmakingBackend* backend = IMatchmakingBackend::Current;
        !backend || backend->CheckError(response, "GetMatchmakingConfig"))
        return EndSearch().onFailure(ErrorCode::NetworkError);
    const Json& scriptData = response.ScriptData();
    // A missing key is passed to the parser as null, so that it ends in the same check as a
    // malformed config.
    const auto found = scriptData.find("matchmakingConfig");
    auto config = MatchmakingConfig::FromGSData(found != scriptData.end() ? *found : Json());
    if (!config) {
        LogFile::Msg("failed to parse matchmakingConfig");
        return EndSearch().onFailure(ErrorCode::NetworkError);
    }
    // Only the two sides of a challenge can meet in this group.
    if (!matchData.m_challengeId.empty())
        config->match_group += "_" + matchData.m_challengeId;
    // The callbacks are copied into the parameters before the call replaces the record they come
    // from.
    FindMatchWithConfig(std::move(matchData), *config, m_Search.onMatchFound, m_Search.onFailure);
}

void MatchMaking::OnTicketReply(int searchId, const BackendResponse& response) {
    // The match may be found before this reply arrives. The search has then ended, and going on
    // would turn polling back on with nothing to wait for.
    if (searchId != m_Search.id)
        return;
    if (!response.HasErrors())
        return SetPolling(true);
    Log::Warning("Failed to request matchmaking");
    EndSearch().onFailure(ErrorCode::NetworkError);
}

void MatchMaking::OnMatchFoundMessage(const BackendMessage& message) {
    LogFile::Msg("OnMatchFoundMessage");
    // Taking the record out first lets a callback begin a new search without having it wiped
    // afterwards.
    const Search search = EndSearch();
    const auto match = std::make_shared<MatchInstance>(MatchDetails::Create(message.BaseData()));
    matchmaking().Submit(matchmaking::event_type::found_opponent, 0);
    // Empty when the search began directly with a config, since only FindMatch starts the timing.
    if (const auto timed = std::exchange(m_matchMakingAnalytic, nullptr))
        timed->Submit();
    if (IMatchmakingBackend* backend = IMatchmakingBackend::Current)
        backend->HandlePlayerUpdates(message.ScriptData());
    LogFile::MsgFormat(" MatchId: '{0}'", match->Details->m_matchId);

    // A match without a mode cannot be played, because its features are read through the mode, so
    // the caller gets a failure instead of the match.
    if (!match->GameMode) {
        LogFile::MsgFormat("The match has the unknown game mode '{0}'", match->Details->m_data.m_gameMode);
        search.onFailure(ErrorCode::NetworkError);
    } else if (search.onMatchFound) {
        LogFile::Msg("Trigger OnMatchFound callback");
        search.onMatchFound(match);
    }
}

void MatchMaking::OnMatchNotFoundMessage(const BackendMessage& message) {
    LogFile::Msg("OnMatchNotFoundMessage");
    matchmaking().Submit(matchmaking::event_type::not_found, 0);
    EndSearch().onFailure(ErrorCode::TimedOut);
}

// Hands the finished search to the caller and leaves an empty one with id 0 behind, which is what
// makes replies still on their way go unheeded.
MatchMaking::Search MatchMaking::EndSearch() {
    SetPolling(false);
    return std::exchange(m_Search, {});
}

} // namespace Stonefray
