/*
 * Runs the chest opening: a popup steps through a list of states that open the chest, reveal its
 * rewards one by one and end on a summary. ChestRewardPopup::Show resets the states, ReceiveReward
 * hands them the contents, and the screen's animate-in and each state's OnStateComplete lead to
 * TriggerNextState. Item states keep a cursor and an idle flag that decide what a tap does. Coins
 * and gems are held back from the displayed balance until they are revealed.
 * OpenAllOwnedChestsPopup feeds the inventory's chests through that popup, one at a time.
 */
#include "frontend/chests/ChestOpening.h"

#include "backend/wrappers/Chests.h"
#include "data/GlobalConfig.h"
#include "data/Identifiers.h"
#include "data/cards/CardDetails.h"
#include "data/constants/Items.h"
#include "data/profile/StonefrayUser.h"
#include "data/tables/ArenaTable.h"
#include "data/tables/ItemTable.h"
#include "data/tables/SeasonTables.h"
#include "engine/animation/Animator.h"
#include "engine/core/Lint.h"
#include "engine/core/Text.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/SceneObjects.h"
#include "foundation/Translation.h"
#include "frontend/cards/CardVisuals.h"
#include "frontend/chests/ChestRewardIcons.h"
#include "frontend/chests/ChestRewards.h"
#include "frontend/chests/ChestSlots.h"
#include "services/analytics/events/CurrencyEvents.h"
#include "services/analytics/events/RewardEvents.h"
#include "ui/screens/MenuScreen.h"
#include "ui/screens/ScreenRegistry.h"
#include "ui/widgets/CardBorderSetter.h"
#include "ui/widgets/ItemComponent.h"
#include "ui/widgets/Widgets.h"

#include <algorithm>

