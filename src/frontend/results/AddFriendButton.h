#pragma once

// On the results of a match: asks the opponent to be a friend. Against the computer it only seems to, since a persona
// has no account to ask.

#include "battle/sim/turns/IRelayLink.h"
#include "engine/core/Component.h"

namespace Stonefray {

class BasicButton;

class AddFriendButton : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Validate(Lint& lint) const override;

    void UI_SendFriendRequest();

private:
    void OnPeerConnectionChanged(int peerId, IRelayLink::PeerConnectionState state);
    void ShowSentToast();

    Ref<GameObject> AddFriendButtonRoot;
    Ref<BasicButton> Button;
    std::string m_opponentId;
    bool m_opponentIsBot = false;
    /// Their device left the relay: the server's word that comes later must not offer the button again.
    bool m_opponentLeft = false;

    DESCRIBE(AddFriendButton, Component, AddFriendButtonRoot, Button, UI_SendFriendRequest);
};

} // namespace Stonefray
