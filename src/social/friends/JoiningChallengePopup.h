#pragma once

#include "engine/core/Component.h"
#include "social/friends/ChallengeManager.h"

namespace Stonefray {

class MenuScreen;

/// Shown while an accepted challenge is being joined. It closes once the challenge is over for any reason; the battle
/// takes it away when the challenge starts.
class JoiningChallengePopup : public Component {
public:
    void ShowPopup(const ChallengePtr& challenge);
    void Update() override;

private:
    Ref<MenuScreen> Screen;
    ChallengePtr m_challenge;

    DESCRIBE(JoiningChallengePopup, Component, Screen);
};

} // namespace Stonefray
