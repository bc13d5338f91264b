/*
 * Picks a running timed offer at random and shows it in a popup, at most once per delay.
 * ShouldShow checks the stored time and the offers, Show opens the popup and stores the new time,
 * and the caller's callback is passed down to run when the popup closes. A purchase made in the
 * popup closes it too, so both ways out end in that callback.
 */
#include "frontend/shop/SpecialOffers.h"

#include "data/ServerClock.h"
#include "data/profile/StonefrayUser.h"
#include "engine/core/Preferences.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "frontend/shop/ShopConfig.h"
#include "frontend/shop/ShopItem.h"
#include "ui/screens/MenuScreen.h"

namespace Stonefray {

using Purchasing::PurchaseManager;

void SpecialBundlePopup::Show(const std::string& offerId, Callback<> onDismissed) {
    // Removing before adding keeps one subscription however often the popup is shown; the same
    // goes for OnClosed below.
    BundleDisplay->OnPurchaseCompleteSuccess.Remove(this, &SpecialBundlePopup::OnPurchaseSuccessClosed);
    BundleDisplay->OnPurchaseCompleteSuccess.Add(this, &SpecialBundlePopup::OnPurchaseSuccessClosed);
    const PurchaseManager* manager = PurchaseManager::Instance();
    BundleDisplay->Configure(manager ? manager->ShareItem(offerId) : nullptr, Config.Get());
    m_onDismissed = std::move(onDismissed);
    BaseScreen->OnClosed.Remove(this, &SpecialBundlePopup::OnClosed);
    BaseScreen->OnClosed.Add(this, &SpecialBundlePopup::OnClosed);
    BaseScreen->UI_Show();
}

void SpecialBundlePopup::UI_Purchase() {
    BundleDisplay->OnButtonClicked();
}

void SpecialBundlePopup::OnPurchaseSuccessClosed() {
    BaseScreen->UI_Close();
}

bool ShowSpecialOfferPopup::ShouldShow() {
    // Whole hours are compared: with a delay of 24, 86,399 seconds give 23 and are too few, while
    // 86,400 give 24 and pass.
    if (SecondsSinceLastShown() / 3600 < HourDelayBetweenShows)
        return false;
    return !GetNonExpiredSpecialOffers().empty();
}

void ShowSpecialOfferPopup::Show(Callback<> onComplete) {
    const PurchaseManager::Catalogue offers = GetNonExpiredSpecialOffers();
    // The offers are gathered afresh, since the last one may have run out after ShouldShow. The
    // callback must still run then, or the caller would wait for a popup that never opened.
    if (offers.empty() || !SpecialOffer)
        return onComplete();
    const std::vector<std::string> ids = offers.Keys();
    SpecialOffer->Show(ids[static_cast<size_t>(Random::Range(0, static_cast<int>(ids.size())))], std::move(onComplete));
    SaveLastShownTime();
}

PurchaseManager::Catalogue ShowSpecialOfferPopup::GetNonExpiredSpecialOffers() const {
    PurchaseManager::Catalogue running;
    const PurchaseManager* manager = PurchaseManager::Instance();
    if (!manager)
        return running;
    const StonefrayUser& user = StonefrayUser::GetLocalUser();
    for (const auto& [id, item] : manager->TimedOffers())
        if (user.GetTimeUntilOfferExpires(id) > TimeSpan() && !id.starts_with(PurchaseManager::DailyDealOfferPrefix))
            running.Set(id, item);
    return running;
}

std::int64_t ShowSpecialOfferPopup::SecondsSinceLastShown() const {
    return ServerClock::ServerUTCSecondsUnixTime() - m_lastShownTimeSeconds;
}

void ShowSpecialOfferPopup::LoadLastShownTime() {
    // A missing or unreadable value becomes 0, which puts the last showing in 1970 and so lets the
    // popup through.
    m_lastShownTimeSeconds = Text::ParseLong(Preferences::GetString(KeyName, "0")).value_or(0);
    Log::Info("SpecialOfferPopup - Load last shown {} minutes ago", SecondsSinceLastShown() / 60);
}

void ShowSpecialOfferPopup::SaveLastShownTime() {
    // The field is set along with the preference, so ShouldShow holds back at once, without
    // another load.
    m_lastShownTimeSeconds = ServerClock::ServerUTCSecondsUnixTime();
    Preferences::SetString(KeyName, std::to_string(m_lastShownTimeSeconds));
    Log::Info("Saved Special Offer Popup last shown time");
}

} // namespace Stonefray
