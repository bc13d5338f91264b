/*
 * Lets the player pick a number of stars, then opens the store page or turns to a request for
 * feedback. A pressed star raises a shared event with its number, and each enabled row refills
 * itself to match. The popup reads the rating only when the player confirms. Configure must come
 * before that, since it supplies the id under which the popup is marked as dismissed.
 */
#include "services/RatingPopup.h"

#include "data/profile/ForcedPopupMetadata.h"
#include "data/profile/StonefrayUser.h"
#include "engine/ui/Label.h"
#include "foundation/LogFile.h"
#include "foundation/Translation.h"
#include "platform/services/Browser.h"
#include "services/HelpshiftManager.h"
#include "ui/screens/MenuScreen.h"

namespace Stonefray {

void RatingStarComponent::SetFilled(bool filled) {
    if (FillObject)
        FillObject->SetActive(filled);
}

void RatingStarComponent::UI_Pressed() {
    OnStarPressed(StarNumber);
}

void RatingStarLayoutComponent::Awake() {
    // Objects already under the row are removed, so that the stars made below are the ones that
    // remain.
    for (const std::unique_ptr<GameObject>& child : Owner().Children())
        Destroy(child.get());
    for (int number = 1; number <= MaxStars && StarTemplate; ++number) {
        GameObject* star = Instantiate(StarTemplate.Get(), &Owner());
        star->SetName(fmt::format("Star{}", number));
        if (auto* component = star->GetComponent<RatingStarComponent>()) {
            component->StarNumber = number;
            m_stars.emplace_back(component);
        }
    }
    // Comes last, because it fills the stars collected above.
    SetRating(DefaultRating);
}

void RatingStarLayoutComponent::OnEnable() {
    RatingStarComponent::OnStarPressed.Add(this, &RatingStarLayoutComponent::SetRating);
}

void RatingStarLayoutComponent::OnDisable() {
    // The event is static and outlives the row, so the handler has to be taken off again here.
    RatingStarComponent::OnStarPressed.Remove(this, &RatingStarLayoutComponent::SetRating);
}

void RatingStarLayoutComponent::SetRating(int numStars) {
    // The inner max keeps the upper bound from falling below 1, as std::clamp needs, even if
    // MaxStars is set to 0.
    m_CurrentRating = std::clamp(numStars, 1, std::max(MaxStars, 1));
    // Indexes start at 0 and ratings at 1, so a rating of 3 fills indexes 0, 1 and 2.
    for (size_t i = 0; i < m_stars.size(); ++i)
        if (m_stars[i])
            m_stars[i]->SetFilled(static_cast<int>(i) <= m_CurrentRating - 1);
}

void SystemRatingPopup::RateNow() {
    LogFile::Msg("Rating now...");
    Browser::Instance().Open(StoreUrl);
}

void RatingPopup::Configure(const ForcedPopupMetadata& popupMeta) {
    m_forcedPopupId = popupMeta.id;
    // A key that the record lacks leaves the default message or the label's present text in place.
    if (const std::string* prefill = popupMeta.custom_data.Find("conv_prefill"))
        m_conversationPrefillText = *prefill;
    if (const std::string* title = popupMeta.custom_data.Find("title"); title && TitleText)
        TitleText->SetText(GetTranslationIfAvailable(*title));
    if (const std::string* message = popupMeta.custom_data.Find("message"); message && MessageText)
        MessageText->SetText(GetTranslationIfAvailable(*message));
}

// The popup may have been left on its feedback side, so each showing starts from the rating side.
void RatingPopup::OnEnable() {
    if (RateContent)
        RateContent->SetActive(true);
    if (RequestFeedbackContent)
        RequestFeedbackContent->SetActive(false);
}

void RatingPopup::UI_RateNow() {
    // With the default threshold of 4, a rating of 3 asks for feedback and 4 goes to the store. A
    // popup without a star row takes the store branch.
    if (Stars && Stars->CurrentRating() < RateNowThreshold) {
        if (RateContent)
            RateContent->SetActive(false);
        if (RequestFeedbackContent)
            RequestFeedbackContent->SetActive(true);
    } else {
        if (SystemRatingPopup)
            SystemRatingPopup->RateNow();
        Close();
    }
    // Marked on both branches, before any feedback is sent or declined. UI_RateLater closes
    // without this mark.
    StonefrayUser::GetLocalUser().SetDismissed(m_forcedPopupId);
}

void RatingPopup::UI_SendFeedback() {
    Close();
    HelpshiftManager::Instance().ShowConversation(m_conversationPrefillText);
    Log::Info("Show Helpshift conversation. Not available on PC");
}

void RatingPopup::UI_RateLater() {
    Close();
}

void RatingPopup::UI_FeedbackDecline() {
    Close();
}

void RatingPopup::Close() {
    if (Screen)
        Screen->UI_Close();
}

} // namespace Stonefray
