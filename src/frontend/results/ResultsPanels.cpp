/*
 * Fills the panels of the results screen after a match: highlights, stat comparison, rewards,
 * notices, and the XP bars and table. The figures come from both players' match stats, read
 * through GetBothStats, and from the backend's reply, which ResultsDisplayBase passes to
 * OnGameCompleteResponse as soon as there is one. Panels that list entries destroy the old ones
 * before they instantiate new ones, so filling them again does not double them. The XP sequence
 * starts with Run and moves level by level, driven by animation callbacks, until SetupBarStep has
 * used up the pending XP.
 */
#include "frontend/results/ResultsPanels.h"

#include "backend/wrappers/Game.h"
#include "battle/sim/GameCompleteResponse.h"
#include "battle/sim/GameManager.h"
#include "battle/sim/Player.h"
#include "battle/sim/features/GamePlayerStats.h"
#include "data/ChestDetails.h"
#include "data/GlobalConfig.h"
#include "data/PlayerXP.h"
#include "data/constants/Items.h"
#include "data/constants/Match.h"
#include "data/profile/PlayerRewardUpdate.h"
#include "data/profile/StonefrayUser.h"
#include "engine/animation/Animator.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/SceneObjects.h"
#include "frontend/cards/CardInfoWidgets.h"
#include "frontend/profile/PlayerXPDataSource.h"
#include "net/MatchInstance.h"
#include "net/MatchSession.h"
#include "social/guild/GuildLabels.h"
#include "ui/widgets/AnimCallback.h"
#include "ui/widgets/ProgressBars.h"
#include "ui/widgets/Widgets.h"

#include <algorithm>

