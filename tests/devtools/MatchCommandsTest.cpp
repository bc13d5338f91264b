/*
 * Runs the console's match commands inside a real match and checks both their replies and what
 * they do to the simulation. The main fixture collects log messages and the spawn commands added
 * to the simulation, so a test can tell a refused line from one that was sent. A second fixture
 * starts matches for developer and ordinary accounts to see when the commands get registered. The
 * last tests run batch scripts whose waits are measured in match time.
 */
#include "devtools/console/MatchCommands.h"
#include "battle/sim/Hand.h"
#include "battle/sim/commands/SpawnCommands.h"
#include "battle/units/blocks/BlockControl.h"
#include "data/GlobalConfig.h"
#include "data/profile/StonefrayUser.h"
#include "devtools/console/SmartConsole.h"
#include "engine/core/Log.h"
#include "engine/core/Scenes.h"
#include "engine/core/Text.h"
#include "support/MatchTest.h"

namespace Stonefray {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

/// A developer's match against an idle side, with the console and its match commands.
class MatchCommandsTest : public MatchTest {
protected:
    MatchCommandsTest() {
        StonefrayUser::GetLocalUser().IsDeveloper = true;
        // Commands answer through the log, so every message is collected and Run picks out the
        // replies.
        Log::OnMessage.Add(this, [this](LogType, const std::string& message) { replies.push_back(message); });
        MatchCommands::Register();
        Begin();
        AddContent("resources/Test/ConsoleLine.yaml", "RectTransform: {}\nLabel: {}\n");
        Spawn(R"(
SmartConsole: {TextTemplate: res:Test/ConsoleLine, TextRoot: Lines, ConsoleRootObj: Lines}
/Lines: {RectTransform: {}}
)");
        // Records spawns as they are added to the simulation, before they take effect, so a test
        // need not wait for the unit or block to appear.
        Sim().OnUserCommandAdded.Add(this, [this](const UserCommand& command) {
            if (const auto* unit = dynamic_cast<const UserCommandSpawnUnit*>(&command))
                added.push_back({true, unit->m_UnitCardId, unit->m_CardLevel, unit->m_CellX, unit->m_CellZ});
            else if (const auto* block = dynamic_cast<const UserCommandSpawnBlock*>(&command))
                added.push_back({false, block->m_BlockCardId, block->m_CardLevel, block->m_CellX, block->m_CellZ});
        });
    }

    /// The replies to one line, without the lines that only echo it.
    std::vector<std::string> Run(std::string_view line) {
        // Keeps the messages with the commands' own tag, drops the console's echo, and cuts
        // everything up to the first ") ", so that only the words of the reply are compared. The
        // unfiltered messages stay in replies until the next call.
        replies.clear();
        SmartConsole::ExecuteLine(line, true);
        std::vector<std::string> answers;
        for (const std::string& reply : replies)
            if (reply.starts_with("[dovetusk]") && !Text::Contains(reply, "Console: "))
                answers.push_back(reply.substr(reply.find(") ") + 2));
        return answers;
    }

    std::vector<std::string> replies;
    /// The spawns that were sent.
    struct Spawned {
        // True for a unit, false for a block; cardId is then the unit's card or the block's.
        bool unit;
        int cardId, level, x, z;
    };
    std::vector<Spawned> added;
};

/// A match whose sides are set up with a console in the scene, for an account that is or is not a developer's.
class MatchCommandRegistrationTest : public MatchTest {
protected:
    // Returns the indexes of the players that registered commands while the match was being set
    // up. The account and the console have to be in place before Begin, because that is when the
    // sides decide.
    std::vector<int> BeginAs(bool developer) {
        StonefrayUser::GetLocalUser().IsDeveloper = developer;
        AddContent("resources/Test/ConsoleLine.yaml", "RectTransform: {}\nLabel: {}\n");
        // As the game's console does, it outlives the change to the battle's scene.
        Scenes::MakePersistent(Spawn("SmartConsole: {TextTemplate: res:Test/ConsoleLine, TextRoot: Lines, "
                                     "ConsoleRootObj: Lines}\n/Lines: {RectTransform: {}}\n"));
        Step();
        // Listens before Begin, or the registration would be missed.
        Player::OnRegisterConsoleCommands.Add(this,
                                              [this](Player& player) { registeredBy.push_back(player.PlayerIndex()); });
        // Makes sure that no earlier test left the commands behind, which would make the later
        // checks meaningless.
        EXPECT_FALSE(SmartConsole::IsRegistered("spawn_unit"));
        Begin();
        return registeredBy;
    }

