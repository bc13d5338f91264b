/*
 * Plays earned rewards as icons that fly from a source on screen to a counter, and takes each
 * amount off the user's pending reward as its icon lands. ShowPlayerRewards adds to that pending
 * reward and PlayRewardSequence starts one routine over it, which runs the currencies, then the
 * arena stars, then the stamina. RewardItemComponent does the flying and reports its arrival
 * through a callback, which is where the amounts are settled. Card experience takes a separate
 * path: CardExpRewardSpawner splits it into shares and credits them to the experience bar, without
 * touching the pending reward.
 */
#include "frontend/rewards/RewardSequencer.h"

#include "audio/ISound.h"
#include "audio/SoundCue.h"
#include "data/Identifiers.h"
#include "data/constants/Items.h"
#include "data/profile/PlayerRewardUpdate.h"
#include "data/profile/StonefrayUser.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "foundation/BehaviourSingleton.h"
#include "foundation/SceneObjects.h"
#include "frontend/cards/CardPopups.h"
#include "frontend/chests/ChestOpening.h"
#include "frontend/profile/PlayerExpBar.h"
#include "frontend/profile/ProgressionBar.h"
#include "ui/screens/ScreenRegistry.h"

#include <algorithm>

namespace Stonefray {

bool RewardItemTarget::HasTag(std::string_view tag) const {
    return std::ranges::find(m_TargettingTags, tag) != m_TargettingTags.end();
}

void RewardItemComponent::BeginAnimation(Vector3 start, GameObject* end, std::function<void()> onArrive) {
    m_StartPosition = start;
    m_EndPosition = end;
    m_OnArrive = std::move(onArrive);
    m_Flying = true;
    m_Frac = 0;
    Owner().SetPosition(start);
    // The sideways axis is the flight direction turned a quarter in the XY plane: a direction of
    // (0.6, 0.8) gives (-0.8, 0.6). It is fixed at launch, while Update follows the target's
    // current position. Without a target the direction is zero, and the next Update arrives at
    // once.
    const Vector3 direction = end ? Normalised(end->Position() - start) : Vector3{0};
    m_Tangent = {-direction.y, direction.x, 0};
    m_MoveSpeed = m_MoveSpeedRange.GetRandomValue();
    m_TangentScale = m_TangentScaleRange.GetRandomValue();
    Owner().SetLocalScale(Vector3{0});
    PlaySound(m_LaunchSound.Get(), Vector3{0});
}

void RewardItemComponent::Update() {
    if (!m_Flying)
        return;
    // A target that has gone with its scene is arrived at, so that what the icon stands for is not lost.
    if (!m_EndPosition || m_MoveSpeed <= 0) {
        Arrive();
        return;
    }
    // The icon grows from nothing to full size over the first tenth of the path, so at a fraction
    // of 0.05 it has half its scale.
    Owner().SetLocalScale(Vector3{Clamp01(m_Frac / 0.1f)});
    // The speed is a share of the whole path, not a distance, so long and short flights at the
    // same speed take equally long. The cap at 1 keeps the last frame from overshooting the
    // target.
    m_Frac = std::min(m_Frac + m_MoveSpeed * Time::Delta(), 1.0f);
    Owner().SetPosition(Lerp(m_StartPosition, m_EndPosition->Position(), m_Frac) +
                        m_Tangent * (m_TangentCurve.Evaluate(m_Frac) * m_TangentScale));
    if (m_Frac >= 1)
        Arrive();
}

void RewardItemComponent::Arrive() {
    m_Flying = false;
    // The callback is moved out before it is called, so it can run once at most. It runs before
    // the icon is destroyed, which lets the caller tell a landing from an icon that merely
    // vanished.
    if (auto onArrive = std::exchange(m_OnArrive, {}))
        onArrive();
    PlaySound(m_ArriveSound.Get(), Vector3{0});
    Destroy(&Owner());
}

void CardExpRewardSpawner::Awake() {
    if (GameObject* canvas = Scenes::FindWithTag("RewardItemCanvas"))
        ParticleParent = canvas;
}

PlayerExpBar* CardExpRewardSpawner::ExpBar() {
    // The bar is searched for again whenever the kept reference is empty, and the result may still
    // be null, so callers have to check it.
    if (!m_expBar)
        m_expBar = Scenes::Find<PlayerExpBar>();
    return m_expBar.Get();
}

void CardExpRewardSpawner::ShowBar() {
    if (PlayerExpBar* bar = ExpBar())
        bar->BeginRewarding();
}

// Cuts the reward into shares that add up to exactly expReward; zero or less gives an empty list.
// With 25 experience, 10 per particle and limits of 1 and 5, whole is 2, count is 2 and share is
// 12, so the shares are 12, 12 and 1.
std::vector<int> CardExpRewardSpawner::SplitReward(int expReward, int perParticle, int minParticles, int maxParticles) {
    perParticle = std::max(perParticle, 1);
    const int whole = expReward / perParticle;
    // A remainder takes one off the upper limit, to leave room for the extra share it causes. The
    // limit is never let below minParticles, because std::clamp is undefined when its bounds are
    // crossed.
    const int most = std::max(expReward % perParticle > 0 ? maxParticles - 1 : maxParticles, minParticles);
    const int count = std::max(std::clamp(whole, minParticles, most), 1);
    // A share of at least 1 is what ends the loop below. With 3 experience and a count of 5 the
    // division gives 0, which would leave the remaining amount unchanged for ever; raised to 1, it
    // gives three shares.
    const int share = std::max(expReward / count, 1);
    std::vector<int> shares;
    for (int left = expReward; left > 0; left -= shares.back())
        shares.push_back(std::min(share, left));
    return shares;
}

void CardExpRewardSpawner::SpawnReward(Vector3 startPos, int expReward) {
    PlayerExpBar* bar = ExpBar();
    const int per = bar ? FloorToInt(ExpFractionPerParticle * static_cast<float>(bar->GetNextLevelExp())) : 1;
    const std::vector<int> shares = SplitReward(expReward, per, MinParticles, MaxParticles);
    ShowBar();
    for (const int share : shares) {
        RewardItemComponent* particle =
            ExpParticleTemplate ? Instantiate(ExpParticleTemplate.Get(), ParticleParent.Get()) : nullptr;
        // The callback holds a Ref instead of the raw pointer, so a bar that goes away during the
        // flight is skipped and not written to.
        Ref<PlayerExpBar> target = bar;
        const auto land = [target, share] {
            if (target)
                target->RewardExp(share);
        };
        // With no particle or nowhere to fly to, the share is credited at once, so the bar's total
        // does not depend on the visuals.
        if (particle && bar && bar->ExpTarget)
            particle->BeginAnimation(startPos, bar->ExpTarget.Get(), land);
        else
            land();
    }
}

/// One kind of reward and what becomes of it.
struct PlayerRewardSequencer::Step {
    // PendingAmount reads what is still owed and Land takes off what has been shown. ItemCount is
    // the amount at the start of a round, so rewards added while icons fly do not change the
    // number of icons.
    std::string_view SourceTag, DestTag;
    int ItemCount = 0;
    int ItemsPerIcon = 1;
    Ref<RewardItemComponent> Template;
    std::function<int(const PlayerRewardUpdate&)> PendingAmount;
    std::function<void(PlayerRewardUpdate&, int)> Land;
};

PlayerRewardSequencer& PlayerRewardSequencer::Instance() {
    return BehaviourSingleton<PlayerRewardSequencer>::GetSingletonInstance();
}

bool PlayerRewardSequencer::HasInstance() {
    return BehaviourSingleton<PlayerRewardSequencer>::HasInstance();
}

void PlayerRewardSequencer::Awake() {
    // The hub's scene brings one each time it loads; the one kept from before goes on, with its routine.
    if (&Instance() != this)
        Destroy(this);
}

// The first card or chest with a positive quantity decides the call: it goes to its popup and
// returns before anything joins the pending reward. Other rewards are added and played only if a
// sequencer is found in the scenes.
void PlayerRewardSequencer::ShowPlayerRewards(const PlayerRewardUpdate& reward, GameObject* rewardSourceRoot) {
    for (const PlayerRewardUpdate::Item& item : reward.m_Items) {
        // An entry of nothing, or of something spent, unlocks nothing.
        if (item.Quantity <= 0)
            continue;
        if (Identifiers::IsCardLevelId(item.Code)) {
            if (auto* popup = ScreenRegistry::Instance()->GetScreen<CardUnlockedPopup>())
                popup->Show(Deck::Card(item.Code));
            return;
        }
        if (Identifiers::IsChestId(item.Code)) {
            if (auto* opener = ScreenRegistry::Instance()->GetScreen<OpenAllOwnedChestsPopup>())
                opener->Show({});
            return;
        }
    }
    if (PlayerRewardSequencer* sequencer = Scenes::Find<PlayerRewardSequencer>()) {
        StonefrayUser::GetLocalUser().AddPendingReward(reward);
        sequencer->PlayRewardSequence(rewardSourceRoot);
    }
}

void PlayerRewardSequencer::PlayRewardSequence(GameObject* sourceRootObject) {
    // The root is replaced even during a running sequence, so the next source search of that
    // sequence already uses the new one.
    m_SourceRootObject = sourceRootObject;
    // Two routines over one pending reward would play the same amount twice: the one that plays goes round again.
    if (m_Playing) {
        m_PlayAgain = true;
        return;
    }
    m_Playing = true;
    StartRoutine(RewardSequence());
}

PlayerRewardUpdate& PlayerRewardSequencer::Pending() const {
    return *StonefrayUser::GetLocalUser().PendingReward();
}

Routine PlayerRewardSequencer::RewardSequence() {
    // The lambdas keep only a view of the code, so the text passed in must outlive the step, as
    // the constants used here do.
    const auto bank = [](std::string_view code) {
        return Step{
            .PendingAmount = [code](const PlayerRewardUpdate& pending) { return pending.GetCurrencyCount(code); },
            .Land =
                [code](PlayerRewardUpdate& pending, int amount) {
                    pending.AdjustCurrency(code, -amount);
                    StonefrayUser::GetLocalUser().InvokeBankDisplayChanged();
                }};
    };
    do {
        // Cleared before the amounts are read, so a request that comes in during this round stays
        // set and brings another round with fresh amounts.
        m_PlayAgain = false;
        const PlayerRewardUpdate& pending = Pending();
        Step coins = bank(Constants::CoinId), gems = bank(Constants::GemsId), points = bank(Constants::QuestPointsId);
        coins.SourceTag = "coins_source", coins.DestTag = "coins_dest", coins.Template = m_CoinRewardTemplate;
        coins.ItemsPerIcon = std::max(m_CoinsPerCoinItem, 1);
        gems.SourceTag = "gems_source", gems.DestTag = "gems_dest", gems.Template = m_GemRewardTemplate;
        gems.ItemsPerIcon = std::max(m_GemsPerGemItem, 1);
        points.SourceTag = "quest_point_source", points.DestTag = "quest_point_dest";
        points.Template = m_QuestPointRewardTemplate;
        Step stamina{.SourceTag = "mine_stamina_source",
                     .DestTag = "mine_stamina_dest",
                     .Template = m_MineStaminaRewardTemplate,
                     .PendingAmount = [](const PlayerRewardUpdate& reward) { return reward.m_MiningStamina; },
                     .Land = [](PlayerRewardUpdate& reward,
                                int amount) { reward.m_MiningStamina = std::max(reward.m_MiningStamina - amount, 0); }};
        for (Step* step : {&coins, &gems, &points, &stamina})
            step->ItemCount = step->PendingAmount(pending);
        const int arenaXP = pending.ArenaXP;

        for (Step* step : {&coins, &gems, &points}) {
            // The pending amount is read again because earlier steps suspend the routine and it
            // may have changed since the round began. The step moves into shared ownership, as the
            // icons' callbacks use it too.
            if (step->PendingAmount(Pending()) > 0)
                co_await RewardSubSequence(std::make_shared<const Step>(std::move(*step)));
        }
        if (Pending().ArenaXP > 0 && arenaXP > 0)
            co_await VictoryPointRewardSubSequence(arenaXP);
        if (stamina.PendingAmount(Pending()) > 0)
            co_await RewardSubSequence(std::make_shared<const Step>(std::move(stamina)));
    } while (m_PlayAgain);
    ClearLeftovers();
    m_Playing = false;
}

Routine PlayerRewardSequencer::VictoryPointRewardSubSequence(int amount) {
    const auto land = [this, amount] {
        Pending().ArenaXP = std::max(Pending().ArenaXP - amount, 0);
        StonefrayUser::GetLocalUser().InvokeDetailsDisplayChanged();
    };
    // Raised before the animation starts, so that a star's arrival cannot be overwritten by it.
    m_waitingForVictoryStar = true;
    // Inactive objects are included because the animation's object is switched on only below.
    EnableForXPReward = Scenes::Find<VictoryPointAwardAnim>(Search::IncludeInactive);
    if (!EnableForXPReward) {
        Log::Error("failed to get VictoryPointAwardAnim");
        land();
        co_await NextFrame();
        co_return;
    }
    EnableForXPReward->Owner().SetActive(true);
    if (auto* animator = EnableForXPReward->GetComponentInChildren<Animator>())
        animator->Play("AwardAnim");
    // Should the animation go with its scene before the star arrives, the stars are credited all the same.
    while (m_waitingForVictoryStar && EnableForXPReward && EnableForXPReward->Owner().IsActive())
        co_await NextFrame();
    m_waitingForVictoryStar = false;
    land();
    co_await NextFrame();
}

void PlayerRewardSequencer::Update() {
    if (!m_EnableDebugKeys)
        return;
    const std::string& typed = Input::TypedText();
    if (typed.empty())
        return;
    switch (typed.back()) {
    case 'r': PlayDebugReward(63, 0, 5); break;
    case 't': PlayDebugReward(100, 0, 2); break;
    case 'e': PlayDebugReward(0, 5, 4); break;
    default: break;
    }
}

void PlayerRewardSequencer::PlayDebugReward(int coins, int gems, int arenaXP) {
    StonefrayUser& user = StonefrayUser::GetLocalUser();
    // Dropping the earlier pending reward first means that only the amounts given here are played.
    // The item goes straight into the pending reward, past the popup check in ShowPlayerRewards.
    user.ClearPendingReward();
    PlayerRewardUpdate reward;
    reward.AdjustCurrency(Constants::CoinId, coins);
    reward.AdjustCurrency(Constants::GemsId, gems);
    reward.AdjustItem(1009, 1);
    reward.ArenaXP = arenaXP;
    reward.m_UnlockedArenaId = -1;
    user.AddPendingReward(reward);
    PlayRewardSequence(nullptr);
}

Routine PlayerRewardSequencer::RewardSubSequence(std::shared_ptr<const Step> step) {
    Ref<RewardItemTarget> source, dest;
    Ref<Canvas> canvas;
    // There is no time limit: the sequence waits, looking every quarter second, until the source,
    // the destination and an enabled canvas exist together. A reference lost during the wait is
    // searched for again.
    while (!(source && dest && canvas)) {
        if (!source)
            source = GetRewardTarget(step->SourceTag, 0, m_SourceRootObject.Get());
        if (source && !dest)
            dest = GetRewardTarget(step->DestTag, 0, nullptr);
        if (source && dest && !canvas) {
            for (GameObject* object : Scenes::FindAllWithTag("RewardItemCanvas")) {
                Canvas* found = object->GetComponent<Canvas>();
                if (found && found->IsActiveAndEnabled()) {
                    canvas = found;
                    break;
                }
            }
        }
        if (!(source && dest && canvas))
            co_await Seconds(0.25f);
    }

    // Each icon's amount is credited when it lands, or when it is destroyed on the way (by a change of scene).
    struct Flight {
        Ref<RewardItemComponent> Icon;
        int Amount = 0;
        bool Landed = false;
    };
    auto flights = std::make_shared<std::vector<Flight>>();
    flights->reserve(static_cast<size_t>(step->ItemCount / step->ItemsPerIcon + 1));
    const auto land = [this, step](int amount) { step->Land(Pending(), amount); };
    // The last icon carries the rest: 63 coins at 10 per icon make six icons of 10 and one of 3.
    for (int left = step->ItemCount; left > 0;) {
        const int amount = std::min(left, step->ItemsPerIcon);
        left -= amount;
        // The references are tested again for each icon, since the spawn delay below suspends the
        // routine and the scene may change meanwhile. Without an icon the amount is credited
        // immediately.
        RewardItemComponent* icon =
            step->Template && canvas && source && dest ? Instantiate(step->Template.Get(), &canvas->Owner()) : nullptr;
        if (!icon) {
            land(amount);
            continue;
        }
        const size_t index = flights->size();
        flights->push_back({icon, amount});
        icon->BeginAnimation(source->Owner().Position(), &dest->Owner(), [flights, index, land] {
            (*flights)[index].Landed = true;
            land((*flights)[index].Amount);
        });
        if (m_ItemSpawnDelay > 0 && left > 0)
            co_await Seconds(m_ItemSpawnDelay);
    }
    const auto allDown = [flights, land] {
        bool done = true;
        for (Flight& flight : *flights) {
            // An icon that is gone without having landed never ran its callback, so its amount is
            // credited here, once.
            if (!flight.Landed && !flight.Icon) {
                flight.Landed = true;
                land(flight.Amount);
            }
            done = done && flight.Landed;
        }
        return done;
    };
    while (!allDown())
        co_await Seconds(0.1f);
    co_await NextFrame();
}

// Runs when no further round is due. Currency entries still above zero survive, so an amount added
// late remains for the next sequence, whereas the item list is emptied entirely.
void PlayerRewardSequencer::ClearLeftovers() const {
    PlayerRewardUpdate& pending = Pending();
    pending.m_Items.clear();
    pending.ArenaXP = std::max(pending.ArenaXP, 0);
    pending.m_MiningStamina = std::max(pending.m_MiningStamina, 0);
    std::erase_if(pending.m_Currencies, [](const PlayerRewardUpdate::Currency& entry) { return entry.Quantity <= 0; });
    StonefrayUser& user = StonefrayUser::GetLocalUser();
    user.InvokeBankDisplayChanged();
    user.InvokeDetailsDisplayChanged();
}

// An active root is searched first, and there arenaId is ignored. Otherwise the first match in the
// scenes wins, with an arenaId of 0 accepting any arena.
RewardItemTarget* PlayerRewardSequencer::GetRewardTarget(std::string_view tag, int arenaId, GameObject* useRoot) {
    if (useRoot && useRoot->IsActive()) {
        for (RewardItemTarget* target : useRoot->GetComponentsInChildren<RewardItemTarget>())
            if (target->HasTag(tag))
                return target;
    }
    for (RewardItemTarget* target : Scenes::FindAll<RewardItemTarget>())
        if ((arenaId == 0 || target->ArenaId == arenaId) && target->HasTag(tag))
            return target;
    return nullptr;
}

void VictoryPointAwardAnim::OnDisable() {
    // Resetting the flag while testing it makes the object go away once per claim; being disabled
    // without a claim changes nothing.
    if (!std::exchange(doingClaim, false))
        return;
    DeactivateSceneObject(DisableOnClaim.Get());
}

void VictoryPointAwardAnim::Anim_OpenRewardNow() {
    // Only the first marker with something to claim is claimed per call; any others stay as they
    // are.
    for (ProgressionBarMarker* marker : Scenes::FindAll<ProgressionBarMarker>())
        if (marker->NeedToClaim()) {
            marker->ClaimNow({});
            doingClaim = true;
            return;
        }
}

void VictoryPointAwardAnim::Anim_StarArrived() {
    // This ends the wait in VictoryPointRewardSubSequence, which then credits the stars.
    PlayerRewardSequencer::Instance().OnVictoryStarArrive();
}

void TriggerRewardSequence::Start() {
    if (m_OnStart)
        Trigger();
}

void TriggerRewardSequence::Trigger() {
    // Passing null drops the root of an earlier call, so sources are looked for in all the scenes.
    PlayerRewardSequencer::Instance().PlayRewardSequence(nullptr);
}

} // namespace Stonefray
