#include "social/friends/JoiningChallengePopup.h"

#include "ui/screens/MenuScreen.h"

namespace Stonefray {

void JoiningChallengePopup::ShowPopup(const ChallengePtr& challenge) {
    m_challenge = challenge;
    if (Screen)
        Screen->UI_Show();
}

// Asked again each frame, since a screen that is still animating ignores the request.
void JoiningChallengePopup::Update() {
    if (!m_challenge || !m_challenge->IsOver())
        return;
    if (Screen && Screen->IsShowing() && !Screen->IsLeaving())
        Screen->UI_Close();
    if (!Screen || !Screen->IsShowing() || Screen->IsLeaving())
        m_challenge = nullptr;
}

} // namespace Stonefray
