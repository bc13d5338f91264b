/*
 * Shows the player's quests and the quest chest, and sends claims, skips and chest openings to the
 * backend. The list makes one widget per slot, and each widget knows only its slot number and
 * looks the quest up in the local user whenever it draws or acts. A change of quest state redraws
 * a widget in full, while Update refreshes just its clock and buttons about once a second. Claimed
 * rewards are added to the user as pending and then played by the reward sequencer. QuestUtils
 * fills the translated texts with the quest's goal and reference value.
 */
#include "frontend/quests/Quests.h"

#include "backend/wrappers/Chests.h"
#include "backend/wrappers/Quests.h"
#include "data/GlobalConfig.h"
#include "data/ServerClock.h"
#include "data/cards/CardDetails.h"
#include "data/constants/Items.h"
#include "data/profile/StonefrayUser.h"
#include "engine/core/GameObject.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/SceneObjects.h"
#include "foundation/TimeUtil.h"
#include "foundation/Translation.h"
#include "frontend/chests/ChestOpening.h"
#include "frontend/rewards/RewardSequencer.h"
#include "services/analytics/events/CurrencyEvents.h"
#include "services/analytics/events/RewardEvents.h"
#include "ui/screens/MenuScreen.h"
#include "ui/screens/ScreenRegistry.h"
#include "ui/screens/StandardPopups.h"
#include "ui/widgets/BasicButton.h"
#include "ui/widgets/ProgressBars.h"
#include "ui/widgets/Widgets.h"

#include <cmath>

