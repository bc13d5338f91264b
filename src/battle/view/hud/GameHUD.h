#pragma once

#include "battle/sim/GameManager.h"
#include "battle/sim/Simulation.h"
#include "battle/sim/turns/IRelayLink.h"
#include "engine/core/AuthoredEvent.h"
#include "engine/core/GameObject.h"

namespace Stonefray {

/// The match's notices: connection trouble, the opponent leaving and coming back, and which buttons the mode allows.
class GameHUD : public Component {
public:
    void Awake() override;
    void OnDestroy() override;

    void OnServerConnectionStatusChanged(bool hasIssues);
    void OnPeerConnectionTimeOut(const Simulation::Peer& peer);
    void OnConnectionLost();
    /// Shows the opponent's profile wherever the battle binds it.
    void OnPlayersCreated();
    /// Takes the loading screen away.
    void OnBattleReady();
    /// Goes back to the front end, behind the loading screen.
    void OnLeaveBattle(const std::string& returnToScreenId);
    void OnGameStateChanged(GameManager::GameState state);

    /// When the match is over, as the results come: what belongs to the battle alone can leave the screen.
    AuthoredEvent OnGameOver;

private:
    Ref<GameObject> m_OpponentLeftGameAnim, m_OpponentRejoinedGameAnim;
    Ref<GameObject> m_OpponentLeftGameComponent, m_OpponentRejoinedGameComponent;
    /// Our own link to the relay is in trouble.
    Ref<GameObject> m_ConnectionIssuesOverlay;
    /// Ours is fine, and the board waits for the turns of an opponent who has gone quiet.
    Ref<GameObject> m_WaitingForOpponentOverlay;
    Ref<GameObject> QuitButton, TauntButton;
    bool m_HasServerConnectionIssues = false;
    /// The notice that the opponent lost connection is up.
    bool m_HasBlamedOpponent = false;

    DESCRIBE(GameHUD, Component, m_OpponentLeftGameAnim, m_OpponentRejoinedGameAnim, m_OpponentLeftGameComponent,
             m_OpponentRejoinedGameComponent, m_ConnectionIssuesOverlay, m_WaitingForOpponentOverlay, QuitButton,
             TauntButton, OnGameOver);
};

/// The quit button: asks first, and holds the match while it asks.
class AbandonMatch : public Component {
public:
    void UI_AbandonMatch();
    /// The player has confirmed the quit, which a mode that takes quits counts as a loss.
    bool HasQuit() const { return m_HasQuit; }
    void Validate(Lint& lint) const override;

private:
    bool m_HasQuit = false;

    DESCRIBE(AbandonMatch, Component, UI_AbandonMatch);
};

/// Plays an effect whenever the lead passes from one side to the other.
class PlayerStatusText : public Component {
public:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    void OnSimulationCatchup(bool isCatchingUp);
    void PlayEffect(GameObject* onObject);

private:
    Ref<GameObject> m_PlayerInLeadObject, m_EnemyInLeadObject;
    int m_PrevPlayerInLead = 0;
    bool m_Muted = false;

    DESCRIBE(PlayerStatusText, Component, m_PlayerInLeadObject, m_EnemyInLeadObject, PlayEffect);
};

/// Shows its object while the two devices disagree about the match.
class DesyncIndicator : public Component {
public:
    void Update() override;
    bool IsDesync() const;

private:
    Ref<GameObject> m_DesyncIssuesObject;

    DESCRIBE(DesyncIndicator, Component, m_DesyncIssuesObject, IsDesync);
};

/// Tells the scene whether the opponent's device is with the relay now, as soon as the relay says so: when this is
/// enabled, and whenever the opponent comes or goes. A computer opponent has no device, and never comes or goes.
class OpponentLeftGameEvent : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    void OnPeerStatusChanged(int peerId, IRelayLink::PeerConnectionState newState);

private:
    AuthoredEvent OnOpponentLeftGame, OnOpponentJoinGame;

    DESCRIBE(OpponentLeftGameEvent, Component, OnOpponentLeftGame, OnOpponentJoinGame);
};

/// Marks the sign of the opponent's connection; what it shows is up to the scene.
class OpponentConnectionStatus : public Component {
public:
    DESCRIBE(OpponentConnectionStatus, Component);
};

} // namespace Stonefray
