#pragma once

#include "backend/core/Replies.h"
#include "data/constants/Match.h"
#include "net/IMatchBackend.h"

namespace Stonefray::BackendWrapper::Game {

using Stonefray::GameCompleteResponse;

/// Raised after the reporter's own callback.
inline thread_local Event<const GameCompleteResponse&> OnGameCompleteResponse;

/// A report that times out is sent again until the server has it, even after a restart.
void GameComplete(const MatchInstance& match, Callback<const GameCompleteResponse&> onComplete);
/// The same for a report that has been put together already.
void GameComplete(const std::string& matchId, Constants::Result result, const Json& playerState,
                  Callback<const GameCompleteResponse&> onComplete);
void UpdatePlayerGameState(const MatchInstance& match, Callback<> onComplete = {});
void SubmitReplay(const SerialisableState& simState);
/// Answers with none, and shows no error, if the replay cannot be had.
void GetReplay(const std::string& matchId, Callback<const SerialisableState*> onComplete);
/// Answers with the id of the player's running match, or an empty one.
void GetCurrentMatch(Callback<const std::string&> onComplete);

/// Ends a match that no device kept the turns of, without a result, and says so to the player. Replies false if the
/// server keeps the match, which then goes on from its first frame.
void VoidMatch(const std::string& matchId, Callback<bool> onComplete);
/// Whether the last login told of a match that the server ended without a result while this game was away. Asked once.
bool TakeVoidedMatchNotice();
/// Tells the player why their match ended without a result.
void ShowMatchVoided();

/// How the battle stands for the local player.
Json PlayerGameStateFromMatch(const MatchInstance& match);

void HandleCurrentMatchUpdated(const Json& section, PlayerUpdate& update);
void HandleVoidedMatch(const Json& section, PlayerUpdate& update);

} // namespace Stonefray::BackendWrapper::Game
