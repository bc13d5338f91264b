#include "social/friends/JoiningChallengePopup.h"

#include "ui/screens/MenuScreen.h"

namespace Stonefray {

void JoiningChallengePopup::ShowPopup(const ChallengePtr& challenge) {
    m_challenge = challenge;
    if (Screen)
        Screen->UI_Show();
}

void JoiningChallengePopup::Update() {
    if (!m_challenge || !m_challenge->IsOver())
        return;
    m_challenge = nullptr;
    if (Screen)
        Screen->UI_Close();
}

} // namespace Stonefray
