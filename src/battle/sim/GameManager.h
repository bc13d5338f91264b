#pragma once

// The conductor owns a match from the creation of the battle scene until the player leaves it. It is given a
// `BattleSetup`, makes the players, drives the simulation from the engine's fixed step and decides when the game ends
// and who has won. It knows no views and no backend: they listen to its events, and whoever reports the result answers
// through the callback that comes with it.

#include "battle/sim/Simulation.h"
#include "battle/sim/features/IGameFeature.h"
#include "data/constants/Match.h"
#include "data/tables/GameMode.h"

#include <memory>
#include <optional>

namespace Stonefray {

struct BattleSetup;
class GameClock;
class LevelledCard;
class Player;
class Cue;
struct GameCompleteResponse;
struct MatchParticipant;

class GameManager : public Component {
public:
    enum class GameState { NONE, GAME_INTRO_SEQUENCE, GAME, GAME_OVER_SEQUENCE, GAME_OVER, EXITING };
    DESCRIBE_NESTED_ENUM(GameState, NONE, GAME_INTRO_SEQUENCE, GAME, GAME_OVER_SEQUENCE, GAME_OVER, EXITING);
    enum class UnitPlacedOnOccupiedCellBehaviour { SpawnWherePlaced, DenySpawn, JoinEndOfQueue };
    DESCRIBE_NESTED_ENUM(UnitPlacedOnOccupiedCellBehaviour, SpawnWherePlaced, DenySpawn, JoinEndOfQueue);

    /// Before every view: its Awake clears the shared events that theirs subscribe to, and its Start makes the
    /// players that theirs look for.
    static constexpr int ExecutionOrder = -100;

    /// The victim, the attacker and the amount of a wall hit.
    static inline thread_local Event<Player&, Player&, int> OnPlayerTakeDamage;
    static inline thread_local Event<Player&> OnPlayerAddedToGame;
    static inline thread_local int s_LocalPlayerIndex = 0;

    /// A battle has been made and is about to start: whoever shows or plays it follows it from here.
    static inline thread_local Event<GameManager&> OnBattleBegins;
    Event<GameState> OnGameStateChanged;
    /// Both players exist; their opening hands, or a saved state, are still to come.
    Event<> OnPlayersCreated;
    /// Both players exist and hold their opening hands and formations.
    Event<> OnPlayersReady;
    /// The battle is set up and stands ready to be shown.
    Event<> OnBattleReady;
    /// A match that the player has come back to could not be taken up: neither a device still in it nor this one's
    /// saved turns had any of it, so it would start again from its first frame.
    Event<> OnTurnsLost;
    /// The player has left the match, for the front end and the screen of this id, which may be empty.
    Event<std::string> OnLeaveBattle;
    // The next two are only for show, and are not raised while catching up.
    /// The wall cell's position in the world, and the amount.
    Event<Vector3, int> OnWallHit;
    /// Whether to add to a shake that is running, and the duration, or -1 for the usual.
    Event<bool, float> OnScreenShake;
    /// A block has gone: its card, its owner's index and the destroyer's (TeamComponent::Uninitialised for none). The
    /// blocks that still stand when the match is decided count as destroyed by the winner.
    Event<const LevelledCard&, int, int> OnBlockDestroyed;
    /// A spawn command has run or been discarded: the marker with this id goes after this many seconds.
    Event<int, float> OnRemoveDeployMarker;
    /// The local player's result is settled (a quit is a draw). A listener that reports it calls the callback with the
    /// answer; with no listener, the match is settled at once for nothing.
    Event<Constants::Result, const Callback<const Stonefray::GameCompleteResponse&>&> OnResultDecided;
    /// The match has ended, and this is its whole record: its players and their turns.
    Event<const SerialisableState&> OnReplayRecorded;

    /// The parent of everything that is spawned during the match.
    Ref<GameObject> m_DynamicObjectsRoot;
    Ref<GameObject> m_AoEDamageIndicatorTemplate;
    Ref<GameObject> m_EarnMana;
    /// The intro lasts until the simulation's clock reads this.
    Fixed64 GamePlayStartTime = 5;
    bool m_MakeUnitsQueue = true;
    UnitPlacedOnOccupiedCellBehaviour m_UnitPlacedOnOccupiedCellBehaviour =
        UnitPlacedOnOccupiedCellBehaviour::SpawnWherePlaced;
    bool m_BlocksMakeCellsOccupiedForUnitPlacement = false;
    /// False holds the simulation still.
    bool m_Simulate = true;
    /// From the setup: a computer opponent goes easy on a player who is new to the game.
    bool SoftComputer = false;

