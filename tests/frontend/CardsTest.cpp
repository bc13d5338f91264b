/*
 * Checks how the card screens handle decks, replace mode, progress bars and stat rows against the
 * shipped tables. CardsTest gives the local user an inventory and two decks and records the deck
 * changes sent out, so a test can compare what was saved with what the user still holds.
 * DeckScreenTest instead shows the whole deck screen and drags a card across it. Both fixtures
 * load the tables before they touch the user.
 */
#include "data/GlobalConfig.h"
#include "data/cards/CardDetails.h"
#include "data/cards/CardStatPropertiesAsset.h"
#include "data/profile/StonefrayUser.h"
#include "engine/animation/Tweens.h"
#include "engine/core/Content.h"
#include "engine/ui/Label.h"
#include "frontend/cards/CardInfoPopup.h"
#include "frontend/cards/CardSelectScreenManager.h"
#include "frontend/cards/CardStats.h"
#include "frontend/cards/DeckScreenDataSource.h"
#include "support/UITest.h"
#include "ui/screens/MenuScreen.h"
#include "ui/widgets/ProgressBars.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace Stonefray {
namespace {

using testing::ElementsAre;
using testing::Pair;

class CardsTest : public EngineTest {
protected:
    CardsTest() {
        user.OnUserInventoryDelta({{1001, 1}, {1002, 1}, {1003, 1}, {1005, 1}, {1007, 1}, {1501, 1}});
        user.OnUserDecksUpdated(
            Json::parse(R"({"selected_deck_index": 0, "decks": {"0": [1001, 1002, 1501], "1": [1005, 1007]}})"));
        // Keeps the last deck change that was sent out. No reply is given, and a slot of 0 with an
        // empty list means that none was sent.
        user.Outbox.ChangeDeck.Add(this, [this](int slot, const std::vector<int>& cards) { saved = {slot, cards}; });
    }

    static bool IsReplacing() { return DeckScreenDataSource::Instance().IsCardDragMode.GetTypedValue(); }

    // Members initialise in the order of their declaration and before the constructor's body, so
    // the tables are in place when the inventory arrives.
    GlobalConfig& config = GlobalConfig::WithShippedTables();
    StonefrayUser& user = StonefrayUser::GetLocalUser();
    std::pair<int, std::vector<int>> saved;
};

TEST_F(CardsTest, ADropAfterSwitchingDecksChangesOnlyTheNewDeck) {
    auto& screen = *Spawn("CardSelectScreenManager:").GetComponent<CardSelectScreenManager>();
    screen.UI_SelectDeckIndex(1);
    // No reply has come: the deck edited is the chosen one all the same.
    screen.OnCardDroppedInSlot(1003, 0);
    // Card 1003 takes the place of 1005 in deck 1; zeros stand for the empty slots among the
    // eleven.
    EXPECT_THAT(saved, Pair(1, ElementsAre(1003, 1007, 0, 0, 0, 0, 0, 0, 0, 0, 0)));
    EXPECT_THAT(user.GetDeckCards(0), ElementsAre(1001, 1002, 1501));
}

TEST_F(CardsTest, ReplaceModeEndsWithTheScreenAndIsNeverEnteredFromElsewhere) {
    GameObject& deckScreen = Spawn("CardSelectScreenManager:");
    auto& screen = *deckScreen.GetComponent<CardSelectScreenManager>();
    screen.UI_EnterReplaceCardMode(Deck::Card(1003, 1));
    EXPECT_TRUE(IsReplacing());
    // Switching the screen's object off, with no call to leave the mode, must clear both the flag
    // and the slots.
    deckScreen.SetActive(false);
    EXPECT_FALSE(IsReplacing());
    EXPECT_TRUE(DeckScreenDataSource::Instance().UnitAndSpellSlots.GetTypedValue().empty());

    // "Use" in a card's popup while the deck screen is closed only closes the popup.
    auto& popup = *Spawn("MenuScreen:\nCardInfoPopup:").GetComponent<CardInfoPopup>();
    popup.CurrentCard.emplace(1003, 1);
    popup.UI_UseCard();
    EXPECT_FALSE(IsReplacing());
    EXPECT_EQ(saved.first, 0);
    EXPECT_TRUE(saved.second.empty());
}

class DeckScreenTest : public UITest {
protected:
    DeckScreenTest() {
        StonefrayUser& user = StonefrayUser::GetLocalUser();
        user.OnUserInventoryDelta({{1001, 1}, {1002, 1}, {1003, 1}});
        user.OnUserDecksUpdated(Json::parse(R"({"selected_deck_index": 0, "decks": {"0": [1001, 1002]}})"));
    }