namespace Stonefray {
namespace {

/// Both players' figures, or none when the match kept none.
struct BothStats {
    Ref<Player> Local, Remote;
    // Borrowed from the match's GamePlayerStats feature. Both are set in whatever GetBothStats
    // returns, so callers read through them unchecked.
    GamePlayerStats::Stats *LocalStats = nullptr, *RemoteStats = nullptr;
};

// A missing game manager, feature, player or set of figures gives none, so callers have both sides
// to compare or nothing at all.
std::optional<BothStats> GetBothStats() {
    const Ref<GameManager> manager = GameManager::Instance();
    GamePlayerStats* stats = manager ? manager->GetFeature<GamePlayerStats>() : nullptr;
    BothStats both{Player::GetLocalPlayer(), Player::GetRemotePlayer()};
    if (!stats || !both.Local || !both.Remote)
        return std::nullopt;
    both.LocalStats = stats->GetStats(both.Local->PlayerIndex());
    both.RemoteStats = stats->GetStats(both.Remote->PlayerIndex());
    if (!both.LocalStats || !both.RemoteStats)
        return std::nullopt;
    return both;
}

// The title itself is what gets looked up for a translation, so rewording one in the tables below
// changes its lookup too.
void SetTitle(Label* label, std::string_view title) {
    SetRawText(label, GetTranslationIfAvailable(title));
}

} // namespace

void ResultsDisplayBase::Awake() {
    const Ref<GameManager> manager = GameManager::Instance();
    // The reply may have come before this panel woke, or may still be on its way. The stored reply
    // covers the first case and the subscription the second; subscribing alone would miss a reply
    // that came early.
    if (manager && manager->GameCompleteResponse)
        OnGameCompleteResponse(*manager->GameCompleteResponse);
    else
        BackendWrapper::Game::OnGameCompleteResponse.Add(
            this, [this](const GameCompleteResponse& response) { OnGameCompleteResponse(response); });
}

void ResultsDisplayBase::OnDestroy() {
    BackendWrapper::Game::OnGameCompleteResponse.RemoveAll(this);
}

void ResultsHighlightsPanel::OnGameCompleteResponse(const GameCompleteResponse&) {
    Populate();
}

void ResultsHighlightsPanel::Populate() {
    DestroyAllChildren(&Owner());
    std::optional<std::vector<Highlight>> highlights = GetHighlights(ShowCount);
    if (!highlights)
        return;
    // A negative ShowCount becomes 0 before the cast, since -1 as a size_t would be huge and let
    // the whole list through. The list can be longer than ShowCount, so it is cut here.
    const size_t count = std::min(highlights->size(), static_cast<size_t>(std::max(ShowCount, 0)));
    for (size_t i = 0; i < count; ++i)
        AddHighlightToUI((*highlights)[i]);
}

// Builds the pool that Populate takes from: one highlight for each stat on which the players
// differ, jokes if those are too few, then a shuffle. Because of the shuffle, the first few are a
// random choice and do not follow the order of the table.
std::optional<std::vector<ResultsHighlightsPanel::Highlight>> ResultsHighlightsPanel::GetHighlights(int showCount) {
    const std::optional<BothStats> both = GetBothStats();
    if (!both)
        return std::nullopt;
    using Stats = GamePlayerStats::Stats;
    // Pointers to members let one loop read the same figure from both players, so a new highlight
    // needs only an entry here.
    static constexpr std::pair<const char*, int Stats::*> Candidates[] = {
        {"Most Wall Damage", &Stats::WallDamageDone},     {"Most Damage Done", &Stats::DamageDone},
        {"Most Cards Played", &Stats::CardsPlayed},       {"Most Bricks Placed", &Stats::BricksPlaced},
        {"Most Rows Completed", &Stats::RowsCompleted},   {"Most Columns Completed", &Stats::ColumnsCompleted},
        {"Most Units Destroyed", &Stats::UnitsDestroyed}, {"Most Bricks Destroyed", &Stats::BricksDestroyed},
    };
    const int local = both->Local->PlayerIndex(), remote = both->Remote->PlayerIndex();
    std::vector<Highlight> list;
    for (const auto& [title, stat] : Candidates)
        if (auto highlight =
                MakeHighlight(title, local, remote, both->LocalStats->*stat, both->RemoteStats->*stat, false))
            list.push_back(std::move(*highlight));
    // All three jokes go in even if only one entry is lacking. With showCount 3 and two real
    // highlights the list grows to five, and any three of them may be shown after the shuffle.
    if (static_cast<int>(list.size()) < showCount) {
        for (const char* joke : {"Top Rated Smile", "Top Rated Hair", "Top Rated Personality"}) {
            const int localValue = Random::Range(5, 11), remoteValue = Random::Range(5, 11);
            // The forced call returns a value even when both rolls are equal; without that, the
            // dereference would meet an empty optional.
            list.push_back(*MakeHighlight(joke, local, remote, localValue, remoteValue, true));
        }
    }
    // A Fisher-Yates shuffle from the back: with n at 3, one of entries 0 to 2 is swapped into
    // place 2, then one of entries 0 and 1 into place 1. It relies on Random::Range leaving out
    // its upper bound, since index n would be past the end on the first pass.
    for (size_t n = list.size(); n >= 2; --n)
        std::swap(list[static_cast<size_t>(Random::Range(0, static_cast<int>(n)))], list[n - 1]);
    return list;
}

std::optional<ResultsHighlightsPanel::Highlight> ResultsHighlightsPanel::MakeHighlight(std::string title,
                                                                                       int localIndex, int remoteIndex,
                                                                                       int localValue, int remoteValue,
                                                                                       bool forceShow) {
    // A tie has no winner and gives no highlight unless it is forced. A forced tie goes to the
    // remote player, because localWins needs a strictly greater value: 7 against 7 is shown as the
    // remote player's 7.
    if (localValue == remoteValue && !forceShow)
        return std::nullopt;
    const bool localWins = localValue > remoteValue;
    return Highlight{localWins ? localIndex : remoteIndex, std::move(title),
                     Format("{0:N0}", localWins ? localValue : remoteValue)};
}

void ResultsHighlightsPanel::AddHighlightToUI(const Highlight& highlight) {
    const Ref<Player> player = Player::GetPlayerForPlayerIndex(highlight.PlayerIndex);
    if (!player || !ItemTemplate)
        return;
    ResultsHighlightsPanelItem* item = Instantiate(ItemTemplate.Get(), &Owner());
    const Color colour = player->IsLocalPlayer() ? item->LocalPlayerColour : item->RemotePlayerColour;
    SetRawText(item->PlayerName, player->Profile().DisplayName);
    SetTitle(item->Title, highlight.Title);
    SetRawText(item->Value, highlight.Value);
    SetColour(item->PlayerName.Get(), colour);
    SetColour(item->Value.Get(), colour);
}

// The stats belong to the match itself, so the table is rebuilt on each enabling without waiting
// for the reply.
void ResultsSummaryPanel::OnEnable() {
    DestroyAllChildren(&Owner());
    const std::optional<BothStats> both = GetBothStats();
    if (!both)
        return;
    if (ShowName)
        AddStat("", both->Local->Profile().DisplayName, both->Remote->Profile().DisplayName);
    if (ShowGuild) {
        const std::string local = MatchGuildNameOf(*both->Local), remote = MatchGuildNameOf(*both->Remote);
        // One player with a guild is enough for the row; the other side is then blank.
        if (!local.empty() || !remote.empty())
            AddStat("", local, remote);
    }
    using Stats = GamePlayerStats::Stats;
    const std::tuple<bool, const char*, int Stats::*> rows[] = {
        {ShowWallDamageDone, "Wall Damage Done", &Stats::WallDamageDone},
        {ShowWallDamageTaken, "Wall Damage Taken", &Stats::WallDamageTaken},
        {ShowDamageDone, "Damage Done", &Stats::DamageDone},
        {ShowDamageTaken, "Damage Taken", &Stats::DamageTaken},
        {ShowManaSpent, "Mana Spent", &Stats::ManaSpent},
        {ShowCardsPlayed, "Cards Played", &Stats::CardsPlayed},
        {ShowBricksPlaced, "Bricks Placed", &Stats::BricksPlaced},
        {ShowRowsCompleted, "Rows Completed", &Stats::RowsCompleted},
        {ShowColumnsCompleted, "Columns Completed", &Stats::ColumnsCompleted},
        {ShowUnitsDestroyed, "Units Destroyed", &Stats::UnitsDestroyed},
        {ShowBricksDestroyed, "Bricks Destroyed", &Stats::BricksDestroyed},
        {ShowUnitsLost, "Units Lost", &Stats::UnitsLost},
        {ShowBricksLost, "Bricks Lost", &Stats::BricksLost},
    };
    for (const auto& [shown, title, stat] : rows)
        if (shown)
            AddStat(title, both->LocalStats->*stat, both->RemoteStats->*stat);
}

void ResultsSummaryPanel::AddStat(std::string_view title, std::string_view localValue, std::string_view remoteValue) {
    if (!EntryTemplate)
        return;
    ResultsSummaryPanelItem* row = Instantiate(EntryTemplate.Get(), &Owner());
    SetTitle(row->TitleText, title);
    SetRawText(row->LocalPlayerValue, localValue);
    SetRawText(row->RemotePlayerValue, remoteValue);
}

void ResultsSummaryPanel::AddStat(std::string_view title, int localValue, int remoteValue) {
    AddStat(title, Format("{0:N0}", localValue), Format("{0:N0}", remoteValue));
}

void ResultsRewardPanel::OnGameCompleteResponse(const GameCompleteResponse& response) {
    // Populate has to run first, as whether it added an item decides if the band shows. A win
    // whose chest was missed keeps the band as well, even without a reward in it.
    const bool paid = Populate(response.Reward);
    // A match that paid nothing, a friendly one say, leaves no empty band where its rewards would be.
    ActivateSceneObject(Band, paid || ResultsChestSlotsFull::MissedAChest(response));
}

bool ResultsRewardPanel::Populate(const PlayerRewardUpdate& reward) {
    DestroyAllChildren(&Owner());
    // Rounds down, below zero too: 12.7 gives 12 and -7.2 gives -8. A gain of less than one point
    // becomes 0, for which AddGeneric adds no item.
    const int rating = FloorToInt(reward.m_SkillRating);
    // A braced list is evaluated from left to right, so this is also the order in which the items
    // are added to the panel. An entry is null when nothing was added for it.
    const GameObject* added[] = {
        AddGeneric(ArenaXPTemplate, reward.ArenaXP, false),
        AddGeneric(rating > 0 ? SkillRatingWinTemplate.Get() : SkillRatingLoseTemplate.Get(), rating, true),
        AddGeneric(CoinTemplate, reward.GetCurrencyCount(Constants::CoinId), true),
        AddGeneric(ManaBrickTemplate, reward.GetItemCount(Constants::ManaBlockInventoryId), true),
        AddGeneric(StandardBrickTemplate, reward.GetItemCount(Constants::NormalBlockInventoryId), true),
        AddChest(reward.m_ChestId),
    };
    return std::ranges::any_of(added, [](const GameObject* item) { return item != nullptr; });
}

// Only a count of 0 is left out. A negative one is shown with its own minus sign, as for a lost
// rating, while 25 gets a plus and reads +25.
GameObject* ResultsRewardPanel::AddGeneric(GameObject* itemTemplate, int count, bool setCountOnText) {
    if (count == 0 || !itemTemplate)
        return nullptr;
    GameObject* item = Instantiate(itemTemplate, &Owner());
    if (setCountOnText)
        if (Label* text = item->GetComponentInChildren<Label>())
            SetRawText(text, Format("{0}{1:N0}", count > 0 ? "+" : "", count));
    return item;
}

GameObject* ResultsRewardPanel::AddChest(int chestId) {
    if (chestId == 0 || !ChestTemplate)
        return nullptr;
    const std::optional<ChestDetails> details = GlobalConfig::Instance()->GetChestDetails(chestId);
    // A chest id that the config does not know adds no item, so it does not count as a reward for
    // the band either.
    if (!details)
        return nullptr;
    ResultsRewardChestItem* item = Instantiate(ChestTemplate.Get(), &Owner());
    SetSprite(item->ChestImage, details->RewardSprite());
    return &item->Owner();
}

void ResultsOpponentLeft::OnEnable() {
    const bool left = OpponentLeft();
    ActivateSceneObject(Notice, left);
    ActivateSceneObject(Instead, !left);
}

// A match without a forfeit has no leaver and gives false, and so does a forfeit by the local
// player.
bool ResultsOpponentLeft::OpponentLeft() {
    const Ref<GameManager> game = GameManager::Instance();
    const std::optional<int> leaver = game ? game->ForfeitedBy() : std::nullopt;
    return leaver && *leaver != GameManager::s_LocalPlayerIndex;
}

void ResultsChestSlotsFull::OnGameCompleteResponse(const GameCompleteResponse& response) {
    ActivateSceneObject(Notice, MissedAChest(response));
}

// True when the local player won in an arena that awards chests, the reply holds no chest, and no
// slot is empty. A single empty slot gives false, because full slots then cannot be the reason.
// ResultsRewardPanel asks the same question, so its band and this notice follow one rule.
bool ResultsChestSlotsFull::MissedAChest(const GameCompleteResponse& response) {
    const std::shared_ptr<MatchInstance> match = MatchSession::CurrentMatch();
    if (!match || !match->GameMode || match->LocalPlayerResult != Constants::Result::Win)
        return false;
    const auto& arena = match->Features().arena;
    if (!arena || !arena->award_chest || response.Reward.m_ChestId != 0)
        return false;
    const StonefrayUser& user = StonefrayUser::GetLocalUser();
    for (int slot = 0; slot < Constants::NumChestSlots; ++slot)
        if (user.GetChestSlotState(slot) == StonefrayUser::ChestSlotState::Empty)
            return false;
    return true;
}

void ResultsUnlockedCards::OnGameCompleteResponse(const GameCompleteResponse&) {
    IsDeprecated(*this);
    if (!CardTemplate)
        return;
    DeactivateSceneObject(CardTemplate.Get());
    // The template may sit among the panel's own children, so it is spared here: destroying it
    // would leave nothing to copy.
    DestroyAllChildrenExcept(&Owner(), CardTemplate.Get());
    const StonefrayUser& user = StonefrayUser::GetLocalUser();
    for (const int cardId : PlayerXP::GetCardsUnlockedAtLevel(user.RawLevel())) {
        const Deck::Card card(cardId, user.GetCardLevel(cardId));
        GameObject* copy = Instantiate(CardTemplate.Get(), &Owner());
        // The template was hidden above, so its copy is switched on before the widgets are looked
        // up; the search below does not ask for inactive ones.
        ActivateSceneObject(copy);
        for (ICardInfoComponent* widget : copy->GetComponentsInChildren<ICardInfoComponent>())
            widget->Setup(card);
    }
}

void ResultsXPBar::OnGameCompleteResponse(const GameCompleteResponse& response) {
    const float current = static_cast<float>(StonefrayUser::GetLocalUser().ExpBalance());
    if (GainedBar)
        GainedBar->SetFill(current / 500);
    if (TotalBar)
        TotalBar->SetFill((current - static_cast<float>(response.TotalXPEarned())) / 500);
}

void ResultsXPBar::TriggerAnim() {
    if (TotalBar)
        TotalBar->SetFill(static_cast<float>(StonefrayUser::GetLocalUser().ExpBalance()) / 100);
}

void ResultsXPTable::Populate(const GameCompleteResponse* response) {
    if (!response)
        return;
    size_t row = 0;
    int total = 0;
    // A reply may give more reasons than there are rows: the rows show the first, and the total counts them all.
    for (const auto& [reason, amount] : response->PlayerXPRewards) {
        total += amount;
        // With three rows and rewards of 10, 20, 30 and 40, the fourth gets no row but the total
        // still reads +100 XP.
        if (row >= Items.size())
            continue;
        const Item& item = Items[row++];
        // A reason of "win" becomes the term EARN_XP_WIN. The characters pass through unsigned
        // char because std::toupper is undefined for negative values other than EOF.
        std::string term = "EARN_XP_" + reason;
        std::ranges::transform(term, term.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        SetLocalisationTerm(item.Desc, term);
        SetRawText(item.Value, Format("+{0} XP", amount));
        for (Label* label : {item.Desc.Get(), item.Value.Get()})
            if (label)
                label->Owner().SetActive(true);
    }
    // Rows left over are hidden, so that no text from an earlier fill remains; the loop above
    // switches them on again when they are needed.
    for (; row < Items.size(); ++row)
        for (Label* label : {Items[row].Desc.Get(), Items[row].Value.Get()})
            if (label)
                label->Owner().SetActive(false);
    SetRawText(TotalText, Format("+{0} XP", total));
    // A table without a single reason would only say "+0 XP" under empty rows.
    Owner().SetActive(!response->PlayerXPRewards.empty());
}

} // namespace Stonefray

namespace Stonefray {

void ResultsPlayerXPSequence::Awake() {
    AnimCallback* callbacks =
        PlayerXPObject ? PlayerXPObject->GetComponentInChildren<AnimCallback>(Search::IncludeInactive) : nullptr;
    if (!callbacks)
        return;
    // The animation's events carry the sequence: animate_xp_bar starts AnimateBar, which ends in
    // the level-up or the outro state, a finished level-up leads on to the outro, and the end of
    // the outro reports to Run's caller. These names must match the ones the animation sends.
    callbacks->RegisterCallback("animate_xp_bar", false, {this, &ResultsPlayerXPSequence::AnimateBar});
    callbacks->RegisterCallback("level_up_complete", false, {this, [this] {
                                                                 if (XPAnimator)
                                                                     XPAnimator->Play(OutroStateName);
                                                             }});
    callbacks->RegisterCallback("outro_complete", false, {this, [this] { m_onOutroComplete(); }});
    callbacks->RegisterCallback("intro_complete", false, {this, [this] { m_onIntroComplete(); }});
}

void ResultsPlayerXPSequence::OnEnable() {
    // A match that earned nothing never runs the sequence: the bar still shows where the player stands.
    if (m_xpForCurrentLevel <= 0)
        ShowStanding();
}

// Shows the player's present XP without a gain, so both bars get the same fill. With 330 XP on a
// level that starts at 300 and spans 90, that is 30/90, a third. The span is stored as well, since
// Update turns the fill back into points with it.
void ResultsPlayerXPSequence::ShowStanding() {
    const int current = StonefrayUser::GetLocalUser().ExpBalance();
    const int level = PlayerXP::GetLevelForExp(current);
    m_xpForCurrentLevel = PlayerXP::GetTotalExpToNextLevel(level);
    const float fill =
        FilledFraction(static_cast<float>(current - PlayerXP::GetCumulativeExpForLevel(level)), m_xpForCurrentLevel);
    for (ProgressBarFill* bar : {BarFill.Get(), BarGained.Get()})
        if (bar)
            bar->SetFill(fill);
    SetLevelDisplay(current);
}

int ResultsPlayerXPSequence::TotalXPRewarded() const {
    const Ref<GameManager> manager = GameManager::Instance();
    return manager && manager->GameCompleteResponse ? manager->GameCompleteResponse->TotalXPEarned() : 0;
}

void ResultsPlayerXPSequence::Run(Callback<> onIntroComplete, Callback<> onOutroComplete) {
    if (GameObject* parent = Owner().Parent())
        ActivateSceneObject(parent);
    // Stored before the intro plays, because the callbacks registered in Awake call them.
    m_onIntroComplete = std::move(onIntroComplete);
    m_onOutroComplete = std::move(onOutroComplete);
    m_pendingXPReward = TotalXPRewarded();
    const int current = StonefrayUser::GetLocalUser().ExpBalance();
    // Compares the level before the match's XP with the level now. This must come before
    // SetupBarStep, which lowers the pending XP and would so move the starting point.
    m_didLevelUp = PlayerXP::GetLevelForExp(current - m_pendingXPReward) != PlayerXP::GetLevelForExp(current);
    if (XPAnimator)
        XPAnimator->Play(IntroStateName);
    SetupBarStep();
}

void ResultsPlayerXPSequence::SetupBarStep() {
    const int current = StonefrayUser::GetLocalUser().ExpBalance();
    // The balance already includes the whole reward, so taking off what is pending gives the point
    // where this step starts. A step stays within one level: with a span of 90, progress 60 and 50
    // pending, the gain is 30, the bar runs from 60/90 to 90/90, and 20 stay pending for a step on
    // the next level.
    const int start = std::max(current - m_pendingXPReward, 0);
    const int level = PlayerXP::GetLevelForExp(start);
    const int span = PlayerXP::GetTotalExpToNextLevel(level);
    const int progress = start - PlayerXP::GetCumulativeExpForLevel(level);
    // Past the last level the span is 0: the rest is taken at once, so that the steps end.
    const int gain = span > 0 ? std::min({m_pendingXPReward, span, span - progress}) : m_pendingXPReward;
    m_xpForCurrentLevel = span;
    m_pendingXPReward -= std::max(gain, 0);
    SetLevelDisplay(start);
    if (BarFill)
        BarFill->SetFill(FilledFraction(static_cast<float>(progress), span));
    if (BarGained)
        BarGained->SetFill(FilledFraction(static_cast<float>(progress + gain), span));
    Log::Info("Rewarded: {} of {}. {} remains", gain, TotalXPRewarded(), m_pendingXPReward);
}

void ResultsPlayerXPSequence::SetLevelDisplay(int exp) {
    const int level = PlayerXP::GetLevelForExp(exp);
    SetRawText(CurrentLevelText, std::to_string(PlayerXP::GetDisplayLevel(level)));
    SetRawText(NextLevelText, std::to_string(PlayerXP::GetDisplayLevel(level + 1)));
    SetSprite(CurrentLevelBadge, PlayerXP::GetPrestigeBadge(level));
    SetSprite(NextLevelBadge, PlayerXP::GetPrestigeBadge(level + 1));
    // The cards follow the player's present level, not the exp passed in, so they are the same at
    // each step of the bar.
    PlayerXPDataSource::Instance().PopulateUnlockedCards(
        PlayerXP::GetCardsUnlockedAtLevel(StonefrayUser::GetLocalUser().RawLevel()));
}

void ResultsPlayerXPSequence::AnimateBar() {
    // Runs when one movement of the bar is over. Pending XP starts another step, and each step
    // lowers it, which is what ends the chain; after that the closing animation follows.
    const auto next = [this] {
        if (m_pendingXPReward > 0) {
            SetupBarStep();
            AnimateBar();
        } else {
            CallAfter(PostXPBarAnimDelay, [this] {
                // A bar that ended full at the end of a level stands for the next one, which the player has reached:
                // it rolls over to that level as the level-up plays, and shows what the hub and the server show.
                ShowStanding();
                if (XPAnimator)
                    XPAnimator->Play(m_didLevelUp ? LevelUpStateName : OutroStateName);
            });
        }
    };
    // Without the animator or one of the bars the steps follow each other at once, so the sequence
    // still gets to its closing state.
    if (BarAnimator && BarFill && BarGained)
        BarAnimator->Animate(BarFill->CurrentFill(), BarGained->CurrentFill(), {this, next});
    else
        next();
}

void ResultsPlayerXPSequence::Update() {
    if (!BarFill || !XPCounterText || m_xpForCurrentLevel <= 0)
        return;
    // The fill is a float fraction: 12 of 90 comes back as 12.000001, which must not round up to 13. A hundredth of a
    // point is far below any step of the bar and far above the float's error at these sizes.
    constexpr float Slack = 0.01f;
    // Rounding up lets the counter run just ahead of the bar: a fill worth 12.4 points shows 13.
    const int shown = CeilToInt(BarFill->CurrentFill() * static_cast<float>(m_xpForCurrentLevel) - Slack);
    SetRawText(XPCounterText, Format("{0}/{1}", std::max(shown, 0), m_xpForCurrentLevel));
}

} // namespace Stonefray
