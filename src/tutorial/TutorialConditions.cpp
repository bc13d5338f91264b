/*
 * Answers the yes-or-no questions that decide whether a tutorial may start, from the profile, the
 * match, the screens and other conditions. IsSatisfiedRaw gives the bare test, and the base
 * class's Satisfied applies Negate and DisableThisCondition on top. Most tests read live state at
 * each call. The exceptions keep something: the grouping conditions gather their members in Awake,
 * the version test parses its text once, and the spare card test caches its answer until an
 * inventory event marks it dirty.
 */
#include "tutorial/TutorialConditions.h"

#include "backend/core/Backend.h"
#include "battle/sim/GameManager.h"
#include "data/GlobalConfig.h"
#include "data/cards/CardDetails.h"
#include "data/cards/Deck.h"
#include "data/constants/Cards.h"
#include "data/profile/Quests.h"
#include "data/profile/StonefrayUser.h"
#include "engine/core/DateTime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scenes.h"
#include "engine/core/Text.h"
#include "foundation/SceneObjects.h"
#include "frontend/cards/CardSelectScreenManager.h"
#include "frontend/hub/ForcedPopups.h"
#include "frontend/rewards/RewardSequencer.h"
#include "net/MatchInstance.h"
#include "net/MatchSession.h"
#include "tutorial/TutorialManager.h"
#include "ui/screens/MainFrameController.h"
#include "ui/screens/ScreenRegistry.h"

#include <algorithm>
#include <charconv>