namespace Stonefray {
namespace {

/// A second between redraws of the clocks.
constexpr float RefreshPeriod = 1;

void Show(GameObject* object, bool active) {
    if (object)
        object->SetActive(active);
}

BasicButton* ButtonOf(GameObject* pressed) {
    // Inactive children are searched too, so a button that is switched off at the moment is still
    // found.
    return pressed ? pressed->GetComponentInChildren<BasicButton>(Search::IncludeInactive) : nullptr;
}

void SetInteractable(const Ref<BasicButton>& button, bool interactable) {
    if (button)
        interactable ? button->EnableInput() : button->DisableInput();
}

void ReplaceAll(std::string& text, std::string_view placeholder, std::string_view value) {
    if (text.find(placeholder) != std::string::npos)
        text = Text::Replace(text, placeholder, value);
}

std::string CardTitles(const std::string& reference) {
    // A reference of "12,34" becomes the names of cards 12 and 34 with a plus sign between them. A
    // part that is not a number adds no name.
    const std::vector<std::string> parts = Text::Split(reference, ',');
    std::string titles;
    for (size_t part = 0; part < parts.size(); ++part) {
        const std::optional<int> cardId = Text::ParseInt(parts[part]);
        if (!cardId)
            continue;
        titles += GetTranslation(CardDetails::GetDisplayNameTerm(*cardId));
        if (part + 1 < parts.size())
            titles += "+";
    }
    return titles;
}

} // namespace

void QuestListComponent::Awake() {
    StonefrayUser& user = StonefrayUser::GetLocalUser();
    // Removing first keeps a single listener, even if Awake were to run again on the same object.
    user.OnQuestStateChanged.RemoveAll(this);
    user.OnQuestStateChanged.Add(this, [this](StonefrayUser& changed) { SetNumSlots(changed.NumQuestSlots()); });
    // The event only tells of later changes, so the current count is applied here.
    SetNumSlots(user.NumQuestSlots());
}

void QuestListComponent::OnDestroy() {
    StonefrayUser::GetLocalUser().OnQuestStateChanged.RemoveAll(this);
}

void QuestListComponent::SetNumSlots(int count) {
    // An unchanged count keeps the widgets. They listen to the same event themselves and redraw
    // their own quests, so nothing has to be rebuilt for a mere change of progress.
    if (count == m_NumSlots)
        return;
    m_NumSlots = count;
    DestroyAllChildren(&Owner());
    if (!m_QuestComponentTemplate)
        return;
    for (int slot = 0; slot < m_NumSlots; ++slot) {
        QuestComponent* widget = Instantiate(m_QuestComponentTemplate.Get(), &Owner());
        // Switched on explicitly, so the template itself can stay switched off.
        widget->Owner().SetActive(true);
        widget->SetQuestSlot(slot);
    }
}

// ---------------------------------------------------------------------------------------------------------------------

void QuestComponent::Awake() {
    StonefrayUser& user = StonefrayUser::GetLocalUser();
    user.OnQuestStateChanged.RemoveAll(this);
    // The slot is read when the event fires, so the listener follows a later SetQuestSlot.
    user.OnQuestStateChanged.Add(this, [this](StonefrayUser&) { PopulateUI(m_QuestSlot); });
}

void QuestComponent::OnDestroy() {
    StonefrayUser::GetLocalUser().OnQuestStateChanged.RemoveAll(this);
}

void QuestComponent::Update() {
    // Only the clock and the buttons depend on the time. The full PopulateUI also rebuilds the
    // reward icons, so it is left to real changes of the quest.
    if (Time::Now() <= m_NextRefeshTime)
        return;
    m_NextRefeshTime = Time::Now() + RefreshPeriod;
    RefreshUIState(m_QuestSlot);
}

void QuestComponent::SetQuestSlot(int slot) {
    // Stored as well as passed on, because the event listener, Update, claims and skips all work
    // from the stored slot.
    m_QuestSlot = slot;
    PopulateUI(slot);
}

float QuestComponent::ProgressFraction(int current, int goal) {
    // A goal of 0 or less counts as reached, which also avoids the division. Otherwise 3 of 4
    // gives 0.75, and 7 of 5 is capped at 1.
    if (goal <= 0)
        return 1;
    return std::clamp(static_cast<float>(current) / static_cast<float>(goal), 0.0f, 1.0f);
}

void QuestComponent::PopulateUI(int questSlot) {
    const Stonefray::QuestSlot* quest = StonefrayUser::GetLocalUser().QuestSlot(questSlot);
    // A slot without a quest leaves the widget showing what it showed before.
    if (!quest)
        return;
    SetRawText(m_Title, QuestUtils::GetQuestTitle(*quest));
    SetRawText(m_Description, QuestUtils::GetQuestDescription(*quest));
    SetRawText(m_ProgressText, std::to_string(quest->m_CurrentCount) + "/" + std::to_string(quest->m_GoalCount));
    if (m_ProgressBar)
        m_ProgressBar->SetFill(ProgressFraction(quest->m_CurrentCount, quest->m_GoalCount));

    if (m_RewardsRoot) {
        // The template may stand among the icons, switched off.
        const Ref<GameObject> kept[] = {m_RewardTemplate ? Ref<GameObject>(&m_RewardTemplate->Owner())
                                                         : Ref<GameObject>()};
        // The old icons have to go first, or every redraw would add another set beside them. The
        // template is spared, since the loop below copies it.
        DestroyAllChildren(m_RewardsRoot.Get(), kept);
        for (const auto& [code, amount] : quest->m_CurrencyRewards) {
            if (!m_RewardTemplate)
                break;
            QuestRewardComponent* reward = Instantiate(m_RewardTemplate.Get(), m_RewardsRoot.Get());
            reward->Owner().SetActive(true);
            SetRawText(reward->m_CountText, std::to_string(amount));
            SetSprite(reward->m_Icon, GlobalConfig::Instance()->GetCurrencyIcon(code));
        }
    }
    // Done at once, so the clock and the buttons do not show the previous quest until the next
    // Update.
    RefreshUIState(questSlot);
}

void QuestComponent::RefreshUIState(int questSlot) {
    const StonefrayUser& user = StonefrayUser::GetLocalUser();
    const Stonefray::QuestSlot* quest = user.QuestSlot(questSlot);
    if (!quest)
        return;
    const std::int64_t now = ServerClock::ServerUTCSecondsUnixTime(), start = quest->m_StartTimeSeconds;
    // Locked quests and those still to start cannot be claimed, even with the goal reached.
    // Reaching it exactly is enough, as with 5 of 5.
    const bool claimable = !quest->m_IsLocked && start <= now && quest->m_CurrentCount >= quest->m_GoalCount;
    Show(m_MissionActivateStateRoot.Get(), start < now);
    Show(m_MissionInactiveStateRoot.Get(), start >= now);
    // Counts down to the start: a quest starting at 1000 shows 60 seconds when the server's clock
    // stands at 940.
    SetRawText(m_TimeUntilStateText,
               TimeUtil::FormatRemainingTime(TimeSpan::FromSeconds(static_cast<double>(start - now))));
    Show(m_ClaimPrizeButton.Get(), claimable);
    // Skipping is closed once the prize can be claimed, even if the player still has a skip
    // available.
    SetInteractable(m_SkipButton, !claimable && user.CanSkipQuest(questSlot));
}

void QuestComponent::UI_ClaimPrize() {
    ClaimPrize(m_ClaimPrizeButton.Get());
}

void QuestComponent::UI_SkipQuest() {
    SkipQuest(m_SkipButton ? &m_SkipButton->Owner() : nullptr);
}

void QuestComponent::ClaimPrize(GameObject* pressed) {
    const Stonefray::QuestSlot* quest = StonefrayUser::GetLocalUser().QuestSlot(m_QuestSlot);
    if (!quest)
        return;
    // The id and the reference are copied out before the request, because the slot may hold
    // another quest, or none, by the time the reply comes and the events are sent.
    const int questId = quest->m_QuestId;
    const std::string reference = quest->m_ReferenceValue;
    const Ref<BasicButton> button = ButtonOf(pressed);
    // Stays off until the reply, so a second press cannot send the same claim again. Both the
    // success and the refusal handler switch it back on.
    SetInteractable(button, false);
    // The claim button goes with the quest that it claimed, so the icons set out from the slot's rewards.
    const Ref<GameObject> source = m_RewardsRoot ? m_RewardsRoot : Ref<GameObject>(&Owner());
    BackendWrapper::Quests::ClaimQuestReward(
        m_QuestSlot,
        {this,
         [=](const PlayerRewardUpdate& reward) {
             for (const PlayerRewardUpdate::Currency& currency : reward.m_Currencies)
                 if (currency.Quantity > 0)
                     Analytics::Events::earn_quest(currency.Code, currency.Quantity, questId, reference).Submit();
             Analytics::Events::quest_complete(questId, reference).Submit();
             // Has to come before the sequence starts: PlayRewardSequence is given only the place
             // the icons set out from, not the reward.
             StonefrayUser::GetLocalUser().AddPendingReward(reward);
             PlayerRewardSequencer::Instance().PlayRewardSequence(source.Get());
             SetInteractable(button, true);
         }},
        // A refused claim leaves the quest as it was, to be claimed again.
        {this, [button] { SetInteractable(button, true); }});
}

void QuestComponent::SkipQuest(GameObject* pressed) {
    const Ref<BasicButton> button = ButtonOf(pressed);
    ScreenRegistry& screens = *ScreenRegistry::Instance();
    // Asked again here, because the button is refreshed only about once a second and may lag
    // behind the user's state.
    if (!StonefrayUser::GetLocalUser().CanSkipQuest(m_QuestSlot)) {
        if (auto* popup = screens.GetScreen<ErrorMessagePopupController>())
            popup->Show(GetTranslation("TEXT_CANNOT_SKIP_QUEST"));
        return;
    }
    auto* confirm = screens.GetScreen<ConfirmPopup>();
    if (!confirm)
        return;
    confirm->Show(
        "TEXT_CONFIRM_SKIP_QUEST", "BUTTON_SKIP", "BUTTON_CANCEL",
        {this, [this, button](bool yes) {
             // The button is disabled only after a yes, so cancelling leaves it ready for another
             // press and sends nothing.
             if (!yes)
                 return;
             SetInteractable(button, false);
             BackendWrapper::Quests::SkipQuest(m_QuestSlot, {this, [button] { SetInteractable(button, true); }});
         }});
}

// ---------------------------------------------------------------------------------------------------------------------

void QuestChestComponent::Awake() {
    StonefrayUser& user = StonefrayUser::GetLocalUser();
    user.OnBankDisplayChanged.RemoveAll(this);
    user.OnBankDisplayChanged.Add(this, [this](StonefrayUser&) { ShowPoints(); });
    // Draws the current balance, since the listener runs only on later changes.
    ShowPoints();
}

void QuestChestComponent::OnDestroy() {
    StonefrayUser::GetLocalUser().OnBankDisplayChanged.RemoveAll(this);
}

void QuestChestComponent::ShowPoints() {
    constexpr int Needed = Constants::RequiredQuestPointsForChest;
    // Points beyond the need are cut off, so the text never shows more than the full amount and
    // the bar never passes 1. The max below leaves the bar empty for a negative balance.
    const int points = std::min(StonefrayUser::GetLocalUser().QuestPointsBalanceDisplay(), Needed);
    if (m_ProgressBar)
        m_ProgressBar->SetFill(std::max(points, 0) / static_cast<float>(Needed));
    SetRawText(m_ProgressBarText, std::to_string(points) + "/" + std::to_string(Needed));
    // The two conditions are opposites, so the description gives way to the claim button as soon
    // as the need is met.
    Show(m_DescriptionRoot.Get(), points < Needed);
    Show(m_ClaimButton.Get(), points >= Needed);
}

void QuestChestComponent::UI_ClaimReward() {
    auto* popup = ScreenRegistry::Instance()->GetScreen<ChestRewardPopup>();
    if (!popup)
        return;
    // Opened before the request goes out, so the chest is already on screen while the reply is
    // awaited. The handlers below then either reveal the reward in it or close it.
    popup->Show(Constants::QuestChestId);
    BackendWrapper::Chests::OpenQuestChest(
        {this,
         [](const PlayerRewardUpdate& reward) {
             // Only quest points that nothing will fly in any more are let go: coins of a match may still be on their
             // way to the counters, and they, like any points still flying, land as they would have. The chest then
             // shows what the opening left.
             StonefrayUser& user = StonefrayUser::GetLocalUser();
             if (!PlayerRewardSequencer::HasInstance() || !PlayerRewardSequencer::Instance().Playing()) {
                 PlayerRewardUpdate& pending = *user.PendingReward();
                 // Adjusting by the negative of the pending count brings it to 0: 30 pending
                 // points are changed by -30.
                 pending.AdjustCurrency(Constants::QuestPointsId, -pending.GetCurrencyCount(Constants::QuestPointsId));
             }
             // Comes after the adjustment, so listeners such as ShowPoints read the balance with
             // it already applied.
             user.InvokeBankDisplayChanged();
             for (const PlayerRewardUpdate::Currency& currency : reward.m_Currencies)
                 if (currency.Quantity > 0)
                     Analytics::Events::earn_chest(currency.Code, currency.Quantity, Constants::QuestChestId).Submit();
             // The popup is looked up again rather than captured, since it may no longer be there
             // when the reply arrives.
             if (auto* shown = ScreenRegistry::Instance()->GetScreen<ChestRewardPopup>())
                 shown->ReceiveReward(reward);
         }},
        // A refused opening has no reward to reveal: the closed chest goes away with the server's message.
        {this, [] {
             if (auto* shown = ScreenRegistry::Instance()->GetScreen<ChestRewardPopup>())
                 if (auto* screen = shown->GetComponent<MenuScreen>())
                     screen->UI_Close();
         }});
}

// ---------------------------------------------------------------------------------------------------------------------

void NextQuestSkipTime::Awake() {
    Text = GetComponent<Label>();
}

void NextQuestSkipTime::Update() {
    if (Time::Now() < m_nextUpdateTime)
        return;
    m_nextUpdateTime = Time::Now() + RefreshPeriod;
    // Clamped before the cast, because narrowing a 64-bit count that does not fit would turn it
    // into an unrelated number.
    const auto seconds = static_cast<std::int32_t>(
        std::clamp<std::int64_t>(StonefrayUser::GetLocalUser().TimeUntilNextQuestSkipSeconds(), INT32_MIN, INT32_MAX));
    SetRawText(Text.Get(), GetFormattedTranslation("TEXT_NEXT_QUEST_SKIP_TIME",
                                                   TimeUtil::FormatRemainingTime(TimeSpan::FromSeconds(seconds))));
}

void PauseQuestToasts::OnEnable() {
    // Tied to being enabled, so placing this component on an object holds quest toasts back for as
    // long as that object is active.
    StonefrayUser::GetLocalUser().SetShowQuestToasts(false);
}

void PauseQuestToasts::OnDisable() {
    StonefrayUser::GetLocalUser().SetShowQuestToasts(true);
}

// ---------------------------------------------------------------------------------------------------------------------

namespace QuestUtils {

std::string GetQuestTitle(const QuestSlot& quest) {
    // Quest 7 takes its title from the term QUEST_7_TITLE and its description from QUEST_7_DESC.
    return GetTranslatedQuestString(quest, "QUEST_" + std::to_string(quest.m_QuestId) + "_TITLE");
}

std::string GetQuestDescription(const QuestSlot& quest) {
    return GetTranslatedQuestString(quest, "QUEST_" + std::to_string(quest.m_QuestId) + "_DESC");
}

std::string GetTranslatedQuestString(const QuestSlot& quest, std::string_view term) {
    // Translated first and filled in afterwards, so each language can put the placeholders where
    // its sentence needs them.
    return FormatQuestString(quest, GetTranslation(term));
}

std::string FormatQuestString(const QuestSlot& quest, std::string str) {
    static constexpr const char* CardTypeTerms[] = {"LABEL_CARD_TYPE_TROOP", "LABEL_CARD_TYPE_MAGIC",
                                                    "LABEL_CARD_TYPE_BUILDING", "LABEL_CARD_TYPE_BRICK"};
    const std::string& ref = quest.m_ReferenceValue;
    const auto has = [&](std::string_view placeholder) { return str.find(placeholder) != std::string::npos; };
    // The same reference value is read differently by each placeholder: as a list of card ids, a
    // card type, a rarity or plain text. Checking for the placeholder first keeps a lookup from
    // running on a value that was meant for another kind.
    if (has("{ref_card_title}"))
        ReplaceAll(str, "{ref_card_title}", CardTitles(ref));
    if (has("{ref_card_type}")) {
        const int type = Text::ParseInt(ref).value_or(0);
        // A reference of 2 gives LABEL_CARD_TYPE_BUILDING, and one that is not a number counts as
        // 0. A number outside the table leaves the placeholder in the text.
        if (type >= 0 && type < static_cast<int>(std::size(CardTypeTerms)))
            ReplaceAll(str, "{ref_card_type}", GetTranslation(CardTypeTerms[type]));
    }
    if (has("{ref_rarity}")) {
        const int rarity = Text::ParseInt(ref).value_or(0);
        ReplaceAll(str, "{ref_rarity}",
                   GetTranslation(GlobalConfig::Instance()->GetRaritySettings(rarity).DisplayNameTerm()));
    }
    // The reference is put in capitals to match the terms, so "stone" looks up
    // MINE_BLOCK_TYPE_STONE.
    if (has("{ref_mine_block_type}"))
        ReplaceAll(str, "{ref_mine_block_type}", GetTranslation("MINE_BLOCK_TYPE_" + Text::ToUpper(ref)));
    // The closing brace is part of the match, so this does not touch longer placeholders such as
    // {ref_rarity}.
    ReplaceAll(str, "{ref}", ref);
    ReplaceAll(str, "{goal}", std::to_string(quest.m_GoalCount));
    return str;
}

} // namespace QuestUtils

} // namespace Stonefray
