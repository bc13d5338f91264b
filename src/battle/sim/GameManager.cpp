/*
 * Takes a match from its setup to the moment when a wall falls. Awake takes the setup, applies the
 * mode and readies the features; Start makes the players and takes up earlier turns; FixedUpdate
 * then feeds time to the simulation, which calls OnSimulateFrame back for its frames. m_setup
 * doubles as the sign of a live match: it is empty after a refused setup and once the player has
 * left, and the engine callbacks that need it return early then.
 */
#include "battle/sim/GameManager.h"

#include "battle/ai/PlayerAI.h"
#include "battle/sim/Battle.h"
#include "battle/sim/BattleSetup.h"
#include "battle/sim/GameCompleteResponse.h"
#include "battle/sim/GameManagerInitialiser.h"
#include "battle/sim/Player.h"
#include "battle/sim/board/GameBoard.h"
#include "battle/sim/commands/SpawnCommands.h"
#include "battle/sim/features/GameClock.h"
#include "battle/sim/look/Cue.h"
#include "battle/sim/turns/SerialisableState.h"
#include "battle/units/blocks/BlockControl.h"
#include "data/AI_Persona.h"
#include "data/GlobalConfig.h"
#include "data/cards/CardDetails.h"
#include "data/profile/PublicUserProfile.h"
#include "data/tables/AIPersonaTable.h"
#include "engine/core/Lint.h"
#include "engine/core/Scenes.h"
#include "foundation/LogFile.h"
#include "foundation/ReleaseAssert.h"

