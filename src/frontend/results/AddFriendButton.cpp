/*
 * Lets the player ask the opponent for friendship from the results screen. Start reads the
 * opponent's id and whether it is a computer, and against a person the button stays off until the
 * server says asking is allowed. A press switches the button off, sends the request and shows a
 * toast once it succeeds; a computer gets the toast alone. Updates from the relay switch the
 * button off when the opponent disconnects.
 */
#include "frontend/results/AddFriendButton.h"

#include "backend/wrappers/Friends.h"
#include "battle/sim/GameManager.h"
#include "battle/sim/Player.h"
#include "data/profile/PublicUserProfile.h"
#include "engine/core/Lint.h"
#include "engine/core/Log.h"
#include "foundation/SceneObjects.h"
#include "services/analytics/events/SocialEvents.h"
#include "ui/screens/ToastManager.h"
#include "ui/widgets/BasicButton.h"

#include <fmt/format.h>

namespace Stonefray {

void AddFriendButton::OnEnable() {
    if (GameManager::Instance() && !GameManager::GameMode().Game().enable_friend_invite)
        DeactivateSceneObject(AddFriendButtonRoot);
    IRelayLink::OnPeerConnectionStateChanged.Add(this, &AddFriendButton::OnPeerConnectionChanged);
}

void AddFriendButton::OnDisable() {
    IRelayLink::OnPeerConnectionStateChanged.RemoveAll(this);
}

void AddFriendButton::Start() {
    if (const Ref<Player> remote = Player::GetRemotePlayer()) {
        m_opponentId = remote->PlayerId();
        m_opponentIsBot = remote->Details.AIPersonaId().has_value();
    }
    // Whether this player asked the opponent already, in an earlier run too, only the server knows: the button waits
    // for its word. A computer has no account to ask, so there is nothing to wait for.
    Button->SetInputEnabled(m_opponentIsBot);
    // With no remote player the id is still empty, so nothing is asked and the button stays off.
    if (m_opponentIsBot || m_opponentId.empty())
        return;
    BackendWrapper::Friends::MayAskToBeFriends(
        m_opponentId, {this, [this](bool mayAsk) { Button->SetInputEnabled(mayAsk && !m_opponentLeft); }});
}

void AddFriendButton::Validate(Lint& lint) const {
    if (!Button)
        lint.Error(*this, "Button must be set");
}

void AddFriendButton::UI_SendFriendRequest() {
    // Switched off before the request goes out, so that a second press cannot send another while
    // the reply is pending. It stays off after a refusal too.
    Button->SetInputEnabled(false);
    if (m_opponentIsBot)
        return ShowSentToast();
    BackendWrapper::Friends::SendFriendRequest(
        m_opponentId,
        {this,
         [this](const std::optional<std::string>& refusal) {
             if (refusal)
                 return Log::Error("{}", *refusal);
             Analytics::Events::friend_request().Submit(
                 Analytics::Events::friend_request::source_location::results_screen);
             ShowSentToast();
         }},
        {this, [] {}});
}

void AddFriendButton::ShowSentToast() {
    const Ref<Player> remote = Player::GetRemotePlayer();
    // The reply can arrive after the remote player is gone, and then there is no name or avatar to
    // show.
    if (!remote)
        return;
    const PublicUserProfile& profile = remote->Profile();
    ToastManager::Instance()->AddToastWithAvatar(fmt::format("Sent friend invite to {}", profile.DisplayName),
                                                 profile.AvatarId(), profile.AvatarBorderId());
}

void AddFriendButton::OnPeerConnectionChanged(int peerId, IRelayLink::PeerConnectionState state) {
    const Ref<Player> remote = Player::GetRemotePlayer();
    if (remote && state == IRelayLink::PeerConnectionState::Disconnected && peerId == remote->PeerId()) {
        m_opponentLeft = true;
        Button->SetInputEnabled(false);
    }
}

} // namespace Stonefray
