#include "social/friends/InviteFriendURLButton.h"

#include "backend/wrappers/Friends.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lint.h"
#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"
#include "foundation/Translation.h"
#include "platform/services/ShareSheet.h"
#include "ui/screens/ToastManager.h"
#include "ui/widgets/BasicButton.h"

#include <fmt/format.h>

namespace Stonefray {

void InviteFriendURLButton::Awake() {
    m_button = GetComponent<BasicButton>();
}

void InviteFriendURLButton::Validate(Lint& lint) const {
    if (!GetComponent<BasicButton>())
        lint.Error(*this, "needs a BasicButton on the same object");
}

void InviteFriendURLButton::UI_InviteFriend() {
    if (!m_button)
        return;
    // Until the link comes. A request that fails leaves it so: the friends screen enables its own button again each
    // time it opens, and the banner of its list is made anew whenever the list is rebuilt.
    m_button->SetInputEnabled(false);
    BackendWrapper::Friends::RequestFriendInviteURL(
        {this, [this](const std::string& subject, const std::string& message, const std::string& url) {
             Share(subject, message, url);
         }});
}

void InviteFriendURLButton::Share(const std::string& subject, const std::string& message, const std::string& url) {
    Analytics::Events::friend_request().Submit(Location);
    const bool onClipboard = ShareSheet::Instance().Open(
        {.Text = fmt::format("{} {}", message, url), .Subject = subject, .ChooserTitle = "Share with"});
    if (onClipboard)
        if (ToastManager::Toast* notice =
                ToastManager::Instance()->AddToastWithAvatar(GetTranslation("TOAST_INVITE_LINK_COPIED"), 0, 0)) {
            notice->ShowAvatar = false;
            notice->Icon = Resources::Find<Sprite>("Icons/Chat");
        }
    m_button->SetInputEnabled(true);
}

} // namespace Stonefray