    // From the game mode. The rush and the tutorial change them.
    Fixed64 StartingMana, MaxMana;
    /// In truth, seconds per point of mana.
    Fixed64 ManaRegenPerSecond;
    Fixed64 BrickFormationRechargeTimeSeconds;
    Fixed64 ManaRechargeMultiplier = 1, BrickRechargeMultiplier = 1;
    int StartingPlayerHitPoints = 0;

    /// None until the result has been answered.
    std::unique_ptr<Stonefray::GameCompleteResponse> GameCompleteResponse;

    /// Both are none outside a battle.
    static Ref<GameManager> Instance();
    static Ref<Simulation> Sim();
    /// Both throw outside a battle.
    static Stonefray::GameMode& GameMode();
    static Stonefray::GameMode::Features& FeatureConfig() { return GameMode().features; }

    GameManager();
    ~GameManager() override;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;
    void Validate(Lint& lint) const override;

    /// None once the player has left.
    const BattleSetup* Setup() const { return m_setup.get(); }
    GameState CurrentGamestate() const { return m_gameState; }
    bool IsGamePlaying() const { return m_gameState == GameState::GAME; }
    bool IsGameOver() const;
    bool IsSimulationCatchingUp() const { return m_isSimulationCatchingUp; }
    std::uint32_t SharedRandomSeed() const;
    float SimTimeScale() const { return m_Simulate ? m_Simulation.TimeScale : 0; }
    /// Both are 0 in a scene without a clock.
    Fixed64 GameTime() const;
    Fixed64 GameTimeRemaining() const;
    /// The match's record so far: its turns, which replay it.
    SerialisableState CaptureState() const;

    Ref<Player> GetPlayerWithId(int playerIndex) const { return m_players.at(playerIndex); }
    /// -1 on a tie.
    int GetPlayerInLead() const;
    /// A tie is a loss for both.
    Constants::Result LocalPlayerResult() const;

    template <class T>
    T* GetFeature() const {
        for (IGameFeature* feature : m_features)
            if (T* match = dynamic_cast<T*>(feature))
                return match;
        return nullptr;
    }
    void AddFeature(IGameFeature& feature);

    /// A hit on the wall of the attacker's opponent. With a lane below 0 nothing is shown.
    void TakeDamage(int amountOfDamage, int attackingPlayer, int fromLane);
    void ScreenShake(bool stackDuration, float duration);
    void RemoveDeployMarker(int playerId, int markerId, float withDelaySeconds);

    void EndGame();
    /// Ends the match at once, lost by that side whatever its wall shows: the opponent of a person who has quit wins.
    void ForfeitBy(int playerIndex);
    /// The side that left the match and lost it so, if one did.
    std::optional<int> ForfeitedBy() const { return m_forfeitedBy; }
    /// Quitting: sends the record of the match so far, reports a draw, and leaves when it has been answered.
    void AbandonMatch();
    void ExitGame();
    void UI_ExitGame() { ExitGame(); }

private:
    bool CheckMatch() const;
    void ApplyGameMode();
    void CreatePlayer(const MatchParticipant& participant);
    /// False if neither a peer nor the saved state could give the match.
    bool ResumeSavedState();
    void SetGameState(GameState state);
    void OnSimulateFrame(const SimulationTick& tick);
    void UpdateGameState();
    void ShowWallHit(int amount, int attackingPlayer, int lane);
    void SendCompleteMatch(Constants::Result result, Callback<const Stonefray::GameCompleteResponse&> onComplete);
    Routine GameOverSequence();
    Routine TearDownLosingSide();
    void OnConnectionLost();

    Ref<Cue> LoseHeartSound, BreakOpponentHeartSound;

    Simulation m_Simulation;
    GameState m_gameState = GameState::NONE;
    /// Held apart, so that the many readers of the conductor need not see the setup and the decks in it.
    std::unique_ptr<BattleSetup> m_setup;
    /// The side that has lost by leaving, if any.
    std::optional<int> m_forfeitedBy;
    /// Outlasts the setup, since views go on reading it while the scene is left.
    std::shared_ptr<Stonefray::GameMode> m_gameMode;
    std::vector<Ref<IGameFeature>> m_features;
    std::array<Ref<Player>, Simulation::MaxPeers> m_players;
    Ref<GameClock> m_gameClock;
    bool m_isSimulationCatchingUp = false;

    friend class Battle;

    DESCRIBE(GameManager, Component, m_DynamicObjectsRoot, m_AoEDamageIndicatorTemplate, m_EarnMana, GamePlayStartTime,
             m_MakeUnitsQueue, m_UnitPlacedOnOccupiedCellBehaviour, m_BlocksMakeCellsOccupiedForUnitPlacement,
             LoseHeartSound, BreakOpponentHeartSound, UI_ExitGame);
};

} // namespace Stonefray