    std::vector<int> registeredBy;
};

TEST_F(MatchCommandRegistrationTest, ADevelopersOwnSideRegistersThemAsItIsSetUp) {
    const std::vector<int> registered = BeginAs(true);
    // Exactly one entry: the opposing side is set up too but registers nothing.
    EXPECT_THAT(registered, testing::ElementsAre(Player::GetLocalPlayer()->PlayerIndex()));
    EXPECT_TRUE(SmartConsole::IsRegistered("spawn_unit"));
}

TEST_F(MatchCommandRegistrationTest, AnyOtherAccountsMatchRegistersNone) {
    EXPECT_THAT(BeginAs(false), IsEmpty());
    EXPECT_FALSE(SmartConsole::IsRegistered("spawn_unit"));
}

TEST_F(MatchCommandsTest, ASpawnThatTheWireCannotCarryIsRefusedAndNothingIsSent) {
    struct Case {
        std::string_view line;
        std::vector<std::string> replies;
        size_t sent;
    };
    // Levels from 1 to 15 pass, while 0 and 16 are refused with the same reply as a bad card id.
    // The doubled space after the name is not skipped: that line is answered with a complaint
    // about the cell. An accepted spawn gives no reply.
    const Case cases[] = {
        {"spawn_unit 1000 2 3", {}, 1},
        {"spawn_unit 1001 2 3", {}, 1},
        {"spawn_unit 1001 2 3 15", {}, 1},
        {"spawn_unit 1040 2 3", {"invalid unit id"}, 0},
        {"spawn_unit 999 2 3", {"invalid unit id"}, 0},
        {"spawn_unit 1001 2 3 16", {"invalid unit id"}, 0},
        {"spawn_unit 1001 2 3 0", {"invalid unit id"}, 0},
        {"spawn_unit abc 2 3", {"invalid unit id"}, 0},
        {"spawn_unit  1001 2 3", {"bad cell coords"}, 0},
        {"spawn_unit 1001 2", {"usage: spawn_unit <card id> <cell x> <cell z> [card level]"}, 0},
        {"spawn_unit 1001 99 3", {"bad cell coords"}, 0},
        {"spawn_block nosuchblock 2 3", {"unknown block type"}, 0},
    };
    for (const Case& each : cases) {
        // Cleared for each row, so that sent counts this line's spawns alone.
        added.clear();
        EXPECT_EQ(Run(each.line), each.replies) << each.line;
        EXPECT_EQ(added.size(), each.sent) << each.line;
    }
    // Without a fourth argument the level is 1.
    Run("spawn_unit 1001 2 3");
    const Spawned& unit = added.back();
    EXPECT_EQ(std::tuple(unit.unit, unit.cardId, unit.level, unit.x, unit.z), std::tuple(true, 1001, 1, 2, 3));
}

TEST_F(MatchCommandsTest, StressSpawnsOnlyWhatHasABlockTypeOrACard) {
    Run("stress");
    ASSERT_FALSE(added.empty());
    const int blockTypes = BlockControl::Instance()->BlockTypeCount();
    // A unit needs card details and a block needs a type within the loaded range; a spawn with
    // neither could not be built.
    for (const Spawned& spawn : added) {
        if (spawn.unit)
            EXPECT_NE(GlobalConfig::Instance()->GetAnyCardDetails(spawn.cardId), nullptr) << spawn.cardId;
        else
            EXPECT_LT(BlockControl::GetBlockTypeFromCardId(spawn.cardId), blockTypes) << spawn.cardId;
    }
    EXPECT_TRUE(GlobalConfig::Debug::DisableEndGame());
    // Sent commands are carried out some frames later, so errors from the spawning itself would
    // show only after this wait.
    RunFrames(CommandDelay);
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(MatchCommandsTest, AHandForcedWithThreeCardsDrawsTheFourthSlotFromTheDeck) {
    // The reply quotes the text that failed to parse, not the slot's number.
    EXPECT_EQ(Run("force_player_hand 1001 abc 1003"), std::vector<std::string>{"invalid card id in slot abc"});
    EXPECT_EQ(Run("force_player_hand 1001 1002 1003"), std::vector<std::string>{"Disabled end-game"});
    Hand& hand = *Side(0).CurrentHand;
    // A fixed seed gives the same draw on each run.
    fgRandom random(1);
    for (int slot = 0; slot < 4; ++slot)
        ASSERT_NE(hand.DrawUnitCard(slot, random), nullptr) << slot;
    // Slots count from 0, so the third card named is in slot 2; slot 3 was not named and is filled
    // from the deck.
    EXPECT_EQ(hand.GetUnitCard(2)->CardId(), 1003);
}

TEST_F(MatchCommandsTest, ToggleReachesEverySwitchByNameInAnyCase) {
    struct Case {
        std::string_view line, reply;
        bool godUnits;
    };
    // Each row starts from the state that the one before left. No value flips the switch, 0 clears
    // it, and a value that cannot be parsed leaves it alone. The time scale is a debug setting but
    // not an on-off switch, so toggle does not know it.
    const Case cases[] = {
        {"toggle godunits", "GodUnits is now True", true},
        {"toggle GodUnits 0", "GodUnits is now False", false},
        {"toggle GodUnits maybe", "failed to parse bool from maybe", false},
        {"toggle SimulationTimeScale", "Unknown debug var 'SimulationTimeScale'", false},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(Run(each.line), std::vector<std::string>{std::string(each.reply)}) << each.line;
        EXPECT_EQ(GlobalConfig::Debug::GodUnits(), each.godUnits) << each.line;
    }
    Run("toggle showconsole");
    EXPECT_TRUE(SmartConsole::IsOpen());
    // Without a name it lists the switches: two lines of its own and one for each switch.
    EXPECT_EQ(Run("toggle").size(), 2 + MatchCommands::Switches().size());
}

TEST_F(MatchCommandsTest, AScriptWinsFiveMatchSecondsAfterItsWait) {
    // The text after # is a comment, and the script goes on with win once five seconds of match
    // time have passed.
    AddContent("ConsoleScripts/win_later.batch", "instant_units\nsim_wait 5   # match time\nwin\n");
    const int hitPoints = Side(1).HitPoints;
    Run("exec win_later");
    // Lines ahead of the wait take effect at once.
    EXPECT_TRUE(GlobalConfig::Debug::InstantUnits());
    RunSeconds(4);
    EXPECT_EQ(Side(1).HitPoints, hitPoints);
    const Fixed64 waited = Game().GameTime();
    // Four of the five seconds are gone, so the hit points should change about one second later;
    // the check asks for 0.9 to leave room for frame steps.
    ASSERT_TRUE(StepUntil([&] { return Side(1).HitPoints != hitPoints; }, 3));
    // The command takes 100 hit points, stopping at 0.
    EXPECT_EQ(Side(1).HitPoints, std::max(hitPoints - 100, 0));
    EXPECT_GE((Game().GameTime() - waited).ToFloat(), 0.9f);
}

TEST_F(MatchCommandsTest, AScriptThatRunsItselfWithoutAWaitIsRefused) {
    // Each run starts the next before it ends, so without the limit on nesting this would never
    // finish.
    AddContent("ConsoleScripts/forever.batch", "exec forever\n");
    Run("exec forever");
    EXPECT_THAT(replies, Contains(HasSubstr("exec refused: scripts nested more than 8 deep without a wait")));
    // The name is put into the path as written, and the reply shows the path that was tried.
    EXPECT_EQ(Run("exec ../forever"), (std::vector<std::string>{"Not found", " ConsoleScripts/../forever.batch"}));
}

} // namespace
} // namespace Stonefray
