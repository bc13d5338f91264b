/*
 * Lays out and fills the arena track in proportion to arena experience, with the total from
 * ArenaUtils as the common scale. ProgressionBar sizes its root and sets the fill, and follows the
 * user's display changes while enabled. The two marker sets build their markers in Start, one the
 * numbered ticks and the other a marker per reward of the arena table, and both place them through
 * TrackPosition. A reward marker keeps a copy of its reward, derives a state and a content type
 * from it, and switches its authored objects to match. Changes of the user's arena progression
 * reach the markers through the reward set's list.
 */
#include "frontend/profile/ProgressionBar.h"

#include "backend/wrappers/PlayerDetails.h"
#include "data/ArenaUtils.h"
#include "data/ChestDetails.h"

#include "data/GlobalConfig.h"
#include "data/Identifiers.h"
#include "data/constants/Items.h"
#include "data/profile/PlayerRewardUpdate.h"
#include "data/profile/StonefrayUser.h"
#include "data/tables/ArenaTable.h"
#include "data/tables/ItemTable.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Text.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "foundation/SceneObjects.h"
#include "foundation/Translation.h"
#include "frontend/cards/CardInfoPopup.h"
#include "frontend/cards/CardVisuals.h"
#include "frontend/chests/ChestInfo.h"
#include "frontend/chests/ChestSlots.h"
#include "frontend/rewards/RewardSequencer.h"
#include "ui/screens/MainFrameController.h"
#include "ui/screens/ScreenRegistry.h"
#include "ui/widgets/ItemComponent.h"
#include "ui/widgets/ProgressBars.h"
#include "ui/widgets/Widgets.h"

