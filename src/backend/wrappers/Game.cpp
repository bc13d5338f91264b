/*
 * Sends the end of a match, replays and the voiding of a match to the backend, and takes in what
 * the server says about matches. A match report goes out with a limited wait first and a second
 * time as durable if that times out; a good reply is turned into rewards, experience and ratings
 * for the caller and then for the listeners of the event. A match voided by request is announced
 * at once, after the caller has been told. One that the server ended by itself sets a flag at
 * login, which stays until it is asked for.
 */
#include "backend/wrappers/Game.h"

#include "backend/core/GameRequest.h"
#include "backend/core/PlayerUpdate.h"
#include "battle/sim/GameCompleteResponse.h"
#include "battle/sim/MatchDetails.h"
#include "battle/sim/turns/SerialisableState.h"
#include "data/constants/Match.h"
#include "data/profile/StonefrayUser.h"
#include "foundation/LogFile.h"
#include "foundation/Utils.h"
#include "platform/backend/BackendConnection.h"
#include "ui/screens/LoadingScreen.h"
#include "ui/screens/ScreenRegistry.h"
#include "ui/screens/StandardPopups.h"

namespace Stonefray::BackendWrapper::Game {

using namespace BackendData;

namespace {

// Set by HandleVoidedMatch and cleared by TakeVoidedMatchNotice. It belongs to the thread, so both
// must run on the same one.
thread_local bool s_VoidedWhileAway = false;

/// Under the loading screen that takes the player to the hub, the message could not be read.
Routine ShowMatchVoidedOnceLoaded() {
    // Checked anew until no loading screen exists or the one there no longer covers; if there is
    // none to begin with, the wait has nothing to hold it.
    co_await Until([] {
        const LoadingScreen* loading = LoadingScreen::Existing();
        return !loading || !loading->Covers();
    });
    // Looked up after the wait, not before it, as the screens may have changed meanwhile. Without
    // such a popup the message is dropped.
    if (auto* popup = ScreenRegistry::Instance()->GetScreen<ErrorMessagePopupController>())
        popup->Show("TEXT_MATCH_VOIDED");
}

GameCompleteResponse ReadResult(const Json& scriptData, PlayerRewardUpdate reward) {
    GameCompleteResponse result{.Reward = std::move(reward)};
    // Sources that gave nothing, or whose amount is no number, are left out: {"win": 50, "bonus":
    // 0} yields a single entry, win with 50.
    for (const auto& [source, amount] : ObjectAt(scriptData, "xp").items())
        if (const int xp = As<int>(amount).value_or(0); xp > 0) {
            result.PlayerXPRewards.Set(source, xp);
            Log::Info("{}....+{}", source, xp);
        }
    // Unlike the experience, a rating that cannot be read is kept, as 0, so every player named in
    // the reply has an entry.
    for (const auto& [playerId, rating] : ObjectAt(scriptData, "endSkillRating").items())
        result.NewPlayerSkillRating.Set(playerId, As<int>(rating).value_or(0));
    return result;
}

/// The very same report: by now the battle may be gone.
void SendAgainDurably(GameRequest report, const std::string& matchId) {
    // The reply is merely logged. The caller's onComplete and OnGameCompleteResponse are not run
    // from here, so rewards from this second sending do not reach them this way.
    LogFile::MsgFormat("Timed out sending GameComplete - Sending again as durable (match id: {0})", matchId);
    report.Durable().Send([matchId](const BackendResponse& response) {
        LogFile::MsgFormat(" durable GameComplete response: Error:{0}, MatchId:{1}", response.HasErrors(), matchId);
    });
}

} // namespace

void GameComplete(const std::string& matchId, Constants::Result result, const Json& playerState,
                  Callback<const GameCompleteResponse&> onComplete) {
    LogFile::MsgFormat("Send GameComplete (available: {0})", BackendConnection::Instance().IsAvailable());
    // Kept whole for a possible second sending: Limited is applied to a copy, and the reply
    // handler holds its own copy of the report and the id, so neither depends on the caller's
    // objects.
    const GameRequest report("GameComplete", {{"MatchId", matchId}, {"Result", result}, {"PlayerState", playerState}});
    GameRequest(report).Limited().Send([=](const BackendResponse& response) {
        Backend& backend = Backend::Instance();
        // Stands before the error check, whose early return could otherwise skip the second
        // sending.
        if (response.IsTimeout())
            SendAgainDurably(report, matchId);
        if (backend.CheckError(response, "GameComplete"))
            return;
        const Json& scriptData = response.ScriptData();
        if (!scriptData.is_object()) {
            LogFile::Msg("No scriptData in response");
            return backend.OnError(&response, "gameCompelte");
        }
        // The updates in the reply go through HandlePlayerUpdates before the result is read, so
        // the profile has been dealt with by the time onComplete and the event run.
        const GameCompleteResponse granted = ReadResult(scriptData, backend.HandlePlayerUpdates(scriptData, false));
        onComplete(granted);
        OnGameCompleteResponse(granted);
    });
}

void SubmitReplay(const SerialisableState& simState) {
    GameRequest("SubmitReplay", {{"Data", Utils::GSUtils::ToGSData(simState)}}).Log("Send SubmitReplay").Send();
}

void GetReplay(const std::string& matchId, Callback<const SerialisableState*> onComplete) {
    GameRequest("GetReplay", {{"MatchId", matchId}}).Log("Send GetReplay").Send([=](const BackendResponse& response) {
        // The state lies two levels down, under the same key twice.
        const auto replay = As<SerialisableState>(At(At(response.ScriptData(), "replay"), "replay"));
        // The pointer is to a local of this handler, so a receiver that needs the replay after its
        // callback returns must copy it. An error yields null even if a state could be read.
        onComplete(replay && !response.HasErrors() ? &*replay : nullptr);
    });
}

void GetCurrentMatch(Callback<const std::string&> onComplete) {
    GameRequest("GetCurrentMatch").Log("Send GetCurrentMatch").Check([=](const BackendResponse& response) {
        onComplete(ValueAt<std::string>(response.ScriptData(), "matchId"));
    });
}

void HandleCurrentMatchUpdated(const Json& section, PlayerUpdate& update) {
    update.User.OnCurrentMatchUpdated(MatchDetails::Create(section));
}

void VoidMatch(const std::string& matchId, Callback<bool> onComplete) {
    GameRequest("VoidMatch", {{"MatchId", matchId}})
        .Log("Send VoidMatch")
        .Apply([=](const Json& scriptData, const PlayerRewardUpdate&) {
            const bool voided = ValueAt<bool>(scriptData, "voided");
            LogFile::MsgFormat(voided ? "Match {0} ends without a result" : "Match {0} goes on from its first frame",
                               matchId);
            // First, so that the way to the hub has begun and the message waits for it.
            onComplete(voided);
            if (voided)
                ShowMatchVoided();
        });
}

bool TakeVoidedMatchNotice() {
    return std::exchange(s_VoidedWhileAway, false);
}

void ShowMatchVoided() {
    // The registry runs the routine, so this returns at once and the popup may come much later.
    ScreenRegistry::Instance()->StartRoutine(ShowMatchVoidedOnceLoaded());
}

void HandleVoidedMatch(const Json& section, PlayerUpdate&) {
    LogFile::MsgFormat("Match {0} was ended without a result", ValueAt<std::string>(section, "matchId"));
    // No popup from here: the notice waits for whoever calls TakeVoidedMatchNotice. Several such
    // sections before that call still make one notice.
    s_VoidedWhileAway = true;
}

} // namespace Stonefray::BackendWrapper::Game