namespace Stonefray {

bool TutorialCompleteCondition::IsSatisfiedRaw() const {
    const TutorialManager* manager = TutorialManager::Instance();
    // The manager is tested inside the lambda, so without one an empty list still holds and a
    // listed id fails.
    return std::ranges::all_of(PriorTutorials,
                               [&](const std::string& id) { return manager && manager->IsComplete(id); });
}

bool TutorialTrackCondition::IsSatisfiedRaw() const {
    const TutorialManager* manager = TutorialManager::Instance();
    return manager && manager->IsTrackEnabled(Tracks);
}

bool GameModeCondition::IsSatisfiedRaw() const {
    const std::shared_ptr<MatchInstance> match = MatchSession::CurrentMatch();
    // Satisfied compares this result with Negate, so returning Negate itself makes the comparison
    // false for both settings: with Negate true, true != true is false.
    if (!match || !match->Details)
        return Negate;
    // The mode is matched by the enumerator's name, so the names in Mode must stay spelled like
    // the match's mode text.
    return match->Details->m_data.m_gameMode == EnumName(GameMode);
}

namespace {

constexpr int ChestSlots = 4;

const StonefrayUser& User() {
    return StonefrayUser::GetLocalUser();
}

std::vector<Ref<TutorialCondition>> ConditionsBelow(const GameObject& object) {
    std::vector<Ref<TutorialCondition>> found;
    for (TutorialCondition* condition : object.GetComponentsInChildren<TutorialCondition>())
        found.emplace_back(condition);
    return found;
}

// A reference that is gone counts as failed, while an empty list holds; callers that want
// otherwise must test for emptiness themselves.
bool AllSatisfied(const std::vector<Ref<TutorialCondition>>& conditions) {
    return std::ranges::all_of(
        conditions, [](const Ref<TutorialCondition>& condition) { return condition && condition->Satisfied(); });
}

} // namespace

bool PlayerLevelCondition::IsSatisfiedRaw() const {
    return User().RawLevel() >= PlayerLevel;
}

bool ArenaXPCondition::IsSatisfiedRaw() const {
    return User().ArenaXP >= RequiredXP;
}

bool QuestChestCondition::IsSatisfiedRaw() const {
    return User().QuestPointsBalance() >= 100;
}

bool QuestRewardCondition::IsSatisfiedRaw() const {
    for (int slot = 0; slot < User().NumQuestSlots(); ++slot)
        if (const QuestSlot* quest = User().QuestSlot(slot); quest && quest->m_CurrentCount >= quest->m_GoalCount)
            return true;
    return false;
}

bool FreeChestAvailableCondition::IsSatisfiedRaw() const {
    const std::optional<DateTime> unlock = User().NextFreeChestUnlockTime();
    return unlock && *unlock < DateTime::UtcNow();
}

bool ChestInSlotcondition::IsSatisfiedRaw() const {
    // Any state but Empty counts here, so a locked chest, one being unlocked and one ready to open
    // all hold.
    if (ChestId == -1)
        return User().GetChestSlotState(ChestSlot) != StonefrayUser::ChestSlotState::Empty;
    return User().GetChestIdInSlot(ChestSlot) == ChestId;
}

bool ChestStateCondition::IsSatisfiedRaw() const {
    if (ChestSlot != -1)
        return User().GetChestSlotState(ChestSlot) == State;
    for (int slot = 0; slot < ChestSlots; ++slot)
        if (User().GetChestSlotState(slot) == State)
            return true;
    return false;
}

// With slots Locked, Locked, Empty and Unlocking and State set to Locked, the count is 2: a
// ChestsInStateCount of 2 holds for all three checks, 3 only for LessEqual.
bool ChestStateCountCondition::IsSatisfiedRaw() const {
    int count = 0;
    for (int slot = 0; slot < ChestSlots; ++slot)
        count += User().GetChestSlotState(slot) == State ? 1 : 0;
    switch (CheckType) {
    case Check::GreaterEqual: return count >= ChestsInStateCount;
    case Check::LessEqual: return count <= ChestsInStateCount;
    default: return count == ChestsInStateCount;
    }
}

bool CanLevelUpCardCondition::CanUpgrade(int id) {
    return User().CanAffordCardUpgrade(id);
}

bool CanLevelUpCardCondition::IsSatisfiedRaw() const {
    if (CardId != -1)
        return CanUpgrade(CardId);
    // Ids 1000 to 1999, both included, are tried in turn until one can be upgraded. A card outside
    // that range is tested only when CardId names it.
    for (int id = 1000; id <= 1999; ++id)
        if (CanUpgrade(id))
            return true;
    return false;
}

bool CanLevelUpDeckCardCondition::IsSatisfiedRaw() const {
    // Needed because the loop can only succeed on an upgradable card: asking for none must hold
    // even when the deck has no such card.
    if (NumUpgradesAvailable <= 0)
        return true;
    int count = 0;
    for (const Deck::Card& card : User().CreateDeck(0).m_Cards) {
        if (!card.Details() || (!IncludeBlocksInCount && card.Details()->CardType() == Constants::CardTypes::Block))
            continue;
        // The count rises only for an upgradable card. With NumUpgradesAvailable at 2, the first
        // gives 1 and the loop goes on, the second gives 2 and ends it.
        if (CanLevelUpCardCondition::CanUpgrade(card.CardId()) && ++count >= NumUpgradesAvailable)
            return true;
    }
    return false;
}

bool UIActiveCondition::IsSatisfiedRaw() const {
    // The value that settles the answer early: under OR the first active object returns true,
    // under AND the first inactive one returns false. When nothing settles it, as with an empty
    // list, AND holds and OR fails.
    const bool any = m_Check == Check::OR;
    for (const Ref<GameObject>& object : ActiveObjects)
        if (object && object->ActiveSelf() == any)
            return any;
    return !any;
}

bool OrCondition::ConditionReference::Satisfied() const {
    // AllSatisfied holds for an empty list, so without the first test one blank reference would
    // make the whole OrCondition hold.
    return !m_Conditions.empty() && AllSatisfied(m_Conditions);
}

void OrCondition::ConditionReference::Setup() {
    if (m_SceneObject)
        m_Conditions = ConditionsBelow(*m_SceneObject);
}

void OrCondition::Awake() {
    for (ConditionReference& reference : m_Conditions)
        reference.Setup();
}

bool OrCondition::IsSatisfiedRaw() const {
    return std::ranges::any_of(m_Conditions, [](const ConditionReference& reference) { return reference.Satisfied(); });
}

// Gathered once, so conditions added below the template later are not seen. Unlike a reference of
// OrCondition, a template without conditions holds.
void TemplateedCondition::Awake() {
    if (m_ConditionsTemplate)
        m_Conditions = ConditionsBelow(*m_ConditionsTemplate);
}

bool TemplateedCondition::IsSatisfiedRaw() const {
    return AllSatisfied(m_Conditions);
}

const std::vector<int>& InstallVersionCondition::ReferenceVersion() const {
    if (!m_referenceVersion) {
        // Filled before parsing, so a bad text is parsed and logged once and later calls return
        // the empty list.
        m_referenceVersion.emplace();
        const std::vector<std::string> parts = Text::Split(Text::Trim(Version), '.');
        for (const std::string& part : parts) {
            int number = -1;
            // The whole part must be a number: "2b" stops before its end and is refused, and "-1"
            // parses but is refused as negative. "1.10.0" gives 1, 10, 0.
            if (auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), number);
                error != std::errc{} || end != part.data() + part.size() || number < 0) {
                m_referenceVersion->clear();
                break;
            }
            m_referenceVersion->push_back(number);
        }
        if (m_referenceVersion->size() < 2 || m_referenceVersion->size() > 4) {
            Log::Error("'{0}' is not a version", Version);
            m_referenceVersion->clear();
        }
    }
    return *m_referenceVersion;
}

