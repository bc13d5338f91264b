#pragma once

// Asks the server for the player's own invite link and shares it. Whoever opens the link and signs in becomes the
// player's friend.

#include "engine/core/Component.h"
#include "services/analytics/events/SocialEvents.h"

namespace Stonefray {

class BasicButton;

class InviteFriendURLButton : public Component {
public:
    using SourceLocation = Analytics::Events::friend_request::source_location;

    void Awake() override;
    void Validate(Lint& lint) const override;

    void UI_InviteFriend();

private:
    void Share(const std::string& subject, const std::string& message, const std::string& url);

    /// Where the analytics say the invite came from.
    SourceLocation Location = SourceLocation::social_screen;
    Ref<BasicButton> m_button;

    DESCRIBE(InviteFriendURLButton, Component, Location, UI_InviteFriend);
};

} // namespace Stonefray
