#pragma once

#include "battle/sim/GameManager.h"
#include "data/profile/CardLevels.h"

namespace Stonefray {

class Engine;
struct MatchDetails;

struct MatchSetup {
    enum class Opponent {
        /// Does nothing and is never waited for. Commands may be added in its name.
        Idle,
        Computer,
        /// A person on another device: whoever asks for this provides IRelayLink::Current.
        Remote
    };

    /// The default deck at level 1.
    static CardLevels StarterDeck();

    /// Its first eight hexadecimal digits are the seed.
    std::string matchId = "5a1b2c3d00000001";
    std::string gameMode = "arena";
    Opponent opponent = Opponent::Idle;
    int personaId = 8000;
    int localPlayerIndex = 0;
    /// The front end's screen to show when the player leaves.
    std::string returnToScreenId;
    /// By player index. The computer makes its own.
    std::array<CardLevels, 2> decks{StarterDeck(), StarterDeck()};
    /// The people's rating as the match gives it, which decides whether the computer goes easy on them.
    float skillRating = 0;
};

/// The real battle scene without login, matchmaking or a picture, for tests, the soak and the benchmarks.
class HeadlessMatch : public Object, public IRelayLink {
public:
    /// Loads the scene in place of any other. The players then exist, and no frame has run.
    HeadlessMatch(Engine& engine, const MatchSetup& setup);
    /// The match as matchmaking delivered it, played by the participant `localPlayerId` with that deck.
    HeadlessMatch(Engine& engine, std::shared_ptr<MatchDetails> details, const std::string& localPlayerId,
                  const CardLevels& deck);

    /// Runs exactly that many frames. Throws if the simulation stands still.
    void RunFrames(int count);
    /// Steps in long strides, which is much faster. Throws if the state is not reached within that much engine time.
    void RunUntil(GameManager::GameState state, float maxSeconds = 900);

    // The idle opponent's connection, which leads nowhere.
    bool IsConnectedToServer() const override { return true; }
    int ActivePeerCount() const override { return 0; }
    void SendPeerUpdate(const PeerUpdate& update, int toPeerId) override {}
    void CloseConnections(std::string_view reason) override {}

private:
    void Start(std::shared_ptr<MatchDetails> details, const std::string& localPlayerId, const CardLevels& deck,
               const std::string& returnToScreenId);

    Engine& m_Engine;
};

} // namespace Stonefray
