/*
 * Connects events of the match and the relay to notices, overlays and buttons in the scene.
 * GameHUD subscribes in Awake and keeps two flags that its handlers share: whether our own link is
 * in trouble, and whether the opponent has been blamed for a silence. The first stops a blame that
 * would be wrong, the second lets one be withdrawn. A quit is confirmed in AbandonMatch, and
 * GameHUD asks that component about it when the battle is left. The remaining components work
 * alone, either polling the game in Update or listening to the relay.
 */
#include "battle/view/hud/GameHUD.h"

#include "battle/sim/GameManager.h"
#include "battle/sim/Player.h"
#include "battle/sim/turns/IRelayLink.h"
#include "data/constants/Scenes.h"
#include "engine/animation/Tweens.h"
#include "engine/core/Lint.h"
#include "engine/core/Resources.h"
#include "engine/render/Desktop.h"
#include "engine/render/Sprite.h"
#include "foundation/LogFile.h"
#include "foundation/SceneObjects.h"
#include "foundation/Translation.h"
#include "ui/binding/PlayerProfileDataSource.h"
#include "ui/screens/LoadingScreen.h"
#include "ui/screens/ScreenRegistry.h"
#include "ui/screens/StandardPopups.h"
#include "ui/screens/ToastManager.h"

namespace Stonefray {

namespace {

constexpr char QuitNoticeTerm[] = "TOAST_MATCH_QUIT";

// Accepts null, so a scene may leave a reference empty. The state is compared first, which lets
// callers such as DesyncIndicator::Update call this repeatedly without activating an object again.
void Switch(GameObject* object, bool active) {
    if (object && object->ActiveSelf() != active)
        object->SetActive(active);
}

void RestartTweens(GameObject* object) {
    if (object)
        Tweens::Restart(*object);
}

/// When the relay has gone quiet with us too, the opponent's silence tells nothing of them: it is our own
/// connection that has gone, and the relay, which still seats them, has not said that they left.
bool IsOwnLinkInDoubt() {
    // With no link at all the answer is false, so a timeout can then still be laid to the
    // opponent.
    const Ref<IRelayLink> link = IRelayLink::Current;
    return link && link->IsServerSilent();
}

} // namespace

void GameHUD::Awake() {
    Desktop::KeepScreenAwake(true);
    if (const Ref<Simulation> sim = GameManager::Sim()) {
        // Removing before adding keeps a single subscription if this handler is already attached;
        // otherwise one timeout could be handled twice.
        sim->OnPeerConnectionTimeout.Remove(this, &GameHUD::OnPeerConnectionTimeOut);
        sim->OnPeerConnectionTimeout.Add(this, &GameHUD::OnPeerConnectionTimeOut);
    }
    if (const Ref<GameManager> game = GameManager::Instance()) {
        game->OnPlayersCreated.Add(this, &GameHUD::OnPlayersCreated);
        game->OnBattleReady.Add(this, &GameHUD::OnBattleReady);
        game->OnLeaveBattle.Add(this, &GameHUD::OnLeaveBattle);
        game->OnGameStateChanged.Add(this, &GameHUD::OnGameStateChanged);
    }
    // These events belong to the class rather than to one connection, so they can outlive this
    // HUD, and OnDestroy has to remove both handlers.
    IRelayLink::OnServerConnectionStatusChanged.Remove(this, &GameHUD::OnServerConnectionStatusChanged);
    IRelayLink::OnServerConnectionStatusChanged.Add(this, &GameHUD::OnServerConnectionStatusChanged);
    IRelayLink::OnConnectionLost.Remove(this, &GameHUD::OnConnectionLost);
    IRelayLink::OnConnectionLost.Add(this, &GameHUD::OnConnectionLost);

    // Both notices start hidden, whatever state the scene gives them, until
    // OnPeerConnectionTimeOut shows one.
    DeactivateSceneObject(m_OpponentLeftGameComponent.Get());
    DeactivateSceneObject(m_OpponentRejoinedGameComponent.Get());

    const auto& game = GameManager::FeatureConfig().game;
    // If the configuration has no game section, both conditions are false and both buttons are
    // hidden.
    Switch(QuitButton.Get(), game && game->enable_quit);
    Switch(TauntButton.Get(), game && game->enable_taunt);

    if (LoadingScreen* loading = LoadingScreen::Instance())
        loading->SetLoadingStateText("TEXT_LOADING_WAIT_OPPONENT");
}

void GameHUD::OnDestroy() {
    Desktop::KeepScreenAwake(false);
    if (const Ref<Simulation> sim = GameManager::Sim())
        sim->OnPeerConnectionTimeout.Remove(this, &GameHUD::OnPeerConnectionTimeOut);
    IRelayLink::OnServerConnectionStatusChanged.Remove(this, &GameHUD::OnServerConnectionStatusChanged);
    IRelayLink::OnConnectionLost.Remove(this, &GameHUD::OnConnectionLost);
}

void GameHUD::OnGameStateChanged(GameManager::GameState state) {
    if (state == GameManager::GameState::GAME_OVER_SEQUENCE)
        OnGameOver();
}

void GameHUD::OnPlayersCreated() {
    // The remote player is used without a null check, so this handler depends on the event being
    // raised after that player exists.
    OpponentPlayerProfileDataSource::Instance().Bind(Player::GetRemotePlayer()->Profile());
}

void GameHUD::OnBattleReady() {
    if (LoadingScreen* loadingScreen = LoadingScreen::Existing())
        loadingScreen->Dismiss();
}

void GameHUD::OnLeaveBattle(const std::string& returnToScreenId) {
    // The hub would otherwise say nothing of the match that was given up; the notice waits for the loading screen.
    const AbandonMatch* quit = GetComponent<AbandonMatch>();
    // A confirmed quit is not enough for the notice: the mode must allow quits as well. HasQuit
    // stays false when a match ends in another way, so an ordinary return to the front end adds no
    // toast.
    const auto& game = GameManager::FeatureConfig().game;
    if (quit && quit->HasQuit() && game && game->enable_quit)
        if (ToastManager::Toast* notice =
                ToastManager::Instance()->AddToastWithAvatar(GetTranslation(QuitNoticeTerm), 0, 0)) {
            notice->ShowAvatar = false;
            notice->Icon = Resources::Find<Sprite>("Icons/Flag");
        }
    LoadingScreen* loadingScreen = LoadingScreen::Instance();
    // The callback is tied to the loading screen and holds its own copy of the screen id, because
    // it runs after the change of scene, when this HUD and the argument may be gone.
    loadingScreen->TransitionToScene(Constants::FrontEndSceneName, LoadingScreen::TransitionOptions::AutoTransitionOut,
                                     {loadingScreen, [screenId = returnToScreenId](auto&&...) {
                                          Log::Info("ExitGame - transition to {}", screenId);
                                          ScreenRegistry& registry = *ScreenRegistry::Instance();
                                          // A return screen that this hub does not have leaves the player on the
                                          // screen shown by default, the main one: that is no fault.
                                          if (!screenId.empty() && registry.GetScreen(screenId))
                                              registry.ShowScreen(screenId);
                                      }});
}

void GameHUD::OnConnectionLost() {
    // Reconnecting is over: the error that ends the match speaks from here on, and nothing would hide the overlay.
    Switch(m_ConnectionIssuesOverlay.Get(), false);
    Switch(m_WaitingForOpponentOverlay.Get(), false);
}

void GameHUD::OnServerConnectionStatusChanged(bool hasIssues) {
    // The event may repeat a value. Only a change is logged, but the overlays below are worked out
    // again on every call, since the opponent's silence can change while hasIssues stays the same.
    if (hasIssues != m_HasServerConnectionIssues)
        LogFile::Msg(hasIssues ? "Connection Issues Begin" : "Connection Issues End");
    m_HasServerConnectionIssues = hasIssues;
    // A board that waits for a silent opponent's turns is held still. Whose connection is at fault shows in whether
    // the relay still answers us: if it does, theirs, and saying "Reconnecting" would blame the wrong player; if it
    // does not, ours, and blaming them would. Once the match is over nothing is held, and nobody blamed.
    const Ref<Simulation> sim = GameManager::Sim();
    const Ref<GameManager> game = GameManager::Instance();
    // This relies on the order of the enum: every state that compares above GAME counts as over,
    // and so does a missing game manager.
    const bool over = !game || game->CurrentGamestate() > GameManager::GameState::GAME;
    const bool held = !over && sim && sim->AwaitsSilentPeer();
    // Example: hasIssues is false and the board waits for a silent peer. If the relay is silent
    // too, ours is true and the connection overlay shows; if the relay answers, ours is false and
    // the waiting overlay shows. The two conditions exclude each other, so both are never switched
    // on here.
    const bool ours = hasIssues || (held && IsOwnLinkInDoubt());
    Switch(m_ConnectionIssuesOverlay.Get(), ours);
    Switch(m_WaitingForOpponentOverlay.Get(), held && !ours);
    // The exchange runs only when the first test holds. It clears the flag as the notice is
    // hidden, so when the peer's timeout ends later, no return is announced for a blame already
    // withdrawn.
    if ((ours || over) && std::exchange(m_HasBlamedOpponent, false))
        Switch(m_OpponentLeftGameComponent.Get(), false);
}

void GameHUD::OnPeerConnectionTimeOut(const Simulation::Peer& peer) {
    const Ref<Player> local = Player::GetLocalPlayer();
    // A timeout of our own seat, or one that arrives while our link is known to be in trouble, is
    // no evidence against the opponent.
    if (!local || peer.PlayerIndex == local->PlayerIndex() || m_HasServerConnectionIssues)
        return;
    // One event reports both directions: true for a peer that has gone quiet, false for one that
    // is heard again.
    const bool timedOut = peer.m_IsTimedOut;
    const Ref<GameManager> game = GameManager::Instance();
    if (!game || game->CurrentGamestate() > GameManager::GameState::GAME)
        return;
    // Only one who was said to have gone is said to be back.
    if (timedOut ? IsOwnLinkInDoubt() : !m_HasBlamedOpponent)
        return;
    // Example: a timeout while the relay answers sets the flag and shows the first notice. The
    // next call with false clears it and swaps the notices, and a second false is dropped by the
    // test above.
    m_HasBlamedOpponent = timedOut;
    Switch(m_OpponentRejoinedGameComponent.Get(), !timedOut);
    Switch(m_OpponentLeftGameComponent.Get(), timedOut);
    // The restart comes after the switch, which does nothing to an object that is already active,
    // so a notice still on screen also plays from its start.
    RestartTweens(timedOut ? m_OpponentLeftGameAnim.Get() : m_OpponentRejoinedGameAnim.Get());
}

void AbandonMatch::UI_AbandonMatch() {
    const Ref<GameManager> game = GameManager::Instance();
    if (!game)
        return;
    // The match is held from here until the popup is answered. The old value is put back on
    // cancel, so a match that was already held stays held.
    const bool wasSim = std::exchange(game->m_Simulate, false);
    auto* popup = ScreenRegistry::Instance()->GetScreen<ConfirmPopup>();
    if (!popup) {
        Log::Error("Missing confirm popup");
        // Without a popup there is no way to ask, so the match is left at once. m_HasQuit stays
        // false, and the hub gets no quit notice.
        game->ExitGame();
        return;
    }
    popup->Show("Abandon current match?", "BUTTON_QUIT", "BUTTON_CANCEL", {this, [this, game, wasSim](bool quit) {
                                                                               // The answer comes later, so the captured game is
                                                                               // tested again before use.
                                                                               if (!game)
                                                                                   return;
                                                                               if (quit) {
                                                                                   // Set before AbandonMatch is called, so that a leave
                                                                                   // event raised during that call already finds it
                                                                                   // true in GameHUD::OnLeaveBattle.
                                                                                   m_HasQuit = true;
                                                                                   game->AbandonMatch();
                                                                               } else
                                                                                   game->m_Simulate = wasSim;
                                                                           }});
}

void AbandonMatch::Validate(Lint& lint) const {
    // GameHUD shows this term, but it does so only for a quit made through this component, so the
    // check belongs here.
    lint.RequireTerm(*this, QuitNoticeTerm);
}

void PlayerStatusText::Awake() {
    if (const Ref<Simulation> sim = GameManager::Sim())
        sim->OnSimulationCatchup.Add(this, &PlayerStatusText::OnSimulationCatchup);
}

void PlayerStatusText::OnDestroy() {
    if (const Ref<Simulation> sim = GameManager::Sim())
        sim->OnSimulationCatchup.Remove(this, &PlayerStatusText::OnSimulationCatchup);
}

// Takes over the current lead without an effect, both when a catch-up starts and when it ends. If
// the lead went from player 0 to player 1 meanwhile, the closing call stores 1, and the next
// Update sees no change.
void PlayerStatusText::OnSimulationCatchup(bool isCatchingUp) {
    m_Muted = isCatchingUp;
    if (const Ref<GameManager> game = GameManager::Instance())
        m_PrevPlayerInLead = game->GetPlayerInLead();
}

void PlayerStatusText::Update() {
    const Ref<GameManager> game = GameManager::Instance();
    const Ref<Player> local = Player::GetLocalPlayer();
    const Ref<Player> remote = Player::GetRemotePlayer();
    if (m_Muted || !game || !local || !remote)
        return;
    const int lead = game->GetPlayerInLead();
    if (lead == m_PrevPlayerInLead)
        return;
    if (lead == local->PlayerIndex())
        PlayEffect(m_PlayerInLeadObject.Get());
    else if (lead == remote->PlayerIndex())
        PlayEffect(m_EnemyInLeadObject.Get());
    // A lead that matches neither player plays nothing but is still stored. If one side leads,
    // then neither, then the same side again, its effect plays a second time.
    m_PrevPlayerInLead = lead;
}

void PlayerStatusText::PlayEffect(GameObject* onObject) {
    if (!onObject)
        return;
    // The object must be active before its tweens restart; one left active by an earlier change
    // simply plays again.
    onObject->SetActive(true);
    Tweens::Restart(*onObject);
}

void OpponentLeftGameEvent::OnEnable() {
    // The event is shared, so this listens even before a connection exists.
    IRelayLink::OnPeerConnectionStateChanged.Remove(this, &OpponentLeftGameEvent::OnPeerStatusChanged);
    IRelayLink::OnPeerConnectionStateChanged.Add(this, &OpponentLeftGameEvent::OnPeerStatusChanged);
    // Without a link there is no present state to ask for, and the first news comes through the
    // subscription above.
    if (!IRelayLink::Current)
        return;
    if (const Ref<Player> remote = Player::GetRemotePlayer(); remote && !remote->m_IsAI)
        OnPeerStatusChanged(remote->PeerId(), IRelayLink::Current->IsPeerActive(remote->PeerId())
                                                  ? IRelayLink::PeerConnectionState::Connected
                                                  : IRelayLink::PeerConnectionState::Disconnected);
}

// Changes are missed while this is disabled, which is why OnEnable asks for the present state.
void OpponentLeftGameEvent::OnDisable() {
    IRelayLink::OnPeerConnectionStateChanged.Remove(this, &OpponentLeftGameEvent::OnPeerStatusChanged);
}

void OpponentLeftGameEvent::OnPeerStatusChanged(int peerId, IRelayLink::PeerConnectionState newState) {
    const Ref<Player> remote = Player::GetRemotePlayer();
    if (!remote || remote->m_IsAI || remote->PeerId() != peerId)
        return;
    // Only Disconnected counts as leaving; any other state raises the join event.
    const AuthoredEvent& event =
        newState == IRelayLink::PeerConnectionState::Disconnected ? OnOpponentLeftGame : OnOpponentJoinGame;
    if (!event.IsEmpty())
        event();
}

bool DesyncIndicator::IsDesync() const {
    const Ref<Simulation> sim = GameManager::Sim();
    // No simulation means no disagreement, so the indicator goes off.
    return sim && sim->IsDesync();
}

void DesyncIndicator::Update() {
    Switch(m_DesyncIssuesObject.Get(), IsDesync());
}

} // namespace Stonefray
