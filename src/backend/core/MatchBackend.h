/*
 * Lets battle code reach the backend through the IMatchBackend interface. Match calls go on to the
 * Game wrappers, while connection errors and restarts go to the shared Backend instance. The class
 * adds no state of its own, and callbacks are taken by value and moved on, so it keeps none of
 * them.
 */
#pragma once

#include "backend/core/Backend.h"
#include "backend/wrappers/Game.h"

namespace Stonefray {

/// The backend as a battle sees it.
class MatchBackend : public Object, public IMatchBackend {
public:
    void GameComplete(MatchInstance& match, Callback<const GameCompleteResponse&> onComplete) override {
        BackendWrapper::Game::GameComplete(match, std::move(onComplete));
    }
    void UpdatePlayerGameState(MatchInstance& match) override { BackendWrapper::Game::UpdatePlayerGameState(match); }
    void SubmitReplay(const SerialisableState& state) override { BackendWrapper::Game::SubmitReplay(state); }
    void GetCurrentMatch(Callback<const std::string&> onReply) override {
        BackendWrapper::Game::GetCurrentMatch(std::move(onReply));
    }
    void VoidMatch(const std::string& matchId, Callback<bool> onReply) override {
        BackendWrapper::Game::VoidMatch(matchId, std::move(onReply));
    }
    void ReportConnectionError(std::string_view requestType) override {
        Backend::Instance().OnError(nullptr, requestType);
    }
    void RestartApp() override { Backend::Instance().RestartApp(); }
};

} // namespace Stonefray
