#pragma once

// Asks the player to rate the game, when the backend places the popup (a forced popup whose record names this
// screen). Enough stars send the player to the store page; fewer offer a word with the support desk instead.

#include "engine/ui/Label.h"
#include "services/IForcedPopupComponent.h"
#include "ui/screens/MenuScreen.h"

namespace Stonefray {

/// One star of a row, numbered from 1.
class RatingStarComponent : public Component {
public:
    /// Shared by every star of every row: the number of the star that was pressed.
    static inline thread_local Event<int> OnStarPressed;

    int StarNumber = 0;
    bool StarActive() const { return FillObject && FillObject->ActiveSelf(); }
    void SetFilled(bool filled);
    void UI_Pressed();

private:
    Ref<GameObject> FillObject;

    DESCRIBE(RatingStarComponent, Component, FillObject, StarActive, UI_Pressed);
};

/// A row of stars made from a template, which follows any star that is pressed while it is enabled.
class RatingStarLayoutComponent : public Component {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Kept within 1 and MaxStars.
    void SetRating(int numStars);
    int CurrentRating() const { return m_CurrentRating; }

private:
    Ref<GameObject> StarTemplate;
    int MaxStars = 5;
    int DefaultRating = 3;

    int m_CurrentRating = 0;
    std::vector<Ref<RatingStarComponent>> m_stars;

    DESCRIBE(RatingStarLayoutComponent, Component, StarTemplate, MaxStars, DefaultRating, CurrentRating);
};

/// Opens the game's page in the store, whose address is a setting of the build.
class SystemRatingPopup : public Component {
public:
    void RateNow();

private:
    std::string StoreUrl;

    DESCRIBE(SystemRatingPopup, Component, StoreUrl);
    static void DescribeAttributes(auto& type) { type.RequiresFrameworks({"StoreKit"}); }
};

class RatingPopup : public IForcedPopupComponent {
public:
    void Configure(const ForcedPopupMetadata& popupMeta) override;
    void OnEnable() override;

    void UI_RateNow();
    void UI_RateLater();
    void UI_SendFeedback();
    void UI_FeedbackDecline();

private:
    void Close();

    Ref<MenuScreen> Screen;
    Ref<Label> TitleText, MessageText;
    Ref<RatingStarLayoutComponent> Stars;
    Ref<SystemRatingPopup> SystemRatingPopup;
    Ref<GameObject> RateContent, RequestFeedbackContent;
    int RateNowThreshold = 4;

    std::string m_forcedPopupId;
    std::string m_conversationPrefillText = "Hey Quillmark, can I give you some feedback?";

    DESCRIBE(RatingPopup, IForcedPopupComponent, Screen, TitleText, MessageText, Stars, SystemRatingPopup, RateContent,
             RequestFeedbackContent, RateNowThreshold, UI_RateNow, UI_RateLater, UI_SendFeedback, UI_FeedbackDecline);
};

} // namespace Stonefray