// Vectors compare number by number, so 1.9.0 is below 1.10.0, which a text comparison would get
// wrong. A shorter list that matches so far is the lesser: 1.0 is below 1.0.0, not equal to it. An
// unreadable Version is an empty list, below every installed version that has numbers.
bool InstallVersionCondition::IsSatisfiedRaw() const {
    const std::vector<int>& installed = Backend::Instance().InstallVersion;
    switch (Comparison) {
    case Compare::LessThan: return installed < ReferenceVersion();
    case Compare::GreaterThan: return installed > ReferenceVersion();
    default: return installed == ReferenceVersion();
    }
}

bool ScreenShowingCondition::IsSatisfiedRaw() const {
    const MainFrameController* frame = MainFrameController::Instance();
    const ScreenRegistry* registry = ScreenRegistry::Instance();
    return frame && registry && registry->GetScreen(ScreenId.id) && frame->IsScreenShowing(ScreenId.id);
}

bool SelectScreenCardTypeCondition::IsSatisfiedRaw() const {
    // The search includes inactive objects, so this tells which kind the screen is set to, not
    // that the screen is open.
    const CardSelectScreenManager* manager = Scenes::Find<CardSelectScreenManager>(Search::IncludeInactive);
    return manager && static_cast<int>(manager->ShowCardType) == CardType;
}

bool PopupForChestSlotCondition::IsSatisfiedRaw() const {
    return Popup && Popup->GetSlotIndex() == ChestSlot;
}

bool CanLevelupPopupCardCondition::IsSatisfiedRaw() const {
    return Popup && Popup->CurrentCard &&
           User().CanAffordCardUpgrade(&*Popup->CurrentCard) == StonefrayUser::CannotAffordUpgradeReason::CanUpgrade;
}

bool RewardSequenceCondition::IsSatisfiedRaw() const {
    // HasInstance comes first so that Instance is reached only when a sequencer exists.
    return PlayerRewardSequencer::HasInstance() && PlayerRewardSequencer::Instance().Playing();
}

bool ForcedPopupsRunningCondition::IsSatisfiedRaw() const {
    return ForcedPopupList::AnyRunning();
}

bool RewardChestAvailableCondition::IsSatisfiedRaw() const {
    return User().SpecialBlocksBalance() >= GlobalConfig::Instance()->GetGameConfig().SpecialBrickChestProgression;
}

void SwapCardAvailable::RegisterForCallback() {
    StonefrayUser& user = StonefrayUser::GetLocalUser();
    // Removing first keeps a single subscription however often this runs.
    user.OnInventoryChanged.RemoveAll(this);
    user.OnInventoryChanged.Add(this, &SwapCardAvailable::OnInventoryChanged);
    // Changes made before the subscription went unheard, so any earlier answer must be worked out
    // again.
    m_Dirty = true;
    m_Registered = true;
}

void SwapCardAvailable::DeregisterForCallback() {
    StonefrayUser::GetLocalUser().OnInventoryChanged.RemoveAll(this);
    m_Registered = false;
}

// Looks for one card that is not a block, is owned and is missing from the current deck, and stops
// at the first. Both flags are reset up front, so the early return leaves the cache complete.
void SwapCardAvailable::CheckIfSpareCardAvailable() {
    m_spareCardAvailable = false;
    m_Dirty = false;
    const Deck deck = User().CreateCurrentDeck();
    for (const auto& [id, details] : GlobalConfig::Instance()->GetCardDetails())
        if (details && details->CardType() != Constants::CardTypes::Block && User().GetInventoryItemCount(id) != 0 &&
            !deck.IsInDeck(id)) {
            m_spareCardAvailable = true;
            return;
        }
}

bool SwapCardAvailable::IsSatisfiedRaw() const {
    // The answer is a cache of the profile, kept fresh by its own subscription.
    auto& self = const_cast<SwapCardAvailable&>(*this);
    // Covers a question asked before Awake has run. Registering also sets m_Dirty, so the test
    // below then computes a fresh answer.
    if (!m_Registered)
        self.RegisterForCallback();
    if (m_Dirty)
        self.CheckIfSpareCardAvailable();
    return m_spareCardAvailable;
}

bool UnlockedArenaCondition::IsSatisfiedRaw() const {
    IsDeprecated(*this);
    return true;
}

void AvailableCardActiveCondition::Update() {
    // An empty container is looked at again at each update; while a child is kept, the container
    // is not consulted.
    if (!m_cardSlot && CardContainer && CardContainer->ChildCount() > 0)
        m_cardSlot = &CardContainer->Child(0);
}

} // namespace Stonefray