namespace Stonefray {
namespace {

// An id without a row, or a row that does not load, gives the configured default persona instead
// of an error.
AI_Persona LoadPersona(int personaId) {
    const Ref<GlobalConfig> config = GlobalConfig::Instance();
    const PersonaRow* row = config->GetAIPersona(personaId);
    AI_Persona persona;
    return row && persona.LoadFromTable(*row) ? persona : *config->m_DefaultAIPersona;
}

} // namespace

GameManager::GameManager() = default;
GameManager::~GameManager() = default;

Ref<GameManager> GameManager::Instance() {
    return Battle::Current().Conductor();
}

Ref<Simulation> GameManager::Sim() {
    return Battle::Current().Sim();
}

Stonefray::GameMode& GameManager::GameMode() {
    const Ref<GameManager> game = Instance();
    // Also empty in a battle whose setup was refused, since Awake returns before ApplyGameMode.
    if (!game->m_gameMode)
        throw std::logic_error("The battle has no game mode");
    return *game->m_gameMode;
}

void GameManager::Awake() {
    Battle::Current().Join(*this);
    // Cleared before OnBattleBegins is raised, so that whatever its listeners subscribe to these
    // two is kept.
    OnPlayerTakeDamage.Clear();
    OnPlayerAddedToGame.Clear();
    // The flag silences wall hits and shakes for frames that are run only to catch up.
    m_Simulation.OnSimulationCatchup.Add(this, [this](bool catchingUp) { m_isSimulationCatchingUp = catchingUp; });
    m_Simulation.OnSimulateFrame.Add(this, &GameManager::OnSimulateFrame);
    IRelayLink::OnConnectionLost.Add(this, &GameManager::OnConnectionLost);
    OnBattleBegins(*this);
    Battle::Current().ForgetPlayers();

    m_setup = std::make_unique<BattleSetup>(GameManagerInitialiser::Take());
    if (m_setup->LocalPlayer.IsDeveloper)
        LogFile::Msg("Enter Game with Developer Flag set.");
    if (!CheckMatch()) {
        // Without a setup, Start and FixedUpdate do nothing, so a refused battle stays still
        // instead of failing later on a missing player.
        m_setup.reset();
        return;
    }
    // Has to precede the reading of the rules below, since GameMode() throws until the mode is
    // set.
    ApplyGameMode();
    SoftComputer = m_setup->SoftComputer;
    BlockControl::Instance()->LoadConfig();

    // All are listed before any is initialised, since they look each other up.
    const std::vector<IGameFeature*> features = Scenes::FindAll<IGameFeature>();
    m_features.assign(features.begin(), features.end());
    // Found before any Init, so that a feature which asks for GameTime() there is not given the 0
    // of a scene without a clock.
    m_gameClock = GetFeature<GameClock>();
    for (IGameFeature* feature : features)
        Guarded([&] { feature->Init(m_Simulation); });
    m_Simulation.Init(m_setup->MatchId, SharedRandomSeed());
    // The whole match is kept, turn by turn: the longest that the mode allows, with a minute for its opening and
    // closing, should not have to grow the record while it is played.
    constexpr int OpeningAndClosingSeconds = 60;
    // With a game_time of 180 and a sudden death limit of 60, this reserves 180 + 60 + 60 = 300
    // seconds, or 240 when overtime is off.
    const GameModeSections::Game& rules = GameMode().Game();
    m_Simulation.ReserveTurns(rules.game_time + (rules.enable_overtime ? rules.sudden_death_time_limit : 0) +
                              OpeningAndClosingSeconds);
}

void GameManager::Start() {
    if (!m_setup)
        return;
    LogFile::Msg("Start GameManager");
    for (const MatchParticipant& participant : m_setup->Participants)
        CreatePlayer(participant);
    OnPlayersCreated();
    // Comes after both players exist and before OnPlayersReady, whose listeners expect the hands
    // to be there.
    const bool resumed = ResumeSavedState();
    if (m_setup->Rejoined)
        m_Simulation.TakeBackOwnTurns();

    OnPlayersReady();
    OnBattleReady();
    // The setup is tested again because a listener of the events above may have left the match,
    // which empties it.
    if (m_setup && m_setup->Rejoined && !resumed) {
        LogFile::MsgFormat("Nothing kept the turns of match {0}", m_setup->MatchId);
        OnTurnsLost();
    }
}

void GameManager::FixedUpdate() {
    if (!m_setup)
        return;
    // Only a live match against a person depends on the relay; one against the computer, a replay
    // or a check of a record runs without it.
    const bool needsRelay =
        !Player::GetRemotePlayer()->m_IsAI && !m_Simulation.PlayingReplay && !m_Simulation.CheckingRecord;
    // While the relay is away there is no tick, so the match stands still, and commands given
    // meanwhile are dropped instead of piling up. Otherwise the simulation ticks even with
    // m_Simulate off until it has established sync.
    if (needsRelay && !(IRelayLink::Current && IRelayLink::Current->IsConnectedToServer()))
        m_Simulation.DiscardPendingUserCommands();
    else
        m_Simulation.Tick(m_Simulate || !m_Simulation.HasEstablishedSync(),
                          Time::FixedDelta * GlobalConfig::Debug::SimulationTimeScale());
}

void GameManager::OnApplicationPause(bool paused) {
    LogFile::MsgFormat("GameManager.OnApplicationPaused({0})", paused);
    // Kept in case the process does not survive the pause. ResumeSavedState takes the file up
    // again if its match id is the same; the intro and the ending are not saved here.
    if (m_setup && paused && IsGamePlaying() && !m_setup->MatchId.empty())
        Simulation::SaveState(CaptureState(), Simulation::SimulationStateFileName());
}

void GameManager::OnDestroy() {
    m_Simulation.Destroy();
    Battle::Current().ForgetPlayers();
    // The modifiers that ApplyGameMode set belong to CardDetails as a whole, and would otherwise
    // carry over into whatever reads cards after this match.
    CardDetails::SetMatchModifiers(std::nullopt);
}

void GameManager::Validate(Lint& lint) const {
    // UpdateGameState enters the intro only in a frame whose clock is below this time, and play
    // only from the intro. At 10 frames a second the limit is 0.1, so 0.05 is reported and 5 is
    // not.
    if (GamePlayStartTime <= Fixed64::One / Simulation::SimulationRateHtz)
        lint.Error(*this, "GamePlayStartTime must lie beyond the first frame, or play never begins");
}

bool GameManager::IsGameOver() const {
    return m_gameState == GameState::GAME_OVER && !GlobalConfig::Debug::DisableEndGame();
}

// The simulation and both players are given this same number. It reads 0 once the setup is gone.
std::uint32_t GameManager::SharedRandomSeed() const {
    return m_setup ? m_setup->RandomSeed : 0;
}

Fixed64 GameManager::GameTime() const {
    return m_gameClock ? m_gameClock->GameTime() : 0;
}

Fixed64 GameManager::GameTimeRemaining() const {
    return m_gameClock ? m_gameClock->GameTimeRemaining() : 0;
}

SerialisableState GameManager::CaptureState() const {
    return m_Simulation.CaptureState(m_setup ? m_setup->ArenaId : 0);
}

// Listed before its Init, so GetFeature finds it from there on. One added during another's
// SimUpdate is still updated in that same frame, because the loop reads the list's size afresh.
void GameManager::AddFeature(IGameFeature& feature) {
    m_features.emplace_back(&feature);
    feature.Init(m_Simulation);
}

void GameManager::TakeDamage(int amountOfDamage, int attackingPlayer, int fromLane) {
    if (!IsGamePlaying())
        return;
    // With the end of the game disabled no hit points are lost, yet the hit is still shown below.
    if (!GlobalConfig::Debug::DisableEndGame()) {
        Player& attacker = *GetPlayerWithId(attackingPlayer);
        // The sides are 0 and 1, so attacker 0 hits player 1 and attacker 1 hits player 0.
        Player& victim = *GetPlayerWithId(1 - attackingPlayer);
        attacker.ScoreDamage(amountOfDamage);
        victim.TakeDamage(amountOfDamage);
        // Raised after both sides have been changed, so listeners read the new hit points.
        OnPlayerTakeDamage(victim, attacker, amountOfDamage);
    }
    // Only the show is left out while catching up; the damage itself must count, or the frames run
    // again would end in another state.
    if (fromLane >= 0 && !m_isSimulationCatchingUp)
        Guarded([&] { ShowWallHit(amountOfDamage, attackingPlayer, fromLane); });
}

void GameManager::ScreenShake(bool stackDuration, float duration) {
    if (!m_isSimulationCatchingUp)
        OnScreenShake(stackDuration, duration);
}

void GameManager::RemoveDeployMarker(int playerId, int markerId, float withDelaySeconds) {
    // Each device numbers its own markers, so the opponent's commands must not remove ours.
    const bool isOurs = playerId == s_LocalPlayerIndex || GlobalConfig::Debug::AllowPlacingEnemyUnits() ||
                        GlobalConfig::Debug::AllowPlacingEnemyBlocks();
    if (markerId != UserCommandSpawn::NoMarker && isOurs)
        Guarded([&] { OnRemoveDeployMarker(markerId, withDelaySeconds); });
}

// ApplyGameMode reads the game and bricks sections without testing them, so both are required
// here. The sides are checked only if the mode passes.
bool GameManager::CheckMatch() const {
    const auto require = [](bool condition, std::string_view message) {
        ReleaseAssert::Assert(condition, message);
        return condition;
    };
    const std::shared_ptr<Stonefray::GameMode>& mode = m_setup->GameMode;
    return require(mode && mode->features.game && mode->features.bricks,
                   "Trying to start game without a playable game mode") &&
           require(m_setup->HasBothSides(), "Trying to start game without the local player and one opponent");
}

void GameManager::ApplyGameMode() {
    m_gameMode = m_setup->GameMode;
    const GameModeSections::Game& rules = m_gameMode->Game();
    // Copied into fields, so that changes made during the match leave the shared mode as it was.
    StartingMana = rules.starting_mana;
    MaxMana = rules.max_mana;
    ManaRegenPerSecond = rules.mana_regen_rate;
    StartingPlayerHitPoints = rules.hearts_start;
    BrickFormationRechargeTimeSeconds = m_gameMode->Bricks().charge_time;
    CardDetails::SetMatchModifiers(m_gameMode->features.units);
}

void GameManager::CreatePlayer(const MatchParticipant& participant) {
    const bool local = participant.PlayerIndex() == m_setup->LocalPlayerIndex;
    const std::optional<int> personaId = participant.AIPersonaId();
    const std::string name = Format("Player [{0}]", local ? "Local" : "Remote");
    LogFile::MsgFormat("CreatePlayer(peer:{0}, name:{1}, local:{2}, bot:{3}, spec:{4})", participant.m_PeerId, name,
                       local, personaId.has_value(), false);

    Player& player = *GameObject::Create("Player " + name, &Owner())->AddComponent<Player>();
    player.Init(participant, participant.m_Profile->CreateDeck(), local, SharedRandomSeed());
    player.m_IsAI = personaId.has_value();
    m_Simulation.SetPlayerFlags(player.PlayerIndex(), player.m_IsAI, false);
    m_players[player.PlayerIndex()] = &player;
    if (local)
        s_LocalPlayerIndex = player.PlayerIndex();
    if (personaId) {
        // The AI has to be made before it can be given a persona.
        player.MakeAI();
        player.AI()->SetPersona(LoadPersona(*personaId));
    }
    // Comes last, so listeners find the player with its deck, its persona and its place in
    // m_players.
    OnPlayerAddedToGame(player);
}

bool GameManager::ResumeSavedState() {
    // A check plays the whole record that it is given, from the first turn: this machine keeps nothing of that match.
    if (m_setup->FromRecord)
        return false;
    // A peer who is still there has all the turns, and newer ones.
    if (const int peers = IRelayLink::Current ? IRelayLink::Current->ActivePeerCount() : 0; peers > 0) {
        LogFile::MsgFormat("Not loading state from disk, have {0} active peers.", peers);
        // Nothing has been loaded, but the turns will come from the peer, and true keeps Start
        // from reporting them as lost.
        return true;
    }
    const std::optional<SerialisableState> saved = Simulation::LoadState(Simulation::SimulationStateFileName());
    // The id is compared before the turns are handed over, so those of a match with another id
    // never reach the simulation.
    if (!saved || saved->matchId != m_setup->MatchId || !m_Simulation.ResumeState(*saved))
        return false;
    LogFile::MsgFormat("Resume Simulation state from disk. MatchId: {0}", saved->matchId);
    return true;
}

void GameManager::SetGameState(GameState state) {
    // The new state is stored before the event, so listeners already read it; setting the current
    // state again raises nothing.
    if (std::exchange(m_gameState, state) == state)
        return;
    LogFile::MsgFormat("GameManager change to {0}", EnumName(state));
    Guarded([&] { OnGameStateChanged(state); });
}

void GameManager::OnSimulateFrame(const SimulationTick& tick) {
    // Runs before the features, so in the frame where play begins they already see GAME. A wall
    // that a feature brings down is noticed here in the next frame.
    UpdateGameState();
    // By index, since a feature may add another.
    for (size_t i = 0; i < m_features.size(); ++i)
        if (IGameFeature* feature = m_features[i])
            feature->SimUpdate(tick);
}

void GameManager::UpdateGameState() {
    // With a start time of 5, clocks below 5 belong to the intro and the first frame at 5 or later
    // begins play. Each step needs the state before it, so a match that is ending cannot fall back
    // into play.
    if (m_Simulation.SimClock() < GamePlayStartTime && m_gameState == GameState::NONE)
        SetGameState(GameState::GAME_INTRO_SEQUENCE);
    if (m_Simulation.SimClock() >= GamePlayStartTime && m_gameState == GameState::GAME_INTRO_SEQUENCE)
        SetGameState(GameState::GAME);
    // One fallen wall is enough. Two that stand at 0 in the same frame make a tie, for which
    // GetPlayerInLead gives -1.
    const bool wallIsDown = m_players[0]->HitPoints <= 0 || m_players[1]->HitPoints <= 0;
    if (IsGamePlaying() && wallIsDown && !GlobalConfig::Debug::DisableEndGame())
        EndGame();
}

void GameManager::ShowWallHit(int amount, int attackingPlayer, int lane) {
    ScreenShake(true, -1);
    PlayCue(attackingPlayer == s_LocalPlayerIndex ? BreakOpponentHeartSound : LoseHeartSound);
    GameBoard& board = *GameBoard::Instance();
    // Player 0 attacks towards the last row and player 1 towards row 0: on a board of 10 rows the
    // walls hit are rows 9 and 0. A lane without a cell still shakes and sounds, but raises no
    // OnWallHit.
    if (const BoardCell* wall = board.GetCell(lane, attackingPlayer == 0 ? board.TotalRows() - 1 : 0))
        OnWallHit(wall->Owner().Position(), amount);
}

} // namespace Stonefray