namespace Stonefray {
namespace {

constexpr size_t MaxUpgradableCardsShown = 5;
constexpr char ArenaTrackOriginTerm[] = "TEXT_CHEST_FROM_ARENA_TRACK";
constexpr char SeasonTrackOriginTerm[] = "TEXT_CHEST_FROM_SEASON_TRACK";

void SetRarityTerm(Label* label, int rarity) {
    SetLocalisationTerm(label, GlobalConfig::Instance()->GetRaritySettings(rarity).DisplayNameTerm());
}

// Submits one event for each currency actually paid: 120 coins and 0 gems give a single event.
void SubmitChestEarnings(int chestId, const PlayerRewardUpdate& reward) {
    for (const char* currency : {Constants::CoinId, Constants::GemsId})
        if (const int amount = reward.GetCurrencyCount(currency); amount > 0)
            Analytics::Events::earn_chest(currency, amount, chestId).Submit();
}

/// Whether a tier of the season track that the player has completed pays that chest, on a side of it that is theirs.
bool SeasonTrackPays(int chestId) {
    const SeasonPass& season = StonefrayUser::GetLocalUser().Season;
    const SeasonRewardsTable& table = GlobalConfig::Instance()->SeasonRewardsTable();
    // CurrentTier is the tier still in progress, so it is left out: at 3, tiers 0, 1 and 2 are
    // searched.
    for (int tier = 0; tier < season.CurrentTier(); ++tier)
        if (const std::vector<SeasonRewardsTable::RewardData>* rewards = table.GetTierRewards(tier))
            for (const SeasonRewardsTable::RewardData& reward : *rewards)
                if (Text::ParseInt(reward.ItemId) == chestId && (!reward.Premium || season.HasPremium()))
                    return true;
    return false;
}

/// Where a chest of the inventory came from, for a player who did not ask for it to open: the highest step of the arena
/// track that pays that chest and that their stars have passed, else a tier of the season track that they have
/// completed. Empty where neither pays it.
std::string OriginOf(int chestId) {
    const int stars = StonefrayUser::GetLocalUser().ArenaXP;
    // The start value of -1 means that no step was reached, which keeps a step that needs 0 stars
    // valid. With 500 stars and steps paying this chest at 200, 400 and 600, the result is 400.
    int reached = -1;
    for (const auto& [id, reward] : GlobalConfig::Instance()->m_ArenaProgressionTable().ArenaProgression().rewards)
        if (Text::ParseInt(reward.item) == chestId && reward.req_xp <= stars)
            reached = std::max(reached, reward.req_xp);
    if (reached >= 0)
        return GetFormattedTranslation(ArenaTrackOriginTerm, reached);
    return SeasonTrackPays(chestId) ? GetTranslation(SeasonTrackOriginTerm) : "";
}

} // namespace

void ChestUnlockDataSource::AwardedCardFragment::Populate(int cardLevelId, int numAwarded, bool isNew) {
    CardValues::Populate(cardLevelId, StonefrayUser::GetLocalUser().GetCardLevel(cardLevelId));
    IsNew.SetValue(isNew);
    NumAwarded.SetValue(numAwarded);
}

void ChestUnlockCurrentCard::Populate(int cardLevelId, int numAwarded, bool isNew) {
    const StonefrayUser& user = StonefrayUser::GetLocalUser();
    // The inventory counts a card's copies under its fragment id, not under the card level id that
    // names the card.
    const int held = user.GetInventoryItemCount(Identifiers::CardLevelIdToCardFragmentId(cardLevelId));
    CardValues::Populate(cardLevelId, user.GetCardLevel(cardLevelId));
    IsNew.SetValue(isNew);
    NumAwarded.SetValue(numAwarded);
    // The inventory already includes the award, so it is taken off to get the count from before:
    // 12 held with 5 awarded gives 7. The floor keeps 3 held with 5 awarded at 0 instead of -2.
    PrevNumCards.SetValue(std::max(0, held - numAwarded));
}

// ---------------------------------------------------------------------------------------------------------------------

void ChestUnlockState::ChestRevealContent() {
    for (Animator* animator : {Chest3DAnimator.Get(), ChestUIAnimator.Get()})
        if (animator)
            animator->SetTrigger("content_reveal");
    // NextItem calls this after it has moved its cursor, so the counter is refreshed for the item
    // now coming up. Inactive parents are searched too, so a popup that is not active yet is still
    // found.
    if (auto* popup = GetComponentInParent<ChestRewardPopup>(Search::IncludeInactive)) {
        popup->UpdateRemainingItemCount();
        popup->ShowContinueHint(true);
    }
}

void ChestUnlockState::ChestDismiss() {
    for (Animator* animator : {Chest3DAnimator.Get(), ChestUIAnimator.Get()})
        if (animator)
            animator->SetTrigger("dismiss_chest");
}

void ChestUnlockState::TriggerStateAnimators(std::string_view name) {
    for (Animator* animator : StateAnimators)
        if (animator)
            animator->SetTrigger(name);
}

void ChestUnlockState::ResetStateAnimatorsTrigger(std::string_view name) {
    for (Animator* animator : StateAnimators)
        if (animator)
            animator->ResetTrigger(name);
}

void ChestUnlockState::SetStateAnimSpeed(float speed) {
    for (Animator* animator : StateAnimators)
        if (animator)
            animator->SetSpeed(speed);
}

void ChestUnlockState::SetAnimatorsBool(std::string_view name, bool value) {
    for (Animator* animator : StateAnimators)
        if (animator)
            animator->SetBool(name, value);
}

void ChestUnlockState::SetRootsActive(bool active) {
    for (GameObject* root : StateAnimRoots)
        if (root)
            root->SetActive(active);
}

// ---------------------------------------------------------------------------------------------------------------------

void ChestUnlockItemState::BeginState() {
    // A state with nothing to show completes at once, and the popup moves on to the next without
    // showing this one's roots.
    if (ItemCount() == 0) {
        OnStateComplete();
        return;
    }
    if (ClearsIdle())
        IsIdle = false;
    SetRootsActive(true);
    // Clears triggers left from an earlier run before NextItem sets "restart" anew.
    ResetStateAnimatorsTrigger("continue");
    ResetStateAnimatorsTrigger("restart");
    NextItem();
}

void ChestUnlockItemState::NextItem() {
    if (ClearsIdle())
        IsIdle = false;
    // The cursor starts at -1 after Reset and moves before the test. With 2 items, the first two
    // calls reveal items 0 and 1 and the third completes the state.
    if (++CurrentItem >= ItemCount()) {
        OnStateComplete();
        return;
    }
    TriggerStateAnimators("restart");
    ChestRevealContent();
}

// Must run before the state is used for another chest: a cursor left at the end would make the
// first NextItem complete at once.
void ChestUnlockItemState::Reset() {
    CurrentItem = -1;
    SetRootsActive(false);
}

void ChestUnlockItemState::OnContinue() {
    // A tap during the animation only speeds it up; a tap at idle moves on.
    if (!IsIdle) {
        SetStateAnimSpeed(FastForwardRate);
        return;
    }
    TriggerStateAnimators("continue");
    // Cleared at once, so a second quick tap speeds up the animation instead of sending "continue"
    // twice.
    IsIdle = false;
}

void ChestUnlockItemState::Anim_OnBeginIdle() {
    IsIdle = true;
    // Ends any fast-forward, so the speed-up lasts only until the item has come to rest.
    SetStateAnimSpeed(1);
}

// ---------------------------------------------------------------------------------------------------------------------

void ChestUnlockState_OpenChest::BeginState() {
    IsIdle = false;
    SetRootsActive(true);
    // The reward may arrive before or after this state begins. The stored flag covers the first
    // case and OnReceiveReward sets the animators in the second.
    SetAnimatorsBool("has_chest_reward", m_hasReward);
}

void ChestUnlockState_OpenChest::Reset() {
    // Forgets the reward, so the next chest's animators wait for their own.
    m_hasReward = false;
    SetAnimatorsBool("has_chest_reward", false);
    SetRootsActive(false);
    ResetStateAnimatorsTrigger("restart");
    ResetStateAnimatorsTrigger("reset");
}

void ChestUnlockState_OpenChest::OnContinue() {
    // At idle a tap does nothing here, unlike in the item states.
    if (!IsIdle)
        SetStateAnimSpeed(FastForwardRate);
}

void ChestUnlockState_OpenChest::OnReceiveReward(const PlayerRewardUpdate&) {
    // Any reward sets the flag, even an empty one; ChestRewardPopup::Show relies on the Reset that
    // follows to clear it.
    m_hasReward = true;
    SetAnimatorsBool("has_chest_reward", true);
}

void ChestUnlockState_OpenChest::Anim_OnBeginIdle() {
    IsIdle = true;
    SetStateAnimSpeed(1);
}

// ---------------------------------------------------------------------------------------------------------------------

void ChestUnlockState_RewardCurrency::OnReceiveReward(const PlayerRewardUpdate& reward) {
    m_currenciesToShow = ChestRewards::Currencies(reward);
}

void ChestUnlockState_RewardCurrency::PopulateUI(int withItem) {
    // The cursor is -1 before the first item and equals the count after the last, so both ends are
    // turned away.
    if (withItem < 0 || withItem >= ItemCount())
        return;
    const PlayerRewardUpdate::Currency& currency = m_currenciesToShow[withItem];
    SetRawText(QuantityText, Format("{0:N0}", currency.Quantity));
    for (const NamedObjectArray& group : Currencies)
        group.SetActive(group.Name == currency.Code);
    // The amount joins the displayed balance at the moment it is shown.
    if (auto* popup = GetComponentInParent<ChestRewardPopup>(Search::IncludeInactive))
        popup->ReleaseHeldCurrency(currency.Code);
}

void ChestUnlockState_RewardCard::OnReceiveReward(const PlayerRewardUpdate& reward) {
    // The whole reward is kept beside the fragments, because UnlockedCardOf needs it to tell
    // whether an item came with its card.
    m_reward = reward;
    m_cardsToShow = ChestRewards::CardFragments(reward);
}

void ChestUnlockState_RewardCard::PopulateUI(int withItem) {
    if (withItem < 0 || withItem >= ItemCount())
        return;
    const PlayerRewardUpdate::Item& item = m_cardsToShow[withItem];
    // Rewards name fragments, while the card view wants the card level id.
    ChestUnlockCurrentCard::Instance().Populate(Identifiers::CardFragmentIdToCardLevelId(item.Code), item.Quantity,
                                                ChestRewards::UnlockedCardOf(m_reward, item));
    if (RewardIcon)
        RewardIcon->Populate(item);
}

// ---------------------------------------------------------------------------------------------------------------------

void ChestUnlockState_RewardGem::OnReceiveReward(const PlayerRewardUpdate& reward) {
    // The same state serves chest after chest, so both lists start empty each time.
    m_items.clear();
    m_rewardedCards.clear();
    for (const PlayerRewardUpdate::Item& item : reward.m_Items) {
        if (item.Quantity <= 0)
            continue;
        if (const ItemRow* row = GlobalConfig::Instance()->GetItemDetails(item.Code); row && row->HasTag("gem"))
            m_items.push_back(item);
        // A card level id among the items is a card given by this chest. It is remembered only to
        // keep that card out of the upgrade suggestions.
        if (Identifiers::IsCardLevelId(item.Code))
            m_rewardedCards.push_back(item);
    }
}

// Replaces the base version rather than calling it, so that the "is_idle" animator flag is cleared
// along with IsIdle before the roots appear.
void ChestUnlockState_RewardGem::BeginState() {
    if (ItemCount() == 0) {
        OnStateComplete();
        return;
    }
    if (UpgradeAvailableCardsRoot)
        UpgradeAvailableCardsRoot->SetActive(false);
    IsIdle = false;
    SetAnimatorsBool("is_idle", false);
    SetRootsActive(true);
    ResetStateAnimatorsTrigger("continue");
    ResetStateAnimatorsTrigger("restart");
    NextItem();
}

void ChestUnlockState_RewardGem::NextItem() {
    IsIdle = false;
    SetAnimatorsBool("is_idle", false);
    // Drops a "continue" still pending from the last item, which could otherwise carry over into
    // the new one.
    ResetStateAnimatorsTrigger("continue");
    ChestUnlockItemState::NextItem();
}

void ChestUnlockState_RewardGem::Reset() {
    ChestUnlockItemState::Reset();
    // A skip can reset this state in the middle of a fast-forward, so the speed is put back here.
    SetStateAnimSpeed(1);
}

void ChestUnlockState_RewardGem::Anim_OnBeginIdle() {
    ChestUnlockItemState::Anim_OnBeginIdle();
    SetAnimatorsBool("is_idle", true);
}

void ChestUnlockState_RewardGem::PopulateUI(int withItem) {
    if (withItem < 0 || withItem >= ItemCount())
        return;
    const PlayerRewardUpdate::Item& item = m_items[withItem];
    const ItemRow* row = GlobalConfig::Instance()->GetItemDetails(item.Code);
    if (!row)
        return;
    SetLocalisationTerm(NameText, row->NameTerm());
    SetRawText(QuantityText, Format("{0:N0}", item.Quantity));
    SetRarityTerm(RarityText, row->rarity);
    if (ItemPicture)
        ItemPicture->SetItemId(item.Code);
    // The number of cells made decides both the root and the animator flag, so they agree.
    const bool shown = PopulateUpgradesAvailable(item.Code) > 0;
    if (UpgradeAvailableCardsRoot)
        UpgradeAvailableCardsRoot->SetActive(shown);
    SetAnimatorsBool("show_upgrades_available", shown);
}

// Rebuilds the cells for one item and returns how many there are.
// CardUtils::GetCardsAffectedByItems returns an empty list, so as it stands the root is just
// emptied, the result is 0 and the section stays hidden.
int ChestUnlockState_RewardGem::PopulateUpgradesAvailable(int itemId) {
    DestroyAllChildren(UpgradeAvailableCardsRoot.Get());
    const StonefrayUser& user = StonefrayUser::GetLocalUser();
    std::vector<int> cards = CardUtils::GetCardsAffectedByItems(user, {itemId});
    std::erase_if(cards, [&](int card) {
        return std::ranges::any_of(m_rewardedCards, [&](const auto& unlocked) { return unlocked.Code == card; });
    });
    // The limit is applied before the loop tests affordability, so fewer cells than the limit may
    // appear.
    cards = ChestRewards::DeckCardsFirst(std::move(cards), user.GetDeckCards(user.GetCurrentDeckSlot()),
                                         MaxUpgradableCardsShown);
    int shown = 0;
    for (const int card : cards) {
        if (!user.CanAffordCardUpgrade(card) || !UpgradableCardCell || !CardTemplate)
            continue;
        GameObject* cell = Instantiate(UpgradableCardCell.Get(), UpgradeAvailableCardsRoot.Get());
        cell->SetActive(true);
        CardVisuals* visuals = Instantiate(CardTemplate.Get(), cell);
        visuals->Owner().SetActive(true);
        visuals->SetShowCanAffordUpgrade(true);
        // The level -1 is CardVisuals::ShowAtLocalPlayersLevel, so the cell shows the player's own
        // level.
        visuals->Populate(card, -1);
        ++shown;
    }
    return shown;
}

// ---------------------------------------------------------------------------------------------------------------------

void AdditionalChestRewardItem::Popuplate(int itemId) {
    // A card gets a title, a picture and a border; another item gets only its border from the item
    // table, and its title and picture are left as they are.
    if (Identifiers::IsCardLevelId(itemId)) {
        SetRawText(TitleText, CardTerm.empty() ? std::string() : GetTranslationIfAvailable(CardTerm));
        if (const CardDetails* card = GlobalConfig::Instance()->GetCardDetails(itemId)) {
            if (ItemGraphic)
                ItemGraphic->SetSprite(card->Card());
            if (BorderSetter)
                BorderSetter->SetRarity(static_cast<int>(card->Rarity()));
        }
        return;
    }
    if (const ItemRow* row = GlobalConfig::Instance()->GetItemDetails(itemId); row && BorderSetter)
        BorderSetter->SetRarity(row->rarity);
}

void ChestUnlockState_RewardAvatar::OnReceiveReward(const PlayerRewardUpdate& reward) {
    const StonefrayUser& user = StonefrayUser::GetLocalUser();
    // The filter itself stays free of the profile and the item table: it is given one function for
    // the count held and one that tells whether an id is configured.
    m_itemsToShow = ChestRewards::NewAvatars(
        reward, [&](int id) { return user.GetInventoryItemCount(id); },
        [](int id) { return GlobalConfig::Instance()->GetItemDetails(id) != nullptr; });
}

void ChestUnlockState_RewardAvatar::PopulateUI(int withItem) {
    if (withItem < 0 || withItem >= ItemCount())
        return;
    const int id = m_itemsToShow[withItem].Code;
    const ItemRow* row = GlobalConfig::Instance()->GetItemDetails(id);
    if (!row)
        return;
    SetLocalisationTerm(NameText, row->NameTerm());
    SetRarityTerm(RarityText, row->rarity);
    if (RewardItem)
        RewardItem->Popuplate(id);
}

// ---------------------------------------------------------------------------------------------------------------------

void ChestUnlockState_Summary::Update() {
    // Counts down the passes that PopulateUI asked for, then leaves the layout alone.
    if (m_rebuildLayout <= 0)
        return;
    --m_rebuildLayout;
    MarkLayoutForRebuildAll(DetailsLayoutRoot.Get());
}

void ChestUnlockState_Summary::BeginState() {
    ChestDismiss();
    SetRootsActive(true);
    // A skip can arrive here before some amounts were revealed, so whatever is still held goes
    // back to the displayed balance.
    if (auto* popup = GetComponentInParent<ChestRewardPopup>(Search::IncludeInactive))
        popup->ReleaseAllHeldCurrencies();
}

void ChestUnlockState_Summary::Reset() {
    SetRootsActive(false);
}

void ChestUnlockState_Summary::OnReceiveReward(const PlayerRewardUpdate& reward) {
    m_reward = reward;
    // Filled when the reward arrives and not when the state begins, so a skip straight to the
    // summary finds it ready.
    PopulateUI(0);
}

void ChestUnlockState_Summary::PopulateUI(int) {
    // What the reveal showed one by one: the forging stones, and the avatars that are new to the player.
    const StonefrayUser& user = StonefrayUser::GetLocalUser();
    const std::vector<PlayerRewardUpdate::Item> avatars = ChestRewards::NewAvatars(
        m_reward, [&](int id) { return user.GetInventoryItemCount(id); },
        [](int id) { return GlobalConfig::Instance()->GetItemDetails(id) != nullptr; });
    // Other items in the reward are not listed in the summary, so a new kind of reward needs a
    // case here to be seen.
    const auto isShownItem = [&](const PlayerRewardUpdate::Item& item) {
        const ItemRow* row = GlobalConfig::Instance()->GetItemDetails(item.Code);
        return (row && row->HasTag("gem")) || std::ranges::count(avatars, item.Code, &PlayerRewardUpdate::Item::Code);
    };
    const ChestRewards::Summary summary = ChestRewards::SummaryOf(m_reward, isShownItem);
    if (CoinsRoot)
        CoinsRoot->SetActive(summary.Coins > 0);
    if (DiamondsRoot)
        DiamondsRoot->SetActive(summary.Gems > 0);
    // The text is written even for 0, as "+0", but its root is hidden then.
    SetRawText(CoinsQuantityText, Format("+{0:N0}", summary.Coins));
    SetRawText(GemsQuantityText, Format("+{0:N0}", summary.Gems));
    ChestUnlockDataSource::Instance().AllCards.SetFrom(
        summary.Cards, [&](ChestUnlockDataSource::AwardedCardFragment& card, const PlayerRewardUpdate::Item& item) {
            card.Populate(Identifiers::CardFragmentIdToCardLevelId(item.Code), item.Quantity,
                          ChestRewards::UnlockedCardOf(m_reward, item));
        });
    ChestUnlockDataSource::Instance().AllItems.SetFrom(
        summary.Items, [](ChestUnlockDataSource::AwardedItem& shown, const PlayerRewardUpdate::Item& item) {
            const ItemRow* row = GlobalConfig::Instance()->GetItemDetails(item.Code);
            shown.ItemId.SetValue(item.Code);
            shown.NumAwarded.SetValue(item.Quantity);
            shown.Name.SetValue(row ? GetTranslation(row->NameTerm()) : std::string());
        });
    // Asks Update to mark the layout on each of the next three updates, after the lists above have
    // been refilled.
    m_rebuildLayout = 3;
}

// ---------------------------------------------------------------------------------------------------------------------

void ChestRewardPopup::Awake() {
    // The first state starts when the screen has finished animating in. After that, each state's
    // completion starts the next through the same method.
    if (Screen) {
        Screen->OnAnimateInCompleted.Add(this, &ChestRewardPopup::TriggerNextState);
        Screen->OnAnimateOutCompleted.Add(this, &ChestRewardPopup::AnimOutCompleted);
    }
    for (ChestUnlockState* state : States)
        if (state)
            state->OnStateComplete.Add(this, &ChestRewardPopup::TriggerNextState);
}

void ChestRewardPopup::OnDestroy() {
    if (Screen) {
        Screen->OnAnimateInCompleted.RemoveAll(this);
        Screen->OnAnimateOutCompleted.RemoveAll(this);
    }
    for (ChestUnlockState* state : States)
        if (state)
            state->OnStateComplete.RemoveAll(this);
}

void ChestRewardPopup::OnEnable() {
    for (ChestUnlockState* state : States)
        if (state)
            state->Reset();
}

void ChestRewardPopup::Show(int chestId) {
    // Gives back what an earlier chest still holds, so its amounts cannot stay missing from the
    // displayed balance.
    ReleaseAllHeldCurrencies();
    const std::string nameTerm = "CHEST_" + std::to_string(chestId) + "_NAME";
    // A chest without a translated name gets a blank one instead of its raw term.
    ChestUnlockDataSource::Instance().ChestName.SetValue(HasTranslation(nameTerm) ? GetTranslation(nameTerm) : "");
    ChestUnlockDataSource::Instance().ChestOrigin.SetValue("");
    if (ChestModel) {
        ChestModel->ChestId = chestId;
        ChestModel->ShowClosed();
    }
    // Before the first state: taps and skips are ignored until TriggerNextState moves the index to
    // 0.
    m_currentState = -1;
    // A skip before this chest's reward arrives must not show the last chest's.
    m_reward = {};
    for (ChestUnlockState* state : States)
        if (state)
            state->OnReceiveReward(m_reward);
    // Must follow the empty reward above. That call sets the opening state's reward flag, and
    // Reset clears it again; in the other order the chest would seem to have its reward already.
    for (ChestUnlockState* state : States)
        if (state)
            state->Reset();
    ChestUnlockDataSource::Instance().AllCards.SetNull();
    UpdateRemainingItemCount();
    if (Screen)
        Screen->UI_Show();
}

void ChestRewardPopup::ReceiveReward(const PlayerRewardUpdate& reward) {
    // A second reward must not add to amounts still held from the first.
    ReleaseAllHeldCurrencies();
    m_reward = reward;
    // The balances already hold the reward: they take it back, and count up as the reveal shows each amount.
    StonefrayUser& user = StonefrayUser::GetLocalUser();
    m_heldIn = user.PendingReward();
    for (const PlayerRewardUpdate::Currency& currency : ChestRewards::Currencies(reward)) {
        // Other currencies are not held back, so releasing them later finds no entry and does
        // nothing.
        if (currency.Code != Constants::CoinId && currency.Code != Constants::GemsId)
            continue;
        // Each hold is undone by the same amount: 200 coins add 200 to the pending reward here,
        // and ReleaseHeldCurrency takes 200 off again.
        m_heldIn->AdjustCurrency(currency.Code, currency.Quantity);
        m_held.push_back(currency);
    }
    // One notice is sent after the loop, so listeners do not see a state with only some of the
    // amounts held.
    if (!m_held.empty())
        user.InvokeBankDisplayChanged();
    for (ChestUnlockState* state : States)
        if (state)
            state->OnReceiveReward(reward);
    UpdateRemainingItemCount();
}

void ChestRewardPopup::ReleaseHeldCurrency(std::string_view code) {
    const auto held = std::ranges::find(m_held, code, &PlayerRewardUpdate::Currency::Code);
    // Makes repeated releases harmless: the entry is gone after the first, so the amount is never
    // given back twice.
    if (held == m_held.end())
        return;
    if (m_heldIn)
        m_heldIn->AdjustCurrency(code, -held->Quantity);
    m_held.erase(held);
    StonefrayUser::GetLocalUser().InvokeBankDisplayChanged();
}

void ChestRewardPopup::ReleaseAllHeldCurrencies() {
    // The code is copied because the call erases the entry that owns the string. Each pass removes
    // the front entry, so the loop ends.
    while (!m_held.empty())
        ReleaseHeldCurrency(std::string(m_held.front().Code));
    // Dropped only after the loop, since the releases still adjust it.
    m_heldIn.reset();
}

void ChestRewardPopup::UI_Continue() {
    if (m_currentState < 0 || m_currentState >= static_cast<int>(States.size()))
        return;
    // Hidden as soon as the player taps; the next reveal brings it back.
    ShowContinueHint(false);
    if (ChestUnlockState* state = States[m_currentState])
        state->OnContinue();
}

void ChestRewardPopup::UI_SkipToEnd() {
    const int count = static_cast<int>(States.size());
    // Ignored before the sequence starts, and in the last state, where nothing is left to skip.
    if (m_currentState < 0 || m_currentState >= count - 1)
        return;
    // The state being left hides its roots here. The states in between are never begun, so they
    // need no clean-up.
    if (ChestUnlockState* state = States[m_currentState])
        state->Reset();
    ShowContinueHint(false);
    m_currentState = count - 1;
    if (ChestUnlockState* last = States[m_currentState])
        last->BeginState();
}

void ChestRewardPopup::OnRevealItem() {
    UpdateRemainingItemCount();
    ShowContinueHint(true);
}

void ChestRewardPopup::ShowContinueHint(bool show) {
    if (ContinueTextRoot)
        ContinueTextRoot->SetActive(show);
}

void ChestRewardPopup::TriggerNextState() {
    const int count = static_cast<int>(States.size());
    // The index moves before BeginState, because an empty state completes inside that call and
    // re-enters this method. Several empty states in a row are passed in one go.
    ++m_currentState;
    // The last state has nothing to continue to: with 5 states the hint shows for indexes 0 to 3
    // and not for 4.
    ShowContinueHint(m_currentState < count - 1);
    // When the last state completes, the index equals the count and nothing begins; UI_Continue
    // and UI_SkipToEnd ignore that value too.
    if (m_currentState < count)
        if (ChestUnlockState* state = States[m_currentState])
            state->BeginState();
}

void ChestRewardPopup::UpdateRemainingItemCount() {
    // The sum starts at -1, so the counter reads one less than the states' total: 4 items
    // remaining are shown as 3.
    int remaining = -1;
    for (const ChestUnlockState* state : States)
        if (state)
            remaining += state->NumRemainingItemsToShow();
    SetRawText(RemainingItemCountText, std::to_string(remaining));
    SetRawText(RemainingItemCountShadowText, std::to_string(remaining));
    ChestUnlockDataSource::Instance().NumberItemsRemaining.SetValue(remaining);
}

// ---------------------------------------------------------------------------------------------------------------------

void OpenAllOwnedChestsPopup::OnEnable() {
    StonefrayUser& user = StonefrayUser::GetLocalUser();
    user.OnInventoryChanged.Add(this, &OpenAllOwnedChestsPopup::OnInventoryChanged);
    // Sets the flag at once, as the event only reports later changes.
    OnInventoryChanged(user);
}

void OpenAllOwnedChestsPopup::OnDisable() {
    StonefrayUser::GetLocalUser().OnInventoryChanged.RemoveAll(this);
}

// OriginOf picks these terms in code, so both are declared here for the translation check.
void OpenAllOwnedChestsPopup::Validate(Lint& lint) const {
    lint.RequireTerm(*this, ArenaTrackOriginTerm);
    lint.RequireTerm(*this, SeasonTrackOriginTerm);
}

void OpenAllOwnedChestsPopup::OnInventoryChanged(StonefrayUser& user) {
    m_hasChestsInInventory = user.CountInventoryItems(&Identifiers::IsChestId) > 0;
}

ChestRewardPopup* OpenAllOwnedChestsPopup::GetChestRewardPopup() {
    // Looked up once and kept; if no popup is found, the next call tries again.
    if (!m_chestRewardPopup)
        m_chestRewardPopup = ScreenRegistry::Instance()->GetScreen<ChestRewardPopup>();
    return m_chestRewardPopup.Get();
}

void OpenAllOwnedChestsPopup::Show(Callback<> onComplete) {
    // Queued before the test below, so a caller who asks during a run is still called back.
    m_onComplete.push_back(std::move(onComplete));
    // The queue already holds every chest that the inventory had, and whoever asked now is called back with the rest.
    if (m_running)
        return;
    const StonefrayUser& user = StonefrayUser::GetLocalUser();
    // Each chest held gets its own entry, so three of one id are opened as three. A negative count
    // is raised to 0, since as an unsigned length it would become huge.
    for (const int id : user.GetAllInventoryItems())
        if (Identifiers::IsChestId(id))
            m_chests.insert(m_chests.end(), std::max(user.GetInventoryItemCount(id), 0), id);
    // With nothing to open or no popup to open it in, the callers are answered at once and no
    // chest is taken from the inventory.
    if (m_chests.empty() || !GetChestRewardPopup()) {
        m_chests.clear();
        Finish();
        return;
    }
    m_running = true;
    OpenNextChest();
}

// Needs a non-empty queue and an existing popup, which Show checks before the first call. The
// chest leaves the queue before it opens, so OnChestClosed sees only those still to come.
void OpenAllOwnedChestsPopup::OpenNextChest() {
    const int chestId = m_chests.front();
    m_chests.erase(m_chests.begin());
    ChestRewardPopup* popup = GetChestRewardPopup();
    // Runs for each chest, so the old handler is removed first; a second one would open two chests
    // for one closing.
    popup->OnAnimOutCompleted.Remove(this, &OpenAllOwnedChestsPopup::OnChestClosed);
    popup->OnAnimOutCompleted.Add(this, &OpenAllOwnedChestsPopup::OnChestClosed);
    // Comes before the two steps that follow, because Show blanks the origin text and clears the
    // reward.
    popup->Show(chestId);
    ChestUnlockDataSource::Instance().ChestOrigin.SetValue(OriginOf(chestId));
    // The popup opens without waiting for the answer. The contents and the analytics events follow
    // when the reward arrives.
    BackendWrapper::Chests::OpenInventoryChest(
        chestId, {this, [this, chestId](const PlayerRewardUpdate& reward) {
                      if (ChestRewardPopup* shown = GetChestRewardPopup())
                          shown->ReceiveReward(reward);
                      using Type = Analytics::Events::open_chest::chest_type;
                      Analytics::Events::open_chest(Type::inventory_chest, chestId, reward).Submit();
                      SubmitChestEarnings(chestId, reward);
                  }});
}

void OpenAllOwnedChestsPopup::OnChestClosed() {
    // The next chest waits until the popup has animated out, so the same popup can be reused.
    if (!m_chests.empty()) {
        OpenNextChest();
        return;
    }
    // Unsubscribes at the end of the queue, so that chests opened from elsewhere do not call back
    // here.
    if (ChestRewardPopup* popup = GetChestRewardPopup())
        popup->OnAnimOutCompleted.Remove(this, &OpenAllOwnedChestsPopup::OnChestClosed);
    Finish();
}

void OpenAllOwnedChestsPopup::Finish() {
    // Cleared before the callbacks run, so that one of them may call Show and start a new run.
    m_running = false;
    // The list is emptied before the first call. A callback that queues another through Show adds
    // to the new list and does not disturb this loop.
    for (Callback<>& callback : std::exchange(m_onComplete, {}))
        if (callback)
            callback();
}

} // namespace Stonefray
