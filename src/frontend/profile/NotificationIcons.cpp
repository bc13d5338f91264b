#include "frontend/profile/NotificationIcons.h"

#include "data/GlobalConfig.h"
#include "data/OfferUtils.h"
#include "data/profile/StonefrayUser.h"
#include "engine/ui/Label.h"
#include "ui/widgets/BasicButton.h"

#include <algorithm>

namespace Stonefray {

void NotificationIcon::Awake() {
    if (!m_BasicButton)
        m_BasicButton = Owner().GetComponentInChildren<BasicButton>();
}

void NotificationIcon::SetCount(int count) {
    if (m_BasicButton)
        m_BasicButton->SetNotificationCount(count);
    const bool visible = count > 0 && Show;
    if (m_NotificationObject && m_NotificationObject->ActiveSelf() != visible)
        m_NotificationObject->SetActive(visible);
    if (m_NotificationText)
        m_NotificationText->SetText(std::to_string(count));
}

void NotificationIconShop::OnEnable() {
    StonefrayUser::GetLocalUser().OnAvailableOffersChanged.Add(this, [this](StonefrayUser& user) { Recount(user); });
}

void NotificationIconShop::OnDisable() {
    StonefrayUser::GetLocalUser().OnAvailableOffersChanged.RemoveAll(this);
}

bool NotificationIconShop::IsTimeLimited(const StonefrayUser& user, std::string_view offerId) {
    const OfferRow* offer = GlobalConfig::Instance()->OffersTable.GetRow(std::string(offerId));
    return offer && offer->category != "DailyDeal" && !OfferUtils::IsOnCooldown(*offer, user) &&
           user.GetTimeUntilOfferExpires(offer->offer_id).TotalMinutes() > 0;
}

void NotificationIconShop::Recount(const StonefrayUser& user) {
    const auto limited = [&](const auto& entry) { return IsTimeLimited(user, entry.second.offer_id); };
    if (FreeItemSceneObject)
        FreeItemSceneObject->SetActive(false);
    SetCount(static_cast<int>(std::ranges::count_if(user.AvailableOffers(), limited)));
}

void NotificationIconProfile::Update() {
    SetCount(StonefrayUser::GetLocalUser().Season.HasUnseenCosmetics ? 1 : 0);
}

} // namespace Stonefray
