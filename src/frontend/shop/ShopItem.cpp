/*
 * Draws shop entries and takes a tap through to the purchase. Configure stores the item and fills
 * the labels; a tap checks the cooldown and, for virtual currency, the balance and a confirmation,
 * before Buy starts the Purchase routine. That routine holds the front end, waits a frame and
 * sends the request, and Finish redraws the entry or shows the error. Bundles instead pick a
 * hand-made panel by name and count down their time left. The item is shared, so it outlives a
 * reload of the catalogue.
 */
#include "frontend/shop/ShopItem.h"

#include "data/Identifiers.h"
#include "data/OfferUtils.h"
#include "data/profile/StonefrayUser.h"
#include "data/tables/AvailableOffersTable.h"
#include "data/tables/OffersTable.h"
#include "engine/animation/Animator.h"
#include "engine/core/Scenes.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "foundation/TimeUtil.h"
#include "frontend/chests/ChestInfo.h"
#include "frontend/chests/ChestSlots.h"
#include "frontend/shop/ShopConfig.h"
#include "ui/screens/MainFrameController.h"
#include "ui/screens/ScreenRegistry.h"
#include "ui/screens/StandardPopups.h"
#include "ui/widgets/BasicButton.h"
#include "ui/widgets/Widgets.h"

namespace Stonefray {

using Purchasing::PurchasableItem;
using Purchasing::PurchaseError;
using ErrorType = PurchaseError::ErrorType;

namespace {

/// A bundle's time left is redrawn this often.
constexpr float BundleRefreshSeconds = 1;

void ShowError(ErrorType type) {
    if (MainFrameController* frame = MainFrameController::Instance())
        frame->ShowErrorPopup(PurchaseError::GetErrorTypeString(type));
}

template <class T>
T* FirstInChildren(GameObject& root) {
    return root.GetComponentInChildren<T>(Search::IncludeInactive);
}

} // namespace

void ShopItem::Awake() {
    // Found even when inactive; with none in the scene, purchases still run but do not hold the
    // front end.
    m_purchasingUI = Scenes::Find<PurchasingUI>(Search::IncludeInactive);
}

void ShopItem::OnDisable() {
    // Hidden between holding the front end and sending: the purchase will not be sent, so let go now.
    if (std::exchange(m_Holding, false) && m_purchasingUI)
        m_purchasingUI->OnPurchaseFinished();
}

bool ShopItem::Configure(std::shared_ptr<PurchasableItem> item, Purchasing::ShopConfig* shopConfig) {
    // Both fields must be set before PopulateUI, which reads the item and looks up its picture in
    // the configuration.
    m_item = std::move(item);
    m_shopConfig = shopConfig;
    PopulateUI();
    return true;
}

bool ShopItem::OnCooldown() const {
    return m_item && OfferUtils::IsOnCooldown(*m_item->Offer, StonefrayUser::GetLocalUser());
}

void ShopItem::PopulateUI() {
    if (!m_item)
        return;
    SetRawText(NameString, GetTranslationIfAvailable(m_item->ItemName()));
    const std::string* icon = m_item->Offer->GetMeta("icon");
    const std::string* valueText = m_item->Offer->GetMeta("value_text");
    SetVisual(icon ? *icon : "", valueText ? *valueText : "");
    // During the cooldown the purchased text takes the place of the price. Finish calls this again
    // after a success, so the entry changes as soon as the answer is in.
    const bool bought = OnCooldown();
    const std::string cost = bought ? GetTranslationIfAvailable("TEXT_PURCHASED") : m_item->CostString();
    SetRawText(CostString, cost);
    if (CostStringButton) {
        CostStringButton->SetText(cost);
        // A tap does nothing until the cooldown ends, so the button looks as spent as it is.
        CostStringButton->SetInputEnabled(!bought);
    }
    const std::string previous = m_item->PrevCostString();
    // The whole block is hidden, not just the label emptied, so that no decoration of a former
    // price is left behind.
    if (PrevCostStringRoot)
        PrevCostStringRoot->SetActive(!previous.empty());
    SetRawText(PrevCostString, previous);
}

void ShopItem::SetVisual(const std::string& imageItemId, const std::string& countString) {
    // An empty image id leaves the picture as it is; the count below is still written.
    if (!imageItemId.empty()) {
        const std::optional<int> id = Text::ParseInt(imageItemId);
        const bool chest = id && Identifiers::IsChestId(*id);
        if (UIChestModel* model = FirstInChildren<UIChestModel>(Owner())) {
            // The chest model and the flat picture exclude each other: a chest id shows the model
            // and hides the image, any other id does the reverse.
            model->Owner().SetActive(chest);
            if (chest)
                model->SetChestId(*id);
        }
        // An offer of a chest is shown by the chest's picture: a tap on it says what the chest holds.
        const int shownChest = chest ? *id : (m_item && m_item->Offer ? m_item->Offer->content_chest : 0);
        if (ChestDetailsButton* details = FirstInChildren<ChestDetailsButton>(Owner()))
            details->SetChestId(shownChest);
        if (Image) {
            Image->Owner().SetActive(!chest);
            if (!chest)
                SetSprite(Image.Get(), m_shopConfig ? m_shopConfig->GetItemImage(imageItemId) : nullptr);
        }
    }
    SetRawText(ValueString, countString.empty() ? "" : GetTranslationIfAvailable(countString));
}

void ShopItem::OnButtonClicked() {
    if (m_item && !OnCooldown())
        Buy();
}

void ShopItem::Buy() {
    StartRoutine(Purchase());
}

Routine ShopItem::Purchase() {
    if (m_purchasingUI)
        m_purchasingUI->OnPurchaseInitiated();
    // True just for the frame between the hold and the request. In that gap OnDisable has to
    // release the front end; afterwards the answer does.
    m_Holding = true;
    if (_Animator)
        _Animator->SetTrigger("ProcessingTrigger");
    co_await NextFrame();
    m_Holding = false;
    // The answer lets the front end go even if this entry has been hidden or destroyed meanwhile.
    Component* owner =
        m_purchasingUI ? static_cast<Component*>(m_purchasingUI.Get()) : Purchasing::PurchaseManager::Instance();
    // The callback may run after this entry is gone, so it holds checked references instead of
    // using this directly. It belongs to the purchasing UI, or else to the manager, so that hiding
    // the entry does not cancel it.
    const Ref<ShopItem> self(this);
    const Ref<PurchasingUI> purchasingUI = m_purchasingUI;
    // The manager can also refuse at once, in which case this callback runs before Purchase
    // returns; the release is the same.
    m_item->Purchase({owner, [self, purchasingUI](const std::optional<PurchaseError>& error) {
                          if (self)
                              self->Finish(error);
                          if (purchasingUI)
                              purchasingUI->OnPurchaseFinished();
                      }});
}

void ShopItem::Finish(const std::optional<PurchaseError>& error) {
    if (error) {
        Log::Error("{}", error->ErrorDescription);
        // An error of type None is logged but shows the player nothing.
        if (error->Type != ErrorType::None)
            ShowError(error->Type);
    } else {
        PopulateUI();
        OnPurchaseCompleteSuccess();
        OnPurchaseSuccess();
    }
    // The same trigger that Purchase fired, sent after success and failure alike to end the
    // processing state.
    if (_Animator)
        _Animator->SetTrigger("ProcessingTrigger");
}

void ShopItemVirtual::OnButtonClicked() {
    // A fixed entry whose offer the catalogue lacks has no item to buy.
    if (!m_item || OnCooldown())
        return;
    // Checked before the balance, because only this kind of item is paid for with coins or gems.
    if (!dynamic_cast<const Purchasing::VirtualCurrencyItem*>(m_item.get()))
        return Log::Error("Offer {} is set up wrongly on the backend", m_item->ItemId());
    const OfferRow& offer = *m_item->Offer;
    // Without a price the request cannot name the currency to pay with.
    if (offer.currency_cost.empty()) {
        Log::Error("Offer {} has no price", m_item->ItemId());
        return ShowError(ErrorType::Other);
    }
    const StonefrayUser& user = StonefrayUser::GetLocalUser();
    bool free = true;
    for (const auto& [currency, amount] : offer.currency_cost) {
        // Each listed currency must be covered: with a price of 500 and a balance of 300 the tap
        // ends here, before any request.
        if (user.CurrencyBalance(currency) < amount)
            return ShowError(ErrorType::CannotAfford);
        free = free && amount <= 0;
    }
    // Free only if no amount is above zero; there is nothing to confirm then, so the popup is
    // skipped.
    if (free)
        return Buy();
    ConfirmPopup* popup = ScreenRegistry::Instance()->GetScreen<ConfirmPopup>(ConfirmPopupId);
    if (!popup)
        return Log::Error("Missing confirmation popup for shop");
    // The question names the item; the line below it says how many, and what they cost, before anything is paid.
    const std::string* count = m_item->Offer->GetMeta("value_text");
    const std::string question =
        GetFormattedTranslation(ConfirmationTerm, GetTranslationIfAvailable(m_item->ItemName())) + "<br>" +
        (count && !count->empty()
             ? GetFormattedTranslation("TEXT_BUY_SHOP_ITEM_COUNT_PRICE", *count, m_item->CostString())
             : GetFormattedTranslation("TEXT_BUY_SHOP_ITEM_PRICE", m_item->CostString()));
    // The front end is not held while the question is open; that starts in Buy, and declining
    // leaves nothing to undo.
    popup->Show(question, "BUTTON_BUY", "BUTTON_CANCEL", {this, [this](bool yes) {
                                                              if (yes)
                                                                  Buy();
                                                          }});
}

bool ShopItemBundle::Configure(std::shared_ptr<PurchasableItem> item, Purchasing::ShopConfig* shopConfig) {
    m_item = std::move(item);
    m_shopConfig = shopConfig;
    const std::string& id = m_item->ItemId();
    const std::string offerPanel = "Offer_" + id, pricePanel = "PanelOnly_" + id;
    // A panel matches by its exact name, or when both names start with the starter pack prefix. So
    // "Offer_starter_pack_a" also serves an offer whose id is "starter_pack_b", while other offers
    // need a panel of their own.
    const auto matches = [](const std::string& name, const std::string& wanted, std::string_view family) {
        return name == wanted || (name.starts_with(family) && wanted.starts_with(family));
    };
    for (const Ref<GameObject>& panel : OfferTemplates) {
        if (!panel)
            continue;
        if (matches(panel->Name(), offerPanel, "Offer_starter_pack"))
            ShowWithPrice(*panel);
        if (matches(panel->Name(), pricePanel, "PanelOnly_starter_pack"))
            ShowWithPrice(*panel);
    }
    SetRawText(NameString, GetTranslationIfAvailable(m_item->ItemName()));
    SetRawText(CostString, m_item->CostString());
    // Hidden first and shown again below only if the player's state for this offer has an expiry.
    if (BundleNoteText)
        BundleNoteText->Owner().SetActive(false);
    const std::string* multiplier = m_item->Offer->GetMeta("value_multiplier");
    // A missing and an empty multiplier both hide the stamp.
    const bool stamped = multiplier && !multiplier->empty();
    if (stamped)
        SetRawText(ExtraValueText, GetFormattedTranslation("TEXT_VALUE_MULTIPLIER", *multiplier));
    if (ValueStampRoot)
        ValueStampRoot->SetActive(stamped);
    const AvailableOfferRow* state = StonefrayUser::GetLocalUser().GetOfferState(id);
    if (state && state->expires != 0) {
        ShowTimeLeft();
        if (BundleNoteText)
            BundleNoteText->Owner().SetActive(true);
    }
    return true;
}

void ShopItemBundle::ShowWithPrice(GameObject& panel) {
    const std::string previous = m_item->PrevCostString();
    // Without a former price the discount layout is hidden, so the panel shows the one price
    // alone.
    if (!previous.empty())
        SetRawText(PrevCostString, previous);
    else if (DiscountLayout)
        DiscountLayout->SetActive(false);
    SetRawText(BuyButtonPrice, m_item->CostString());
    panel.SetActive(true);
}

void ShopItemBundle::ShowTimeLeft() {
    SetRawText(BundleNoteText,
               TimeUtil::FormatRemainingTime(StonefrayUser::GetLocalUser().GetTimeUntilOfferExpires(m_item->ItemId())));
}

void ShopItemBundle::Update() {
    // Offers without a lifetime never count down or hide themselves.
    if (!m_item || m_item->Offer->lifetime_hours == 0)
        return;
    // Counts down by frame time, so the text is rewritten about once a second and not every frame.
    m_refreshTime -= Time::Delta();
    if (m_refreshTime > 0)
        return;
    m_refreshTime = BundleRefreshSeconds;
    ShowTimeLeft();
    if (StonefrayUser::GetLocalUser().GetTimeUntilOfferExpires(m_item->ItemId()) <= TimeSpan()) {
        Owner().SetActive(false);
        // The parent is laid out again so that the hidden bundle leaves no gap.
        if (GameObject* parent = Owner().Parent())
            Layout::Rebuild(*parent);
    }
}

void SpecifyShopItemVirtual::Awake() {
    m_shopItemVirtual = FirstInChildren<ShopItemVirtual>(Owner());
    const Purchasing::PurchaseManager* manager = Purchasing::PurchaseManager::Instance();
    if (!m_shopItemVirtual || !manager)
        return;
    // The offer is looked up once, as the entry wakes. If the catalogue lacks it, the entry keeps
    // its authored look and has no item to buy.
    if (std::shared_ptr<PurchasableItem> item = manager->ShareItem(OfferId))
        m_shopItemVirtual->Configure(std::move(item), ShopConfig.Get());
}

} // namespace Stonefray
