/*
 * Shows the player's messages and carries out the button pressed on one. InboxPopup rebuilds its
 * whole list when it is enabled and whenever the inbox changes, giving each entry its own copy of
 * a message. An entry sends its action through the user, then removes itself without waiting for
 * the reply. The icon follows the unread count separately, by its own event.
 */
#include "social/news/InboxPopup.h"

#include "data/GlobalConfig.h"
#include "data/profile/StonefrayUser.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Label.h"
#include "foundation/SceneObjects.h"
#include "foundation/StringUtils.h"
#include "foundation/TimeUtil.h"
#include "frontend/rewards/RewardSequencer.h"
#include "ui/widgets/BasicButton.h"
#include "ui/widgets/Widgets.h"

namespace Stonefray {

void InboxPopup::OnEnable() {
    StonefrayUser::GetLocalUser().OnInboxChanged.Add(this, &InboxPopup::OnInboxChanged);
    Populate();
}

void InboxPopup::OnDisable() {
    StonefrayUser::GetLocalUser().OnInboxChanged.RemoveAll(this);
}

void InboxPopup::SortNewestFirst(std::vector<InboxMessage>& messages) {
    // The whole 64-bit times, never their difference cut to 32 bits, which is no order at all.
    std::ranges::stable_sort(messages, std::greater{}, &InboxMessage::ts);
}

void InboxPopup::Populate() {
    StonefrayUser& user = StonefrayUser::GetLocalUser();
    // Copies are sorted and walked, so the loop does not depend on the user's own collection while
    // messages are being marked as read.
    std::vector<InboxMessage> messages;
    for (const auto& [id, message] : user.GetInboxItems())
        messages.push_back(message);
    SortNewestFirst(messages);

    // The template and the empty notice may be children of the list too, and both are needed again
    // below.
    DestroyAllChildren(ItemListRoot.Get(),
                       std::array{Ref<GameObject>(ItemTemplate ? &ItemTemplate->Owner() : nullptr), NoMessagesContent});
    for (const InboxMessage& message : messages) {
        // Comes before the template check, so messages are marked even when no entry can be built.
        user.MarkInboxMessageAsRead(message.id);
        if (!ItemTemplate)
            continue;
        InboxItemComponent* entry = Instantiate(ItemTemplate.Get(), ItemListRoot.Get());
        entry->Owner().SetActive(true);
        entry->Populate(message);
    }
    ActivateSceneObject(NoMessagesContent, messages.empty());
    MarkLayoutForRebuildAll(ItemListRoot.Get());
}

void InboxItemComponent::Populate(const InboxMessage& message) {
    // Kept because Update reads its time on every frame and RunAction needs its id long after this
    // call.
    m_message = message;
    SetRawText(SubjectText, message.subject ? message.subject->GetRawText() : "");
    SetRawText(BodyText, message.body ? message.body->GetRawText() : "");
    size_t used = 0;
    for (const auto& [key, action] : message.actions) {
        // With two buttons and three actions, the first two are offered and the third is logged
        // and dropped.
        if (used == Buttons.size()) {
            Log::Error("too many actions on message for UI");
            break;
        }
        // The slot is counted even when it is empty, so its action is skipped and not moved to the
        // next button.
        BasicButton* button = Buttons[used++].Get();
        if (!button)
            continue;
        ActivateSceneObject(button);
        button->SetText(GetTranslationIfAvailable(action.text));
        button->SetBackgroundImage(GlobalConfig::Instance()->GetButtonColourSetup(action.colour));
        auto& listeners = button->OnClickedEvent().Listeners;
        // Cleared first, so that filling the entry again does not leave a button with two actions.
        // The key is captured by value because the loop's reference ends with the message passed
        // in.
        listeners.Clear();
        listeners.Add(this, [this, key](const Variant&) { RunAction(key); });
    }
    // With three buttons and one action, the second and third are hidden.
    for (size_t unused = used; unused < Buttons.size(); ++unused)
        DeactivateSceneObject(Buttons[unused].Get());
}

void InboxItemComponent::RunAction(const std::string& actionKey) {
    // A second tap before the entry has gone sends nothing.
    const std::string messageId = std::exchange(m_message.id, {});
    if (messageId.empty())
        return;
    // The reward plays from the list, which outlives this entry; a list gone by then plays it from nowhere.
    Ref<GameObject> list(Owner().Parent());
    StonefrayUser::GetLocalUser().ActionInboxMessage(
        messageId, actionKey, Callback<const PlayerRewardUpdate&>::Unowned([list](const PlayerRewardUpdate& reward) {
            PlayerRewardSequencer::ShowPlayerRewards(reward, list.Get());
        }));
    // The reply may come after this, which is why its callback is unowned and captures the list
    // but not this entry.
    Destroy(&Owner());
}

void InboxItemComponent::Update() {
    // Written every frame, so the age keeps growing while the popup is open.
    if (TimeText)
        SetRawText(TimeText, StringUtils::GetAgeText(TimeUtil::FromUnixTimeSeconds(m_message.ts)));
}

void NotificationIconInbox::OnEnable() {
    StonefrayUser& user = StonefrayUser::GetLocalUser();
    // Read once here, since the event reports only later changes.
    SetCount(user.GetUnreadInboxMessageCount());
    user.OnInboxUnreadCountChanged.Add(
        this, [this](StonefrayUser& changed) { SetCount(changed.GetUnreadInboxMessageCount()); });
}

void NotificationIconInbox::OnDisable() {
    StonefrayUser::GetLocalUser().OnInboxUnreadCountChanged.RemoveAll(this);
}

} // namespace Stonefray
