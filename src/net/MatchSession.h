#pragma once

// A match from matchmaking meets the battle here. The battle is given only a plain setup; the session keeps the
// match itself, follows the conductor's events, and tells the backend what the battle has decided.

#include "data/constants/Match.h"
#include "engine/core/GameObject.h"

namespace Stonefray {

class GameManager;
class MatchInstance;
class StonefrayUser;
struct BattleSetup;
struct GameCompleteResponse;
struct LocalPlayerDetails;
struct SerialisableState;

class MatchSession : public Component {
public:
    /// Sends the match into the next battle scene, in place of any earlier one.
    static MatchSession& Carry(std::shared_ptr<MatchInstance> match);
    /// The match of the battle that is running; none once the player has left it, and for a battle that was started
    /// without matchmaking.
    static std::shared_ptr<MatchInstance> CurrentMatch();
    /// What a battle is told of the local player, as the profile holds it when the battle is set up.
    static LocalPlayerDetails LocalPlayerOf(const StonefrayUser& user);
    /// A battle scene opened without matchmaking plays the local player against the default computer.
    static BattleSetup SetupWhenAlone();

    void Awake() override;
    void OnApplicationPause(bool paused) override;

private:
    void Follow(GameManager& game);
    void OnResultDecided(Constants::Result result, const Callback<const GameCompleteResponse&>& settle);
    void OnReplayRecorded(const SerialisableState& replay);
    void OnLeaveBattle();
    void OnConnectionLost();
    void OnTurnsLost();
    void OnLoginComplete();
    void OnOpponentQuit(const std::string& matchId);

    std::shared_ptr<MatchInstance> m_Match;
    Ref<GameManager> m_Game;

    DESCRIBE(MatchSession, Component);
};

} // namespace Stonefray
