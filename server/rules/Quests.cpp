#include "server/rules/Quests.h"

#include "data/constants/Items.h"
#include "server/rules/Economy.h"
#include "server/rules/Rules.h"
#include "server/storage/Account.h"

#include <algorithm>

namespace Stonefray::Server::Quests {
namespace {

/// What a quest counts: a figure of the reported state, or a match played or won.
enum class Measure { Played, Won, State };

struct Definition {
    int id;
    Measure measure;
    /// The member of the reported state that it counts.
    const char* figure;
    int goal;
    /// What the quest is about, as its texts name it.
    const char* ref;
    int coins;
    int points;
    int gems;
};

// A new player's first three quests all fall within one won match, and together fill the quest chest: the whole round
// of quest, claim and chest is learnt on the first evening. The rest take a day or so of play each, and three or four
// of them fill the chest.
constexpr Definition Welcome[] = {
    {1, Measure::Played, "", 1, "", 50, 40, 0},
    {2, Measure::Won, "", 1, "", 50, 30, 0},
    {3, Measure::State, "troopsPlaced", 3, "0", 50, 30, 0},
};

constexpr Definition Daily[] = {
    {4, Measure::Played, "", 5, "", 120, 30, 0},
    {5, Measure::Won, "", 3, "", 150, 35, 0},
    {6, Measure::State, "blocksDestroyed", 60, "", 120, 30, 0},
    {7, Measure::State, "rowsComplete", 8, "", 120, 30, 0},
    {8, Measure::State, "wallDamageDone", 30, "", 150, 35, 0},
    {9, Measure::State, "spellsPlaced", 10, "1", 120, 30, 0},
    {10, Measure::State, "troopsPlaced", 40, "0", 150, 35, 0},
    {11, Measure::State, "specialBlocksDestroyed", 12, "", 100, 25, 2},
};

constexpr size_t NumSlots = std::size(Welcome);
/// Long enough that a skip is a choice, short enough to use one every evening.
constexpr std::int64_t SkipRestSeconds = 3 * 60 * 60;
/// A figure that no one match can reach, so that a false report completes at most one quest of it.
constexpr int MaxCountedPerMatch = 500;

const Definition* Find(int id) {
    using List = std::span<const Definition>;
    for (const List list : {List(Welcome), List(Daily)})
        for (const Definition& definition : list)
            if (definition.id == id)
                return &definition;
    return nullptr;
}

Account::Quest Begin(const Definition& definition, std::int64_t now) {
    Account::Quest quest{.id = definition.id, .ref = definition.ref, .goal = definition.goal, .start = now - 1};
    for (const auto& [code, amount] :
         {std::pair{Constants::CoinId, definition.coins}, std::pair{Constants::GemsId, definition.gems},
          std::pair{Constants::QuestPointsId, definition.points}})
        if (amount > 0)
            quest.rewards.Set(code, amount);
    return quest;
}

/// Another daily quest, unlike those in the slots and the one that it replaces.
Account::Quest Next(Realm& realm, const Account& account, int replacedId, std::int64_t now) {
    std::vector<const Definition*> choices;
    for (const Definition& definition : Daily) {
        const bool held =
            std::ranges::any_of(account.quests.slots, [&](const auto& q) { return q.id == definition.id; });
        if (!held && definition.id != replacedId)
            choices.push_back(&definition);
    }
    return Begin(*choices[static_cast<size_t>(realm.RandomInt(0, static_cast<int>(choices.size()) - 1))], now);
}

int RequireSlot(const Request& request, std::string_view attribute) {
    const int slot = request.Int(attribute, 0, static_cast<int>(NumSlots) - 1);
    Require(slot < static_cast<int>(request.account.quests.slots.size()), "There is no quest in that slot.");
    return slot;
}

int Progress(const Definition& definition, const Attributes& state, bool won) {
    switch (definition.measure) {
    case Measure::Played: return 1;
    case Measure::Won: return won ? 1 : 0;
    case Measure::State: return state.Clamped(definition.figure, 0, MaxCountedPerMatch);
    }
    return 0;
}

} // namespace

void GiveFirstQuests(Account& account, std::int64_t now) {
    account.quests.slots.clear();
    for (const Definition& definition : Welcome)
        account.quests.slots.push_back(Begin(definition, now));
}

void FillSlots(Realm& realm, Account& account, std::int64_t now) {
    auto& slots = account.quests.slots;
    if (slots.empty())
        GiveFirstQuests(account, now);
    for (Account::Quest& quest : slots)
        if (!Find(quest.id))
            quest = Next(realm, account, quest.id, now);
    while (slots.size() < NumSlots)
        slots.push_back(Next(realm, account, 0, now));
}

std::vector<CompletedChallenge> CountMatch(Account& account, const Json& playerState, bool won) {
    const Attributes state(playerState);
    std::vector<CompletedChallenge> completed;
    for (Account::Quest& quest : account.quests.slots) {
        const Definition* definition = Find(quest.id);
        if (!definition)
            continue;
        const bool wasDone = quest.curr >= quest.goal;
        quest.curr = std::min(quest.curr + Progress(*definition, state, won), quest.goal);
        if (!wasDone && quest.curr >= quest.goal)
            completed.push_back({.QuestId = quest.id, .Goal = quest.goal, .ReferenceValue = quest.ref});
    }
    return completed;
}

Json Section(const Account& account) {
    Json slots = Json::array();
    for (const Account::Quest& quest : account.quests.slots)
        slots.push_back({{"id", quest.id},
                         {"ref", quest.ref},
                         {"curr", quest.curr},
                         {"goal", quest.goal},
                         {"lock", false},
                         {"start", quest.start},
                         {"rewards", JsonSerializer::Write(quest.rewards)}});
    return {{"nextSkipTime", account.quests.nextSkipTime}, {"slots", std::move(slots)}};
}

} // namespace Stonefray::Server::Quests

namespace Stonefray::Server {

void Rules::ClaimQuestReward(Request& request) {
    const int slot = Quests::RequireSlot(request, "QuestSlot");
    Account::Quest& quest = request.account.quests.slots[static_cast<size_t>(slot)];
    Require(quest.start < request.Now(), "That quest has not started yet.");
    Require(quest.curr >= quest.goal, "That quest is not finished yet.");
    for (const auto& [code, amount] : quest.rewards)
        GrantCurrency(request.account, code, amount);
    quest = Quests::Next(request.realm, request.account, quest.id, request.Now());
}

void Rules::TestQuest(Request& request) {
    Require(request.account.developer, "That is for developers only.");
    request.scriptData["quests"] = Quests::Section(request.account);
}

void Rules::SkipQuest(Request& request) {
    const int slot = Quests::RequireSlot(request, "Slot");
    Account::QuestState& quests = request.account.quests;
    Require(request.Now() >= quests.nextSkipTime, "You can skip another quest later.");
    Account::Quest& quest = quests.slots[static_cast<size_t>(slot)];
    Require(quest.curr < quest.goal, "That quest is finished: claim its reward instead.");
    quest = Quests::Next(request.realm, request.account, quest.id, request.Now());
    quests.nextSkipTime = request.Now() + Quests::SkipRestSeconds;
}

} // namespace Stonefray::Server
