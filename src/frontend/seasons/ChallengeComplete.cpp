/*
 * Plays back the completed challenges and granted rewards that wait in the profile, as two forced
 * popups. The first copies the pending challenges into the shared sequence data source, then a
 * routine enables their animations one after another. Spawned stars list themselves in a static
 * vector, which the magnet walks to pull them in. Each arrival comes back to the popup through the
 * magnet's static event and lowers the count of stars still awaited; the routine closes the screen
 * once that count has run out. The second popup steps through the rewards.
 */
#include "frontend/seasons/ChallengeComplete.h"

#include "data/GlobalConfig.h"
#include "data/profile/StonefrayUser.h"
#include "engine/core/Time.h"
#include "frontend/quests/Quests.h"
#include "frontend/seasons/SeasonChallenges.h"
#include "frontend/seasons/SeasonPassData.h"
#include "frontend/seasons/SeasonTrack.h"
#include "ui/screens/MenuScreen.h"
#include "ui/screens/ScreenRegistry.h"

#include <glm/geometric.hpp>

namespace Stonefray {

namespace {

/// A star this close to the magnet has arrived.
constexpr float ArrivalDistance = 5;

StonefrayUser& User() {
    return StonefrayUser::GetLocalUser();
}

// A quest id of 0 marks a level-up and is tested first, so the other flags don't matter for it.
// Premium counts only for weekly challenges: a daily one gets the daily colour either way.
Color ColourOf(const CompletedChallenge& challenge) {
    const GlobalConfig::SeasonChallengeColourTable& colours = GlobalConfig::Instance()->SeasonChallengeColours;
    if (challenge.QuestId == 0)
        return colours.LevelUp;
    if (!challenge.Weekly)
        return colours.Daily;
    return challenge.Premium ? colours.WeeklyPremium : colours.WeeklyFree;
}

} // namespace

void ShowSeasonPopup::Show(Callback<> onComplete) {
    if (!m_popup)
        m_popup = ScreenRegistry::Instance()->GetScreen(PopupName());
    if (!m_popup)
        return onComplete();
    m_onComplete = std::move(onComplete);
    m_popup->OnClosed.Remove(this, &ShowSeasonPopup::OnClosed);
    m_popup->OnClosed.Add(this, &ShowSeasonPopup::OnClosed);
    m_popup->UI_Show();
}

void ShowSeasonPopup::OnClosed() {
    if (m_popup)
        m_popup->OnClosed.Remove(this, &ShowSeasonPopup::OnClosed);
    // The member is emptied before the call, so the callback may start another Show and store a
    // new one, and a second close finds nothing to run.
    if (auto onComplete = std::exchange(m_onComplete, {}))
        onComplete();
}

bool ShowChallengeCompletePopup::ShouldShow() {
    return !User().PendingCompleteChallenges.empty();
}

bool ShowChallengeRewardsPopup::ShouldShow() {
    return !User().Season.PendingRewards.empty();
}

ChallengeCompleteSequenceDataSource::CompleteChallenge* ChallengeCompleteSequenceDataSource::Entry(int slot) const {
    const auto& entries = CompletedChallenges.GetTypedValue();
    return slot >= 0 && slot < static_cast<int>(entries.size()) ? entries[slot].get() : nullptr;
}

void ChallengeCompletePopup::Awake() {
    m_menuScreen = Owner().GetComponent<MenuScreen>();
    ChallengeStarMagnet::OnStarArrive.Remove(this, &ChallengeCompletePopup::OnStarArriveAtMagnet);
    ChallengeStarMagnet::OnStarArrive.Add(this, &ChallengeCompletePopup::OnStarArriveAtMagnet);
}

void ChallengeCompletePopup::OnEnable() {
    ChallengeCompleteSequenceDataSource& sequence = ChallengeCompleteSequenceDataSource::Instance();
    const std::vector<CompletedChallenge>& pending = User().PendingCompleteChallenges;
    sequence.GoalStars.SetValue(GlobalConfig::Instance()->SeasonTierGoalStars());
    sequence.DidTierUp.SetValue(false);
    int sum = 0;
    for (const CompletedChallenge& challenge : pending)
        sum += challenge.Stars;
    // This must be set before the calls below, as ShowingStars subtracts it. With 23 stars in the
    // profile and challenges worth 2 and 3, the bar starts at 18 and climbs to 23.
    m_waitingForStars = sum;
    m_shownChallenges = pending.size();
    m_showingTier = SeasonPass::TierForTotalStars(ShowingStars());
    UpdateTierAndStarDisplay(ShowingStars());
    User().OnInventoryChanged.Add(this, &ChallengeCompletePopup::OnInventoryChanged);

    DataArray<ChallengeCompleteSequenceDataSource::CompleteChallenge>::List entries;
    DataArray<ChallengeCompleteSequenceDataSource::CompleteAnim>::List anims;
    for (const CompletedChallenge& challenge : pending) {
        auto& entry = *entries.emplace_back(std::make_shared<ChallengeCompleteSequenceDataSource::CompleteChallenge>());
        entry.IsLevelUp.SetValue(challenge.QuestId == 0);
        if (challenge.QuestId != 0)
            entry.Description.SetValue(QuestUtils::GetQuestDescription({.m_QuestId = challenge.QuestId,
                                                                        .m_ReferenceValue = challenge.ReferenceValue,
                                                                        .m_CurrentCount = challenge.Goal,
                                                                        .m_GoalCount = challenge.Goal}));
        entry.BackgroundColour.SetValue(ColourOf(challenge));
        entry.IsClaimed.SetValue(false);
        entry.SpawnStars.SetValue(false);
        entry.Stars.SetValue(challenge.Stars);
        entry.Alpha.SetValue(1.0f);
        entry.Goal.SetValue(challenge.Goal);
        auto& anim = *anims.emplace_back(std::make_shared<ChallengeCompleteSequenceDataSource::CompleteAnim>());
        anim.SlotNumber.SetValue(static_cast<int>(anims.size()) - 1);
        anim.Enable.SetValue(false);
    }
    sequence.CompletedChallenges.SetValue(std::move(entries));
    sequence.CompleteAnims.SetValue(std::move(anims));
    sequence.StarsEarned.SetValue(sum);
    sequence.AllHidden.SetValue(false);
    StartRoutine(CompletionRoutine());
}

Routine ChallengeCompletePopup::CompletionRoutine() {
    co_await Seconds(DismissMissionSequenceDelay);
    for (const auto& anim : ChallengeCompleteSequenceDataSource::Instance().CompleteAnims.GetTypedValue()) {
        anim->Enable.SetValue(true);
        co_await Seconds(DismissMissionSequenceDelay);
    }
    while (m_waitingForStars > 0)
        co_await Seconds(0.5f);
    co_await Seconds(2);
    // Only those shown leave the profile: a reply that came meanwhile keeps its challenges for the next showing.
    std::vector<CompletedChallenge>& pending = User().PendingCompleteChallenges;
    // Erasing from the front relies on later challenges being added at the back: with 3 shown and
    // 5 now pending, the last 2 stay. The min keeps the range valid if the list has shrunk
    // meanwhile.
    pending.erase(pending.begin(),
                  pending.begin() + static_cast<std::ptrdiff_t>(std::min(m_shownChallenges, pending.size())));
    m_shownChallenges = 0;
    if (m_menuScreen)
        m_menuScreen->UI_Close();
}

void ChallengeCompletePopup::UpdateTierAndStarDisplay(int showingTotalStars) {
    ChallengeCompleteSequenceDataSource& sequence = ChallengeCompleteSequenceDataSource::Instance();
    const int stars = SeasonPass::TierStarsForTotal(showingTotalStars);
    sequence.CurrentStars.SetValue(stars);
    sequence.Tier.SetValue(SeasonPass::TierForTotalStars(showingTotalStars) + 1);
    sequence.StarsFractionToGoal.SetValue(FractionOfGoal(stars, GlobalConfig::Instance()->SeasonTierGoalStars()));
}

void ChallengeCompletePopup::OnDisable() {
    User().OnInventoryChanged.Remove(this, &ChallengeCompletePopup::OnInventoryChanged);
}

// Both clamps matter when the counts disagree: a profile total of 3 with 5 stars on the way gives
// 0, not -2, and an extra arrival that takes the count to -1 doesn't lift the bar above the
// profile's total.
int ChallengeCompletePopup::ShowingStars() const {
    return std::max(User().Season.TotalStars() - std::max(m_waitingForStars, 0), 0);
}

// The stars of the challenges shown may be counted in the profile only now.
void ChallengeCompletePopup::OnInventoryChanged(StonefrayUser&) {
    // The tier is lowered here but not raised, so a rise is left for the next arriving star to
    // notice and celebrate.
    m_showingTier = std::min(m_showingTier, SeasonPass::TierForTotalStars(ShowingStars()));
    UpdateTierAndStarDisplay(ShowingStars());
}

void ChallengeCompletePopup::OnStarArriveAtMagnet() {
    // The subscription is made in Awake and OnDisable leaves it in place, so arrivals can also
    // come in while the popup is inactive.
    if (!Owner().IsActive())
        return;
    --m_waitingForStars;
    const int tier = SeasonPass::TierForTotalStars(ShowingStars());
    if (m_showingTier < tier) {
        m_showingTier = tier;
        ChallengeCompleteSequenceDataSource::Instance().DidTierUp.SetValue(true);
        OnTierUp();
    }
    UpdateTierAndStarDisplay(ShowingStars());
}

void ChallengeStarSpawnedEnabler::EnableSpawner() {
    if (auto* entry = ChallengeCompleteSequenceDataSource::Instance().Entry(SlotNumber))
        entry->SpawnStars.SetValue(true);
}

void ChallengeSlotHider::HideCompletedChallenge() {
    ChallengeCompleteSequenceDataSource& sequence = ChallengeCompleteSequenceDataSource::Instance();
    auto* entry = sequence.Entry(SlotNumber);
    if (!entry)
        return;
    entry->Alpha.SetValue(0);
    const auto& entries = sequence.CompletedChallenges.GetTypedValue();
    // An entry was found above, so the list is not empty and the test cannot pass for want of
    // entries.
    if (std::ranges::all_of(entries, [](const auto& each) { return each->Alpha.GetTypedValue() == 0; }))
        sequence.AllHidden.SetValue(true);
}

void ChallengeStarSpawner::Update() {
    if (Paused || m_numSpawned >= SpawnCount)
        return;
    // The delay starts at 0, so the first star comes on the first unpaused frame. After that, one
    // update spawns at most one star, however long the frame was.
    m_delay -= Time::Delta();
    if (m_delay > 0)
        return;
    m_delay = SpawnDelay;
    SpawnStar();
}

void ChallengeStarSpawner::SpawnStar() {
    ++m_numSpawned;
    if (!Template)
        return;
    GameObject* star = Instantiate(Template.Get(), &Owner());
    star->SetActive(true);
    star->SetPosition(Owner().Position());
}

void ChallengeStar::OnEnable() {
    ChallengeStars.push_back(this);
    // The square root spreads the bursts evenly over a disc; the plain random value would crowd
    // them near the centre. A draw of 0.25 gives half the radius.
    const float angle = Random::Range(0.0f, 6.2831853f), radius = std::sqrt(Random::Value());
    m_velocity = Vector3{std::cos(angle) * radius, std::sin(angle) * radius, 0} * SpawnVelocity.GetRandomValue();
    m_spawnFrac = 0;
    Owner().SetLocalScale(Vector3{0});
}

void ChallengeStar::OnDisable() {
    // The list holds raw pointers, so a star must leave it before it is destroyed, or the magnet
    // would follow a dangling one.
    std::erase(ChallengeStars, this);
}

void ChallengeStar::Update() {
    if (Done) {
        Destroy(&Owner());
        return;
    }
    if (m_spawnFrac >= 1)
        return;
    const float delta = Time::Delta();
    Owner().SetPosition(Owner().Position() + m_velocity * delta);
    Owner().SetLocalScale(Vector3{m_spawnFrac});
    m_velocity = Lerp(m_velocity, Vector3{0}, Clamp01(Friction * delta));
    m_spawnFrac += SpawnTime * delta;
    if (m_spawnFrac >= 1)
        Owner().SetLocalScale(Vector3{1});
}

void ChallengeStarMagnet::Awake() {
    Owner().SetSiblingIndex(Owner().Parent() ? Owner().Parent()->ChildCount() - 1 : 0);
}

void ChallengeStarMagnet::Update() {
    const float delta = Time::Delta();
    // The loop runs over a copy, because a handler called below may enable or disable stars and so
    // change the list.
    for (ChallengeStar* star : std::vector(ChallengeStar::ChallengeStars)) {
        GameObject& object = star->Owner();
        if (object.Parent() != &Owner())
            object.SetParent(&Owner(), true);
        // A star that has arrived once is on its way out; it must not count again.
        if (!star->AffectedByMagnet() || star->Done)
            continue;
        const float distance = glm::length(object.LocalPosition());
        // The pull grows as the star nears and is at least 0.1, so stars beyond Radius still come.
        // At distance 25 with Radius 100 it is 0.75; with Strength 30 and a frame of 0.02 seconds,
        // the star covers 0.45 of the remaining way.
        const float pull = std::max(1 - Clamp01(distance / Radius), 0.1f);
        object.SetLocalPosition(Lerp(object.LocalPosition(), Vector3{0}, Clamp01(pull * Strength * delta)));
        if (glm::length(object.LocalPosition()) < ArrivalDistance) {
            star->Done = true;
            OnStarArrive();
            OnStarArriveEvent();
        }
    }
}

void ChallengeRewardPopup::Awake() {
    m_screen = Owner().GetComponent<MenuScreen>();
}

void ChallengeRewardPopup::OnEnable() {
    m_currentIndex = -1;
    // Taking the list out of the profile makes ShouldShow false again, and rewards that come
    // during this showing wait for another one.
    m_rewardsList = std::exchange(User().Season.PendingRewards, {});
    ShowNextOrClose();
}

// The index starts at -1, so with two rewards the first calls show 0 and 1 and the third closes
// the screen; an empty list closes it on the first call.
void ChallengeRewardPopup::ShowNextOrClose() {
    ++m_currentIndex;
    if (m_currentIndex < static_cast<int>(m_rewardsList.size())) {
        const SeasonPass::Reward& reward = m_rewardsList[m_currentIndex];
        InspectingSeasonRewardDataSource::Instance().Populate(reward.ItemId, reward.Count);
    } else if (m_screen) {
        m_screen->UI_Close();
    }
}

} // namespace Stonefray