    GlobalConfig& config = GlobalConfig::WithShippedTables();
};

// Picking the card up stops every tween on what is dragged; its sway is to go on all the same.
TEST_F(DeckScreenTest, TheNewCardSwaysOnAfterADropThatMisses) {
    GameObject& root = Show("/Deck: {inherits: Frontend/DeckScreen}");
    root.Find("Deck")->GetComponent<MenuScreen>()->UI_Show();
    root.Find("Deck")->GetComponent<CardSelectScreenManager>()->UI_EnterReplaceCardMode(Deck::Card(1003, 1));
    Advance(0.5f);
    const GameObject& card = *root.Find("Deck/Body/Placing/NewCard/Card");

    Press(CentreOf("Deck/Body/Placing/NewCard"));
    MoveBy({40, 0}, 4);
    Release();
    Advance(0.5f);
    EXPECT_TRUE(Tweens::IsPlaying(card, "Sway"));
    const float tilt = card.LocalEuler().z;
    Advance(0.2f);
    // A tween can count as playing while something holds the card in place, so the angle itself
    // has to change within 0.2 seconds.
    EXPECT_GT(std::abs(card.LocalEuler().z - tilt), 0.5f) << "the card sits still at " << tilt;
}

TEST_F(CardsTest, UnknownDeckCardsAreLeftOutAndAnEmptyMeanIsZero) {
    Deck deck;
    deck.m_Cards.emplace_back(1005);
    EXPECT_EQ(EditableDeck::CreateFromDeck(deck).AverageManaCost(),
              static_cast<float>(config.GetCardDetails(1005)->ManaCost()));
    EXPECT_EQ(EditableDeck::CreateFromDeck(Deck{}).AverageManaCost(), 0);

    user.OnUserDecksUpdated(Json::parse(R"({"selected_deck_index": 2, "decks": {"2": [1001, 1999]}})"));
    TakeErrors();
    const EditableDeck edited = EditableDeck::CreateFromDeck(user.CreateCurrentDeck());
    // Card 1999 is unknown, so it is left out, and zeros fill the rest of the eight unit slots.
    EXPECT_THAT(edited.UnitCards, ElementsAre(1001, 0, 0, 0, 0, 0, 0, 0));
}

TEST_F(CardsTest, BarsOfAZeroGoalGetAFiniteFill) {
    // A goal of 0 cannot be divided by: a count above it fills the bar and a count of 0 leaves it
    // empty. 5 of 2 is capped at 1.
    for (const auto& [count, total, fill] :
         {std::tuple(3.0f, 0, 1.0f), {0.0f, 0, 0.0f}, {1.0f, 2, 0.5f}, {5.0f, 2, 1.0f}})
        EXPECT_EQ(FilledFraction(count, total), fill) << count << "/" << total;
}

TEST_F(CardsTest, AStatThatFallsWithTheNextLevelHasOneSign) {
    const auto read = [](const std::string& name) {
        Json json = Json::parse(Files::Read(Content::DefaultRoot() / "tables" / name).value());
        // Replaces the first card's attack values as the file is read, to get a fall, a level
        // stretch and a rise.
        if (name == "Card_Table.json")
            json["cards"][0]["stats"]["attack"]["stat_values"] = Json::parse("[5000, 3000, 3000, 4000]");
        return json.dump();
    };
    config.SetTables(GameTables::Load(read), "changed");
    GameObject& row = Spawn(R"(
SimpleCardStatComponent: {LabelText: Name, ValueText: Value, UpgradeValueText: Change}
/Name: {Label: }
/Value: {Label: }
/Change: {Label: })");
    const auto change = [&](int level) {
        row.GetComponent<SimpleCardStatComponent>()->Setup("attack", Deck::Card(1001, level),
                                                           *CardDetails::GetCardStatProperties("attack"));
        return std::pair(row.Find("Value")->GetComponent<Label>()->Text(),
                         row.Find("Change")->GetComponent<Label>()->Text());
    };
    // Table values are thousandths: 5000 to 3000 shows 5 and -2, without a plus before the minus.
    // An equal next level leaves the change blank, and 3000 to 4000 shows +1.
    EXPECT_THAT(change(1), Pair("5", "-2"));
    EXPECT_THAT(change(2), Pair("3", ""));
    EXPECT_THAT(change(3), Pair("3", "+1"));
}

} // namespace
} // namespace Stonefray