namespace Stonefray {
namespace {

constexpr const char* MaxText = "MAX";

StonefrayUser& User() {
    return StonefrayUser::GetLocalUser();
}

// Does nothing while there is no main frame, so callers need no check of their own.
void SetInputOverride(bool inputEnabled) {
    if (MainFrameController* frame = MainFrameController::Instance())
        frame->SetInputOverride(inputEnabled, false);
}

// The anchored y becomes 0 whatever the template had. A marker without a RectTransform stays where
// it was created.
void Place(GameObject& marker, float x) {
    if (auto* rect = marker.GetComponent<RectTransform>())
        rect->SetAnchoredPosition({x, 0});
}

} // namespace

float TrackPosition(int requiredXP, int totalXP, float width, float inset) {
    // A track without length puts everything at its start rather than dividing by nothing.
    const float fraction = totalXP > 0 ? static_cast<float>(requiredXP) / static_cast<float>(totalXP) : 0;
    // 50 of 200 experience on a track 1000 wide with an inset of 20 gives 0.25 * 960 + 20 = 260.
    // The fraction is not clamped, so a point above the total would land beyond the far inset.
    return fraction * (width - 2 * inset) + inset;
}

void ProgressionBar::Start() {
    IsDeprecated(*this);
}

void ProgressionBar::OnEnable() {
    // Later changes may animate, but the first fill below may not: m_previousXP is still 0 or
    // dates from before the bar was disabled, and simply opening the screen would otherwise raise
    // OnXPAwarded.
    User().OnDetailsDisplayChanged.Add(this, [this](StonefrayUser& user) { SetBarFill(user, true); });
    UpdateWidth();
    SetBarFill(User(), false);
}

void ProgressionBar::OnDisable() {
    // Pairs with OnEnable. Without it, each time the bar is enabled again would add one more
    // listener.
    User().OnDetailsDisplayChanged.RemoveAll(this);
}

float ProgressionBar::TotalBarWidth() const {
    // With 2 units per experience, a total of 100 and a padding of 10, the bar is 200 + 20 = 220
    // long. BarFractionForXP divides by this same width, so the two have to change together.
    return SizePerArenaXP * static_cast<float>(ArenaUtils::GetTotalArenaXP()) + 2 * Padding;
}

void ProgressionBar::UpdateWidth() {
    if (BarRootTransform)
        BarRootTransform->SetWidth(TotalBarWidth());
}

void ProgressionBar::SetBarFill(const StonefrayUser& user, bool animate) {
    int xp = user.ArenaXPDisplay();
    // Raised only when the shown experience goes up, not when it repeats or falls.
    if (animate && m_previousXP < xp)
        OnXPAwarded();
    // Remembered before the debug value replaces xp, so the next rise is judged by the player's
    // own experience.
    m_previousXP = xp;
    // -1 turns the override off. The inner max keeps the upper bound at 0 or more, because
    // std::clamp needs its bounds in order.
    if (DebugArenaXP != -1)
        xp = std::clamp(DebugArenaXP, 0, std::max(ArenaUtils::GetTotalArenaXP(), 0));
    if (ProgressBarFill)
        ProgressBarFill->SetFill(BarFractionForXP(xp));
}

float ProgressionBar::BarFractionForXP(int playerArenaXP) const {
    const int total = ArenaUtils::GetTotalArenaXP();
    const float width = TotalBarWidth();
    if (total <= 0 || width == 0)
        return 0;
    const float track = SizePerArenaXP * static_cast<float>(total);
    // The fill ends at the experience's place on the padded bar. With a track of 200 and a padding
    // of 10, half the experience gives (100 + 10) / 220 = 0.5, none gives 10 / 220, about 0.05,
    // and all of it gives 210 / 220, about 0.95.
    return (static_cast<float>(playerArenaXP) / static_cast<float>(total) * track + Padding) / width;
}

float ProgressionBar::BarFractionForXPTrueBar(int playerArenaXP) const {
    const int total = ArenaUtils::GetTotalArenaXP();
    // The plain share of the total without padding, so 50 of 200 is 0.25. Without a total it falls
    // back to BarFractionForXP, which answers 0 in that case.
    return total > 0 ? static_cast<float>(playerArenaXP) / static_cast<float>(total) : BarFractionForXP(playerArenaXP);
}

// ---------------------------------------------------------------------------------------------------------------------

std::vector<int> ProgressionBarIncrementalMarkerSet::TickSteps(int totalXP, int spacing) {
    std::vector<int> steps;
    // A total of 100 with a spacing of 20 gives 0, 20, 40, 60 and 80; 100 itself is left out
    // because AddMarkers puts the MAX tick there. A total of 110 gives the same five steps, so the
    // last number keeps at least one spacing from MAX. A spacing of 0 or less gives no steps.
    const int count = spacing > 0 ? totalXP / spacing : 0;
    for (int i = 0; i < count && totalXP >= 0; ++i)
        steps.push_back(i * spacing);
    return steps;
}

void ProgressionBarIncrementalMarkerSet::Start() {
    RemoveMarkers();
    AddMarkers();
}

void ProgressionBarIncrementalMarkerSet::RemoveMarkers() {
    DestroyAllChildren(&Owner());
}

void ProgressionBarIncrementalMarkerSet::AddMarkers() {
    const int total = ArenaUtils::GetTotalArenaXP();
    for (const int step : TickSteps(total, MarkerSpacingInXP))
        AddMarker(step, total, "");
    // Added even when there are no steps. With a total of 0 it is the only tick and stands at the
    // start of the track.
    AddMarker(total, total, MaxText);
}

GameObject* ProgressionBarIncrementalMarkerSet::AddMarker(int requiredXP, int totalArenaXP,
                                                          const std::string& customText) {
    // Without a template or a root nothing is made and the result is null.
    if (!MarkerTemplate || !MarkerRootTransform)
        return nullptr;
    GameObject* marker = Instantiate(MarkerTemplate.Get(), &MarkerRootTransform->Owner());
    // Uses the root's width as it is now. Ticks already placed do not move if the root is resized
    // later.
    Place(*marker, TrackPosition(requiredXP, totalArenaXP, MarkerRootTransform->Width(), Inset));
    // An empty customText stands for the number itself.
    if (auto* text = marker->GetComponentInChildren<Label>())
        text->SetText(customText.empty() ? std::to_string(requiredXP) : customText);
    return marker;
}

// ---------------------------------------------------------------------------------------------------------------------

void ProgressionBarMarker::Awake() {
    // The popup starts closed, even if the authored object was left open.
    DeactivateSceneObject(RewardPopup.Get());
}

void ProgressionBarMarker::Start() {
    IsDeprecated(*this);
}

void ProgressionBarMarker::SetCurrentContentType(ContentType type) {
    m_contentType = type;
    // Everything is switched off in one pass before the matching entries are switched on in a
    // second. In a single pass, an object listed under two types could be switched off again by
    // the later entry.
    for (const Config& config : Configurations)
        ActivateSceneObjects(config.ContentObjects, false);
    for (const Config& config : Configurations)
        if (config.ContentType == type)
            ActivateSceneObjects(config.ContentObjects, true);
}

void ProgressionBarMarker::SetCurrentState(State state) {
    m_state = state;
    // Two passes for the same reason as in SetCurrentContentType.
    for (const States& config : StateConfigurations)
        ActivateSceneObjects(config.StateRoots, false);
    for (const States& config : StateConfigurations)
        if (config.State == state)
            ActivateSceneObjects(config.StateRoots, true);
}

int ProgressionBarMarker::ItemIdInt() const {
    // 0 stands both for no reward and for an item whose id is not a number.
    return m_reward ? Text::ParseInt(m_reward->item).value_or(0) : 0;
}

ProgressionBarMarker::ContentType
ProgressionBarMarker::ContentTypeForReward(const ArenaProgressionTable::Reward& reward) {
    // An item that is not a number counts as 0 in the two id checks, and its text is then compared
    // with the stamina id. What matches nothing becomes Currency, which SetUpContent also uses for
    // other items. Arena is never returned.
    const int id = Text::ParseInt(reward.item).value_or(0);
    if (Identifiers::IsCardLevelId(id))
        return ContentType::Card;
    if (Identifiers::IsChestId(id))
        return ContentType::Chest;
    if (reward.item == Constants::MineStaminaId)
        return ContentType::MineStamina;
    return ContentType::Currency;
}

void ProgressionBarMarker::Configure(const ArenaProgressionTable::Reward& reward) {
    // The reward has to be stored first: RefreshState derives the content type from it, and
    // SetUpContent then switches on that type and reads the reward without checking that there is
    // one.
    m_reward = reward;
    SetRawText(RequiredExperienceText.Get(), std::to_string(reward.req_xp));
    RefreshState();
    SetUpContent();
}

// Only switches authored objects on and off. Texts and pictures stay as SetUpContent left them, so
// this can run on every progression change.
void ProgressionBarMarker::RefreshState() {
    SetCurrentState(m_reward ? StateForReward(*m_reward) : State::Claimed);
    SetCurrentContentType(m_reward ? ContentTypeForReward(*m_reward) : ContentType::Currency);
}

void ProgressionBarMarker::SetUpContent() {
    const int id = ItemIdInt();
    switch (m_contentType) {
    case ContentType::Card:
        SetRawText(PopupTitle.Get(), "New Card");
        if (CardVisual && GlobalConfig::Instance()->GetCardDetails(id)) {
            CardVisual->Populate(id, CardVisuals::ShowAtLocalPlayersLevel);
            // Drops this marker's earlier listener, so configuring it again does not open the card
            // popup twice for one click. The card's level is read at the click, not here.
            CardVisual->OnClicked.RemoveAll(this);
            CardVisual->OnClicked.Add(this, [](int cardId) {
                if (auto* popup = ScreenRegistry::Instance()->GetScreen<CardInfoPopup>())
                    popup->Show(cardId, User().GetCardLevel(cardId), true, false);
            });
        }
        break;
    case ContentType::Currency: {
        // Any other item of the track, such as an avatar or an arena, shows under its own name and picture.
        const GlobalConfig& config = *GlobalConfig::Instance();
        // A currency code is never treated as an item, and any other id needs item details to
        // count as one. Item 1234 then takes its name from the term ITEM_1234_NAME.
        const bool isItem = !Identifiers::IsCurrencyId(m_reward->item) && config.GetItemDetails(id);
        const std::string term =
            isItem ? "ITEM_" + std::to_string(id) + "_NAME" : config.GetCurrencyNameTerm(m_reward->item);
        // Without a term, the item's own code is looked up instead.
        SetRawText(PopupTitle.Get(), GetTranslation(term.empty() ? m_reward->item : term));
        SetRawText(CurrencyAmount.Get(), "x" + ToText(m_reward->qty, "N0"));
        ActivateSceneObject(CurrencyIcon.Get(), !isItem);
        if (CurrencyIcon && !isItem)
            SetSprite(CurrencyIcon.Get(), config.GetCurrencyIcon(m_reward->item));
        ActivateSceneObject(RewardItem.Get(), isItem);
        // The item widget gets 0 for a currency, so it does not keep the id of an earlier reward.
        if (RewardItem)
            RewardItem->SetItemId(isItem ? id : 0);
        break;
    }
    case ContentType::Chest:
        // A chest id without details leaves the title and the model as they were.
        if (!GlobalConfig::Instance()->GetChestDetails(id))
            break;
        SetRawText(PopupTitle.Get(), GetTranslation("CHEST_" + std::to_string(id) + "_NAME"));
        if (ChestModel)
            ChestModel->SetChestId(id);
        if (auto* details = Owner().GetComponentInChildren<ChestDetailsButton>(Search::IncludeInactive))
            details->SetChestId(id);
        break;
    case ContentType::MineStamina:
        SetRawText(PopupTitle.Get(), GetTranslationIfAvailable("Mine Stamina"));
        SetRawText(StaminaAmount.Get(), ToText(m_reward->qty, "N0"));
        break;
    case ContentType::Arena: break;
    }
}

void ProgressionBarMarker::UI_Clicked() {
    // The search from the parent finds this marker too, so its own popup is hidden with the rest.
    // That is why it is shown only after the loop.
    if (GameObject* set = Owner().Parent())
        for (ProgressionBarMarker* other : set->GetComponentsInChildren<ProgressionBarMarker>())
            other->UI_HidePopup();
    ActivateSceneObject(RewardPopup.Get());
}

void ProgressionBarMarker::UI_HidePopup() {
    DeactivateSceneObject(RewardPopup.Get());
}

void ProgressionBarMarker::SetAsLastMarker() {
    // Overwrites the number that Configure wrote, so it has to be called after Configure.
    SetRawText(RequiredExperienceText.Get(), MaxText);
}

void ProgressionBarMarker::ClaimNow(Callback<> onClaimComplete) {
    if (!m_reward)
        return;
    SetInputOverride(false);
    // Copied, so that the reply works with the reward that was claimed even if the marker has been
    // configured with another one by then.
    const ArenaProgressionTable::Reward reward = *m_reward;
    BackendWrapper::PlayerDetails::ClaimReward(
        reward.id, {this, [this, reward, onClaimComplete](const PlayerRewardUpdate& update) {
                        SetInputOverride(true);
                        SetCurrentState(State::Claimed);
                        PlayerRewardUpdate shown = update;
                        // For a stamina reward, the amount on display is taken from the reward
                        // itself. It is set on a copy because the update arrives as const.
                        if (reward.item == Constants::MineStaminaId)
                            shown.m_MiningStamina = reward.qty;
                        PlayerRewardSequencer::ShowPlayerRewards(shown, &Owner());
                        if (onClaimComplete)
                            onClaimComplete();
                    }});
}

// ---------------------------------------------------------------------------------------------------------------------

void ProgressionBarMarkerSet::Start() {
    IsDeprecated(*this);
    RemoveMarkers();
    AddMarkers();
}

void ProgressionBarMarkerSet::OnEnable() {
    User().OnArenaProgressionChanged.Add(this, [this](StonefrayUser&) {
        for (const Ref<ProgressionBarMarker>& marker : m_markers)
            if (marker)
                marker->RefreshState();
    });
}

void ProgressionBarMarkerSet::OnDisable() {
    User().OnArenaProgressionChanged.RemoveAll(this);
}

void ProgressionBarMarkerSet::RemoveMarkers() {
    // The children and the list go together, so no entry outlives its marker.
    DestroyAllChildren(&Owner());
    m_markers.clear();
}

void ProgressionBarMarkerSet::AddMarkers() {
    const GlobalConfig& config = *GlobalConfig::Instance();
    // Returns before the arena table is read, which leaves the set empty.
    if (!config.IsLoaded())
        return;
    // AddMarker gives null without a template or a root, so the list holds only markers that were
    // made and configured.
    for (const auto& [id, reward] : config.m_ArenaProgressionTable().ArenaProgression().rewards)
        if (ProgressionBarMarker* marker = AddMarker(reward.req_xp)) {
            marker->Configure(reward);
            m_markers.push_back(marker);
        }
}

ProgressionBarMarker* ProgressionBarMarkerSet::AddMarker(int requiredXP) {
    if (!MarkerTemplate || !MarkerRootTransform)
        return nullptr;
    ProgressionBarMarker* marker = Instantiate(MarkerTemplate.Get(), &MarkerRootTransform->Owner());
    Place(marker->Owner(),
          TrackPosition(requiredXP, ArenaUtils::GetTotalArenaXP(), MarkerRootTransform->Width(), Inset));
    return marker;
}

} // namespace Stonefray
