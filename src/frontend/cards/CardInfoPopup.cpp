/*
 * Runs the popup that shows one card and lets the player upgrade or use it. Show fills
 * CurrentCard, and RefreshUI publishes what can be done with it to the shared
 * CardInfoPopupDataSource, which bindings read. An upgrade blocks input, goes to the backend and
 * returns through OnUpgraded, which starts an animation. RefreshCardInfoPopupData offers the calls
 * with which that animation can freeze parts of the popup, refresh the data and release the parts
 * one by one.
 */
#include "frontend/cards/CardInfoPopup.h"

#include "backend/core/Backend.h"
#include "data/cards/CardDetails.h"
#include "data/constants/Items.h"
#include "data/profile/StonefrayUser.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Tweens.h"
#include "engine/core/Text.h"
#include "engine/render/Sprite.h"
#include "frontend/cards/CardPopups.h"
#include "frontend/cards/CardSelectScreenManager.h"
#include "frontend/cards/CardSkinPopup.h"
#include "frontend/cards/CardStats.h"
#include "frontend/shop/NotEnoughCurrencyPopup.h"
#include "services/analytics/events/CardEvents.h"
#include "services/analytics/events/CurrencyEvents.h"
#include "services/analytics/events/UiEvents.h"
#include "ui/binding/DataBinding.h"
#include "ui/screens/MainFrameController.h"
#include "ui/screens/ScreenRegistry.h"
#include "ui/widgets/AnimatorBindings.h"

