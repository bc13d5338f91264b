/*
 * Keeps the social screen in step with the guild and the challenges: which tabs are offered, which
 * one is selected, and the count on a button. Each component listens to its source and reads the
 * current state afresh when told of a change.
 */
#include "social/guild/SocialScreen.h"

#include "data/guild/GuildData.h"
#include "data/profile/StonefrayUser.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "foundation/SceneObjects.h"
#include "social/friends/ChallengeManager.h"
#include "ui/widgets/BasicButton.h"
#include "ui/widgets/Widgets.h"

namespace Stonefray {

void SocialScreenTabController::OnEnable() {
    StonefrayUser& user = StonefrayUser::GetLocalUser();
    user.OnGuildDataChanged.Add(this, &SocialScreenTabController::Refresh);
    Refresh(user);
}

void SocialScreenTabController::OnDisable() {
    StonefrayUser::GetLocalUser().OnGuildDataChanged.Remove(this, &SocialScreenTabController::Refresh);
}

void SocialScreenTabController::Refresh(StonefrayUser& user) {
    const bool inGuild = user.InGuild();
    // Done on every change, even when the selected tab stays.
    ActivateSceneObject(ChatTabButton.Get(), inGuild);
    const std::optional<std::string> guildId = user.Guild() ? std::optional(user.Guild()->id) : std::nullopt;
    // Other changes to the same guild must not pull the player off the tab they chose. At the
    // start the empty string differs from none, so a guildless player gets the friends tab;
    // joining later differs again and selects the chat.
    if (guildId == m_lastGuildId)
        return;
    m_lastGuildId = guildId;
    if (Toggle* tab = inGuild ? ChatTabButton.Get() : FriendsTabButton.Get())
        tab->SetIsOn(true);
}

void SocialScreenNotificationSetter::Awake() {
    ChallengeManager::Instance().OnChallengeListChanged.Add(this, &SocialScreenNotificationSetter::Refresh);
}

void SocialScreenNotificationSetter::OnDestroy() {
    ChallengeManager::Instance().OnChallengeListChanged.RemoveAll(this);
}

void SocialScreenNotificationSetter::Refresh() {
    if (m_Button)
        m_Button->SetNotificationCount(ChallengeManager::Instance().PendingChallengeCount());
}

void SocialListSeperatorItem::SetTitle(const std::string& valueTerm) {
    m_term = valueTerm;
    // The term is kept for OnLanguageChanged; an empty one leaves the label's text alone.
    if (!m_term.empty())
        SetLocalisationTermIfAvailable(m_Text.Get(), m_term);
}

} // namespace Stonefray