namespace Stonefray {
namespace {

using Analytics::Events::card_management;
using Analytics::Events::ui_interact_card_info;
using Reason = StonefrayUser::CannotAffordUpgradeReason;

constexpr char UpgradeState[] = "CardInfoUpgrade";
constexpr char SkinPopupId[] = "CardSkinPopup";

CardInfoPopup* FindPopup() {
    return ScreenRegistry::Instance()->GetScreen<CardInfoPopup>();
}

// Does nothing when there is no main frame.
void SetInputOverride(bool inputEnabled, bool showProcessing) {
    if (MainFrameController* frame = MainFrameController::Instance())
        frame->SetInputOverride(inputEnabled, showProcessing);
}

} // namespace

// Passing false for the permission turns off both the upgrade and the use action.
void CardInfoPopup::Inspect(int cardId) {
    if (CardInfoPopup* popup = FindPopup())
        popup->Show(cardId, StonefrayUser::GetLocalUser().GetCardLevel(cardId), false, false);
}

void CardInfoPopup::OnDisable() {
    // Every screen is switched off once as its scene loads.
    if (CurrentCard)
        ui_interact_card_info::Submit(ui_interact_card_info::location::close);
}

// OnUpgraded plays this state by name, and input stays blocked until its animation ends, so the
// state is required up front.
void CardInfoPopup::Validate(Lint& lint) const {
    if (Animator)
        RequireAnimatorState(lint, *this, *Animator, UpgradeState);
}

// The card is populated before the screen opens, so the popup does not appear with the previous
// card. Negative levels are raised to 0, which RefreshUI treats as not owned.
void CardInfoPopup::Show(int cardId, int cardLevel, bool allowUpgrade, bool) {
    m_allowUpgrade = m_allowUse = allowUpgrade;
    Populate(cardId, std::max(cardLevel, 0), true);
    GetComponent<MenuScreen>()->UI_Show();
    card_management().Submit(card_management::event_type::view_info, cardId);
}

// Replaces CurrentCard before refreshing, because both refreshes read it. Callers that want the
// stats to change at a later moment pass false and call RefreshStats themselves.
void CardInfoPopup::Populate(int cardId, int cardLevel, bool refreshStats) {
    CurrentCard.emplace(cardId, cardLevel);
    RefreshUI();
    if (refreshStats)
        RefreshStats();
    CardInfoPopupDataSource::Instance().UpgradeInputEnabled.SetValue(m_allowUpgrade);
}

// Needs CurrentCard to be set: value() throws on an empty optional.
void CardInfoPopup::RefreshUI() {
    const StonefrayUser& user = StonefrayUser::GetLocalUser();
    Deck::Card& card = CurrentCard.value();
    // The level is updated first because ownership and the upgrade limit below are derived from
    // it.
    card.UpdateLevel();
    const bool isOwned = card.Level() != 0;
    const bool isInDeck = std::ranges::count(user.GetDeckCards(user.GetCurrentDeckSlot()), card.CardId()) != 0;
    const bool mayAct = isOwned && card.Details()->AllowedInDeck();

    CardInfoPopupDataSource& data = CardInfoPopupDataSource::Instance();
    data.Populate(card.CardId(), card.Level());
    // The Enabled values include this popup's permissions and the deck rule. CanAffordUpgrade and
    // CanUse leave both out, so a card opened through Inspect can have CanUse true while
    // UseEnabled is false.
    data.UpgradeEnabled.SetValue(mayAct && m_allowUpgrade && card.Level() < card.Details()->MaxLevel());
    data.UseEnabled.SetValue(mayAct && m_allowUse && !isInDeck);
    data.CanAffordUpgrade.SetValue(user.CanAffordCardUpgrade(&card) == Reason::CanUpgrade);
    data.CanUse.SetValue(isOwned && !isInDeck);
}

void CardInfoPopup::RefreshStats() {
    if (auto* stats = GetComponentInChildren<CardInfoStats>(); stats && CurrentCard)
        stats->Setup(*CurrentCard);
}

// Asks the profile why an upgrade may not go ahead and answers each reason differently. Missing
// fragments end here with a nudge of the progress bar, before the level_up event is sent; the
// other outcomes are counted as an attempt.
void CardInfoPopup::UI_UpgradeCard() {
    if (!CurrentCard)
        return;
    const StonefrayUser& user = StonefrayUser::GetLocalUser();
    const Reason reason = user.CanAffordCardUpgrade(&*CurrentCard);
    if (reason == Reason::Cards)
        return PointOutMissingFragments();

    ui_interact_card_info::Submit(ui_interact_card_info::location::level_up);
    // The cost is taken now and captured for OnUpgraded, since by then the card's level has risen
    // and the lookup would give the price of the next upgrade.
    const int coins = CurrentCard->Details()->GetUpgradeCost(CurrentCard->Level()).coins;
    if (reason == Reason::CanUpgrade) {
        // Input is blocked before the request goes out, so a second press cannot start another
        // upgrade while this one is pending.
        SetInputOverride(false, true);
        Backend::Instance().UpgradeCard(CurrentCard->CardId(), {this, [this, coins] { OnUpgraded(coins); }});
    } else if (reason == Reason::Currency) {
        if (auto* popup = ScreenRegistry::Instance()->GetScreen<NotEnoughCurrencyPopup>())
            popup->Show(user.CoinBalance(), coins);
    } else if (reason == Reason::Gems && m_UpgradeFailedPopup) {
        m_UpgradeFailedPopup->Display(*CurrentCard);
    }
}

void CardInfoPopup::PointOutMissingFragments() {
    if (!ProgressBarRoot)
        return;
    // A killed tween can stop partway, so the scale is reset to 1 before the next punch. Otherwise
    // quick repeated presses would start from a distorted size.
    Tweens::Kill(*ProgressBarRoot);
    ProgressBarRoot->SetLocalScale(Vector3(1));
    Tweens::PunchScale(*ProgressBarRoot, Vector3(0.2f), 0.25f, 10, 1);
}

// Finishes a successful upgrade. With an animation, input stays blocked but the processing display
// goes away, and Anim_OnCardInfoUpdateAnimComplete gives the input back; without one, input
// returns at once.
void CardInfoPopup::OnUpgraded(int coinsSpent) {
    // A popup that has been covered meanwhile cannot play the animation that would give the input back.
    const bool canAnimate = Animator && Animator->IsActiveAndEnabled();
    SetInputOverride(!canAnimate, false);
    if (canAnimate)
        Animator->Play(UpgradeState);
    // Updated before the event is built, so that the event carries the new level.
    CurrentCard->UpdateLevel();
    Analytics::Events::spend_card_upgrade(Constants::CoinId, coinsSpent, CurrentCard->CardId(), CurrentCard->Level())
        .Submit();
}

void CardInfoPopup::Anim_OnCardInfoUpdateAnimComplete() {
    SetInputOverride(true, false);
}

// Closes the popup first, then hands the card to the deck screen if that is active. The use event
// is sent in either case.
void CardInfoPopup::UI_UseCard() {
    GetComponent<MenuScreen>()->UI_Close();
    CardSelectScreenManager* deckScreen = CardSelectScreenManager::Instance();
    if (CurrentCard && deckScreen && deckScreen->IsActiveAndEnabled())
        deckScreen->UI_EnterReplaceCardMode(*CurrentCard);
    ui_interact_card_info::Submit(ui_interact_card_info::location::use);
}

// The skin popup is given its card before it is shown.
void CardInfoPopup::UI_ShowSkinSelect() {
    auto* popup = ScreenRegistry::Instance()->GetScreen<CardSkinPopup>(SkinPopupId);
    if (!popup || !CurrentCard)
        return;
    popup->Init(CurrentCard->CardId());
    ScreenRegistry::Instance()->ShowScreen(SkinPopupId);
}

// A ShowAtLevel of 0 is a real level and is passed on; just negative values look up the player's
// own.
void CardInfoShowInfoPopup::UI_ShowPopup() {
    const int level = ShowAtLevel >= 0 ? ShowAtLevel : StonefrayUser::GetLocalUser().GetCardLevel(CardId);
    if (CardInfoPopup* popup = FindPopup())
        popup->Show(CardId, level, AllowUpgrade, false);
}

// Releases the parts that are still held when the animation is cut short. The exchange empties the
// list first, and releasing a part that was already let go merely clears the flag again.
void RefreshCardInfoPopupData::OnDisable() {
    for (const std::string& name : std::exchange(m_affectedTransforms, {}))
        EnbableDataUpdates(name);
}

// Leaves the stats alone so that the animation can update them separately. Populate takes the id
// and level by value, so it can replace the card they came from.
void RefreshCardInfoPopupData::RefreshCardInfoPopup() {
    if (CardInfoPopup* popup = FindPopup(); popup && popup->CurrentCard)
        popup->Populate(popup->CurrentCard->CardId(), popup->CurrentCard->Level(), false);
}

void RefreshCardInfoPopupData::RefreshStats() {
    if (CardInfoPopup* popup = FindPopup())
        popup->RefreshStats();
}

// Names that match no part are ignored and not remembered.
void RefreshCardInfoPopupData::DisableDataUpdates(const std::string& name) {
    if (const GameObject* part = FindPart(name)) {
        for (DataBinding* binding : part->GetComponentsInChildren<DataBinding>())
            binding->SetIgnoreSourceUpdates(true);
        m_affectedTransforms.push_back(name);
    }
}

// Inactive children are included so that a binding switched off since it was held is released as
// well; OnDisable relies on this.
void RefreshCardInfoPopupData::EnbableDataUpdates(const std::string& name) {
    if (const GameObject* part = FindPart(name))
        for (DataBinding* binding : part->GetComponentsInChildren<DataBinding>(Search::IncludeInactive))
            binding->SetIgnoreSourceUpdates(false);
}

// Ignores case and returns the first match, so a later entry with the same name is not reached.
GameObject* RefreshCardInfoPopupData::FindPart(std::string_view name) const {
    for (const NamedTransform& part : NamedTransforms)
        if (Text::EqualsIgnoreCase(part.Name, name))
            return part.Transform;
    return nullptr;
}

} // namespace Stonefray
