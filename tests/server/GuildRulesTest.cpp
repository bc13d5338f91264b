/*
 * Drives a test server through its clients and checks the guild rules as players meet them:
 * founding, ranks, joining, invitations, chat, search and leaving. Each test gets a fresh fixture
 * with one server and two logged-in players; typically the leader founds a guild, then a player
 * sends an event and the test looks at the reply or at what was pushed to another. Pushes gather
 * in each client's message list until a helper takes them out, so a test takes what earlier steps
 * caused before it waits for a similar push. Where a rule needs a hundred records, some tests
 * write them straight into the server's storage, and rules about time are reached by moving the
 * server's clock with an operator command.
 */
#include "support/TestServer.h"

#include "data/constants/Guild.h"
#include "data/guild/GuildPermissions.h"
#include "data/profile/InboxMessage.h"
#include "foundation/JsonSerializer.h"
#include "server/storage/Account.h"
#include "server/storage/Store.h"

#include <fmt/format.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Stonefray {
namespace {

// The founding test compares this whole object with the badge in the reply, so all five values
// have to come back unchanged under the same keys.
const Json Badge{{"bg", 1}, {"em", 2}, {"bkCol", 3}, {"bgCol", 4}, {"emCol", 5}};

// Holds the server and players the tests share, with helpers to found a guild, to tell a refusal
// from other outcomes and to pick chat out of the pushed messages.
class GuildRules : public testing::Test {
protected:
    // Builds the attributes of a CreateGuild event. Tests that edit a guild reuse it for
    // GuildUpdateDetails: they erase GuildName and add GuildId, so the other details are sent
    // along with the one that changes.
    static Json Founding(const std::string& name, int policy = Constants::GuildInvite_Open) {
        return {{"GuildName", name},
                {"Description", "We build walls."},
                {"Location", 7},
                {"InvitePolicy", policy},
                {"Badge", Badge}};
    }

    // Sends the event for real, so an event that is not refused takes effect on the server. Only a
    // soft error with a text message counts as a refusal: any other failure gives false, which
    // means that false alone does not prove success.
    static bool IsRefused(TestClient& client, std::string_view eventKey, const Json& attributes = Json::object()) {
        const BackendResponse response = client.SendEvent(eventKey, attributes);
        return response.HasErrors() && response.Errors()["code"] == Protocol::SoftErrorCode &&
               response.Errors()["message"].is_string();
    }

    /// Founds a guild with the leader, and gives its id.
    std::string Found(const std::string& name, int policy = Constants::GuildInvite_Open) {
        // Founding costs 2500 coins, so the leader is given the price first. The grant pushes an
        // update to the logged-in leader; it is taken here so that it does not stay in the list
        // for a later step to find.
        server.Admin({"grant", leader.Id(), "coins", "2500"});
        leader.TakeMessage(".ScriptMessage_PushUpdate");
        return leader.Do("CreateGuild", Founding(name, policy))["guildId"];
    }

    /// The chat entries pushed to a client, in order.
    static std::vector<Json> ChatPushes(TestClient& client) {
        // Looks only at what has already arrived and does not wait, so a test that expects lines
        // calls it inside WaitUntil and adds up the results. The entries returned are gone from
        // the client's list; messages of other kinds stay where they were.
        std::vector<Json> entries;
        for (auto message = client.messages.begin(); message != client.messages.end();)
            if (message->ClassTag() == ".ScriptMessage_ChatMessage") {
                entries.push_back(message->BaseData()["data"]);
                // Erasing gives the iterator to the next message, so only the other branch steps
                // forward; stepping in both would skip the message after each chat line.
                message = client.messages.erase(message);
            } else {
                ++message;
            }
        return entries;
    }

    /// Waits for a chat push of that type (and activity), and takes it alone.
    static Json TakeChat(TestClient& client, std::string_view type, std::string_view activity = "") {
        // The search is run anew for each use, since an iterator kept from an earlier look might
        // not survive the arrival of new messages. An empty activity matches a line of the right
        // type whatever its activity.
        const auto find = [&] {
            return std::ranges::find_if(client.messages, [&](const BackendMessage& message) {
                const Json& entry = message.BaseData()["data"];
                return message.ClassTag() == ".ScriptMessage_ChatMessage" && entry["metadata"]["type"] == type &&
                       (activity.empty() || entry["payload"]["activity_type"] == activity);
            });
        };
        client.WaitUntil([&] { return find() != client.messages.end(); });
        // Copied before the erase below, which destroys the message that holds it.
        const Json entry = find()->BaseData()["data"];
        client.messages.erase(find());
        return entry;
    }

    // The order of these members matters. They are initialised from top to bottom, so the server
    // is up before the clients that refer to it, and both logins run once the clients exist;
    // destruction goes the other way, and the server outlives its clients.
    TestServer server;
    TestClient leader{server};
    TestClient other{server};
    Json leaderStart = leader.LogIn();
    Json otherStart = other.LogIn();
};

// The first attempt comes before any grant, when the leader's starting coins do not cover the
// price.
TEST_F(GuildRules, FoundingChargesItsCoinsAndRefusesMarkupAndBadLengths) {
    EXPECT_TRUE(IsRefused(leader, "CreateGuild", Founding("Stone Wardens")));
    // The refused founding left no guild behind: a search for part of its name finds nothing.
    EXPECT_TRUE(other.Do("FindGuilds", {{"GuildNameOrId", "Stone"}})["guilds"].empty());

    // Enough for two foundings. The refusals that follow therefore cannot come from a lack of
    // coins, and neither can the one at the end, when the leader already has a guild and still
    // holds the second 2500.
    server.Admin({"grant", leader.Id(), "coins", "5000"});
    // Each name breaks one rule, and the second text is printed if it gets through. "Twenty One
    // Characters" is itself 21 characters long, and the last name hides a zero-width space between
    // two letters.
    const std::pair<const char*, const char*> refused[] = {{"<b>Wardens</b>", "markup"},
                                                           {"Ab", "too short"},
                                                           {"Twenty One Characters", "too long"},
                                                           {" Wardens", "leading space"},
                                                           {"War\u200Bdens", "invisible"}};
    for (const auto& [name, why] : refused)
        EXPECT_TRUE(IsRefused(leader, "CreateGuild", Founding(name))) << why;
    // The name is a good one here, so the markup in the description is the only ground for
    // refusal.
    Json description = Founding("Stone Wardens");
    description["Description"] = "<color=red>Hi</color>";
    EXPECT_TRUE(IsRefused(leader, "CreateGuild", description));

    const Json created = leader.Do("CreateGuild", Founding("Stone Wardens"));
    const std::string id = created["guildId"];
    // The price is taken once: with S coins at login, the balance is S + 5000 - 2500. The refused
    // attempts before it cost nothing.
    EXPECT_EQ(created["bankUpdate"]["coins"], leaderStart["bankUpdate"]["coins"].get<int>() + 5000 - 2500);
    EXPECT_EQ(created["playerDetails"]["guild_id"], id);
    EXPECT_EQ(created["guildData"]["id"], id);
    EXPECT_EQ(created["guildData"]["meta"]["players"][leader.Id()]["role"], "leader");
    EXPECT_EQ(created["guildData"]["meta"]["badge"], Badge);
    // A second login reads the guild back from the server, which shows that it was kept and not
    // merely echoed in the reply to the founding.
    EXPECT_EQ(leader.LogIn()["guildData"]["meta"]["name"], "Stone Wardens");

    // A name is taken whatever its case, and one guild at a time.
    server.Admin({"grant", other.Id(), "coins", "2500"});
    // This player has just been given the price and has no guild, which leaves the name, different
    // only in case, as the reason.
    EXPECT_TRUE(IsRefused(other, "CreateGuild", Founding("stone wardens")));
    EXPECT_TRUE(IsRefused(leader, "CreateGuild", Founding("Second Wall")));
}

TEST_F(GuildRules, AMembersStatisticsNameTheirGuildAndTheOperatorCanFillItsChat) {
    const std::string id = Found("Stone Wardens");
    EXPECT_EQ(other.Do("GetPlayerStats", {{"PlayerId", leader.Id()}})["playerStats"]["guild_id"], id);
    // A player without a guild has an empty guild_id, not a missing one.
    EXPECT_EQ(leader.Do("GetPlayerStats", {{"PlayerId", other.Id()}})["playerStats"]["guild_id"], "");

    EXPECT_THAT(server.Admin({"chat", "Stone Wardens", "3"}), testing::HasSubstr("Wrote 3 lines."));
    const Json newest = leader.Do("RequestNewerMessages", {{"LastKnownMessage", -1}, {"MessageLimit", 2}});
    ASSERT_EQ(newest["messages"].size(), 2);
    EXPECT_EQ(newest["messages"][1]["payload"]["text"], "Line 3");
}

// Each row is checked twice: against the permission table the server sends at login, and against
// what the server does when the actor tries. A change to one without the other fails here.
TEST_F(GuildRules, EachRankMayDoWhatTheTableSaysAndNoMore) {
    // The failure context prints the action as its number, from 0 for Kick to 5 for Answer.
    enum Action { Kick, Promote, Demote, Edit, Invite, Answer };
    struct Case {
        const char* actor;
        Action action;
        /// The rank of the member acted upon, for the first three.
        const char* target;
        // Expected both of the right in the table sent and of the server's answer.
        bool allowed;
    };
    // For Promote and Demote the third column is the rank before the change: a leader's Promote on
    // "elder" tries to make a coleader, and a coleader's Demote on "elder" tries to make a plain
    // member.
    const Case cases[] = {
        {"leader", Kick, "coleader", true},
        {"leader", Kick, "elder", true},
        {"leader", Kick, "member", true},
        {"coleader", Kick, "coleader", false},
        {"coleader", Kick, "elder", true},
        {"coleader", Kick, "member", true},
        {"elder", Kick, "coleader", false},
        {"elder", Kick, "elder", false},
        {"elder", Kick, "member", true},
        {"member", Kick, "elder", false},
        {"member", Kick, "member", false},
        {"leader", Promote, "elder", true},
        {"leader", Promote, "member", true},
        {"coleader", Promote, "elder", false},
        {"coleader", Promote, "member", true},
        {"elder", Promote, "member", false},
        {"member", Promote, "member", false},
        {"leader", Demote, "coleader", true},
        {"coleader", Demote, "coleader", false},
        {"coleader", Demote, "elder", true},
        {"elder", Demote, "elder", false},
        {"leader", Edit, "", true},
        {"coleader", Edit, "", true},
        {"elder", Edit, "", false},
        {"member", Edit, "", false},
        {"leader", Invite, "", true},
        {"coleader", Invite, "", true},
        {"elder", Invite, "", true},
        {"member", Invite, "", false},
        {"leader", Answer, "", true},
        {"coleader", Answer, "", true},
        {"elder", Answer, "", true},
        {"member", Answer, "", false},
    };

    const std::string guildId = Found("Rank and File", Constants::GuildInvite_Open);
    // The target is kept apart from the four actors, so that a kick or a change of rank in one row
    // does not alter who acts in the next. The outsider is invited and asks to join but does not
    // become a member.
    TestClient coleader{server}, elder{server}, member{server}, target{server}, outsider{server};
    std::map<std::string, TestClient*> actors{
        {"leader", &leader}, {"coleader", &coleader}, {"elder", &elder}, {"member", &member}};
    // Joining already makes a player a plain member, so only higher ranks are assigned. The leader
    // does it, whichever actor the row is about.
    const auto setRole = [&](TestClient& client, const std::string& role) {
        if (role != "member")
            leader.Do("GuildAssignRole", {{"GuildId", guildId}, {"PlayerId", client.Id()}, {"TargetRole", role}});
    };
    for (TestClient* client : {&coleader, &elder, &member, &target, &outsider})
        client->LogIn();
    for (auto& [role, client] : actors)
        if (client != &leader) {
            client->Do("JoinGuild", {{"GuildId", guildId}});
            setRole(*client, role);
        }
    // Read from the reply to a login, so the rights compared below are the ones a client is really
    // given.
    const GuildPermissions sent = GuildPermissions::FromGSData(leader.LogIn()["guildPermissions"]);

    for (const Case& test : cases) {
        const std::string context =
            std::string(test.actor) + " action " + std::to_string(test.action) + " on " + test.target;
        TestClient& actor = *actors.at(test.actor);
        const GuildPermissions::RolePermissions& rights = sent.PermissionsTable.At(test.actor);
        bool refused = false;
        if (test.action == Kick || test.action == Promote || test.action == Demote) {
            // The target joins anew in each of these rows and is then raised to the row's rank.
            // This works because the guild is open and the row before left the target outside.
            target.Do("JoinGuild", {{"GuildId", guildId}});
            setRole(target, test.target);
            // One step up or down: Promote takes a member to elder and an elder to coleader,
            // Demote takes a coleader to elder and an elder to member. A Kick row works out a
            // value too but does not use it.
            const std::string to = test.action == Promote
                                       ? (test.target == std::string("member") ? "elder" : "coleader")
                                       : (test.target == std::string("coleader") ? "elder" : "member");
            if (test.action == Kick) {
                EXPECT_EQ(rights.CanKick(test.target), test.allowed) << context;
                refused = IsRefused(actor, "GuildKickPlayer", {{"GuildId", guildId}, {"PlayerId", target.Id()}});
            } else {
                EXPECT_EQ(rights.CanAssign(test.target, to), test.allowed) << context;
                refused = IsRefused(actor, "GuildAssignRole",
                                    {{"GuildId", guildId}, {"PlayerId", target.Id()}, {"TargetRole", to}});
            }
            // The kicked player learns of it from a push, not from a reply. Taking it here also
            // keeps it from being mistaken for the push of a later kick.
            if (!refused && test.action == Kick)
                EXPECT_EQ(target.TakeMessage(".ScriptMessage")["data"]["playerDetails"]["guild_id"], "") << context;
            // After a refused kick or any change of rank the target is still a member and has to
            // leave, or the next row could not have it join again.
            if (test.action != Kick || refused)
                target.Do("LeaveGuild");
        } else if (test.action == Edit) {
            EXPECT_EQ(rights.edit_guild, test.allowed) << context;
            // The edit leaves the policy open, as the target has to be able to join without
            // asking.
            Json edit = Founding("");
            edit.erase("GuildName");
            edit["GuildId"] = guildId;
            refused = IsRefused(actor, "GuildUpdateDetails", edit);
        } else if (test.action == Invite) {
            EXPECT_EQ(rights.send_invite, test.allowed) << context;
            // Row after row invites the same outsider. That is no ground for refusal, since
            // inviting a player again renews the invitation, so only the actor's rank decides.
            refused = IsRefused(actor, "SendGuildInvite", {{"GuildId", guildId}, {"PlayerId", outsider.Id()}});
        } else {
            EXPECT_EQ(rights.respond_to_invite, test.allowed) << context;
            Json edit = Founding("");
            edit.erase("GuildName");
            edit["GuildId"] = guildId;
            // The guild takes requests while it is invite-only, so the leader switches the policy
            // for this row and puts it back to open at the end.
            edit["InvitePolicy"] = Constants::GuildInvite_InviteOnly;
            leader.Do("GuildUpdateDetails", edit);
            outsider.Do("SendGuildJoinRequest", {{"GuildId", guildId}, {"MessageText", "Let me in"}});
            // Accept 0 turns the request down, which keeps the outsider out of the guild and able
            // to ask again in the next row.
            refused = IsRefused(actor, "GuildActionJoinRequest", {{"FromPlayerId", outsider.Id()}, {"Accept", 0}});
            // A refused actor leaves the request waiting, so the leader answers it and the next
            // row starts with none.
            if (refused)
                leader.Do("GuildActionJoinRequest", {{"FromPlayerId", outsider.Id()}, {"Accept", 0}});
            edit["InvitePolicy"] = Constants::GuildInvite_Open;
            leader.Do("GuildUpdateDetails", edit);
        }
        EXPECT_EQ(!refused, test.allowed) << context;
    }
}

TEST_F(GuildRules, JoiningFollowsThePolicyAndAnAcceptedRequestReachesBothSides) {
    const std::string guildId = Found("Gatekeepers", Constants::GuildInvite_Closed);
    const Json join{{"GuildId", guildId}};
    // A closed guild takes neither a join nor a request; after the edit below, an invite-only
    // guild still refuses the join but takes the request.
    EXPECT_TRUE(IsRefused(other, "JoinGuild", join));
    EXPECT_TRUE(IsRefused(other, "SendGuildJoinRequest", {{"GuildId", guildId}, {"MessageText", "Hello"}}));

    Json edit = Founding("");
    edit.erase("GuildName");
    edit["GuildId"] = guildId;
    edit["InvitePolicy"] = Constants::GuildInvite_InviteOnly;
    leader.Do("GuildUpdateDetails", edit);
    EXPECT_TRUE(IsRefused(other, "JoinGuild", join));
    other.Do("SendGuildJoinRequest", {{"GuildId", guildId}, {"MessageText", "Let me <sprite name=x>in"}});
    // Members see a request as a chat line. The tag typed into it is removed and the text around
    // it closes up, so "Let me <sprite name=x>in" arrives as "Let me in".
    const Json request = TakeChat(leader, "join_request");
    EXPECT_EQ(request["category"], "guild");
    EXPECT_EQ(request["payload"]["fromPlayer"], other.Id());
    EXPECT_EQ(request["payload"]["messageText"], "Let me in");
    EXPECT_TRUE(ChatPushes(other).empty()) << "not a member yet";

    leader.Do("GuildActionJoinRequest", {{"FromPlayerId", other.Id()}, {"Accept", 1}});
    // Answering does not remove the line: it is pushed again as "deleted" with the same index and
    // a later time, so a client can tell which line it replaces and which of the two is newer.
    const Json superseded = TakeChat(leader, "deleted");
    EXPECT_EQ(superseded["metadata"]["index"], request["metadata"]["index"]);
    EXPECT_GT(superseded["metadata"]["ts"], request["metadata"]["ts"]);
    // The order of the names matters to the translated text: first the player who joined, then the
    // one who accepted.
    EXPECT_EQ(TakeChat(leader, "activity", "accepted")["payload"]["translation_params"],
              Json({otherStart["playerDetails"]["display_name"], leaderStart["playerDetails"]["display_name"]}));
    // The new member sent nothing just now, so the guild and the role reach it as a push.
    const Json pushed = other.TakeMessage(".ScriptMessage")["data"];
    EXPECT_EQ(pushed["playerDetails"]["guild_id"], guildId);
    EXPECT_EQ(pushed["guildData"]["meta"]["players"][other.Id()]["role"], "member");
    EXPECT_TRUE(IsRefused(leader, "GuildActionJoinRequest", {{"FromPlayerId", other.Id()}, {"Accept", 1}}))
        << "answered once";
}

// Anyone may invite or ask, so what waits is held apart from the guild and capped on both sides; each refusal says
// why, and a slot comes free as its invitation lapses.
TEST_F(GuildRules, InvitationsAndRequestsStopAtTheirCapsAndLapse) {
    const std::string guildId = Found("Many Doors", Constants::GuildInvite_InviteOnly);
    {
        // Writes accounts straight into the server's folder in place of a hundred logins. This
        // store lives only within the block, so it is closed before the server is asked anything
        // more.
        Server::Store store(server.Folder());
        // Runs up to and including 100, which makes 101 accounts: X000 to X099 fill the guild's
        // invitations and X100 is the one too many.
        for (int index = 0; index <= 100; ++index) {
            Server::Account account;
            account.id = fmt::format("X{:03}", index);
            store.Add(account, fmt::format("invited-device-{:032}", index));
        }
    }
    // Gives the whole response, because the test reads the text of the refusal and not just that
    // there was one.
    const auto invite = [&](int index) {
        return leader.SendEvent("SendGuildInvite", {{"GuildId", guildId}, {"PlayerId", fmt::format("X{:03}", index)}});
    };
    for (int index = 0; index < 100; ++index)
        ASSERT_FALSE(invite(index).HasErrors()) << index;
    const BackendResponse refused = invite(100);
    ASSERT_TRUE(refused.HasErrors());
    EXPECT_THAT(refused.Errors()["message"].get<std::string>(), testing::HasSubstr("100 invitations waiting"));
    // X000 already holds one of the hundred invitations, so renewing it needs no new slot even
    // while the guild is at its cap.
    EXPECT_FALSE(invite(0).HasErrors()) << "inviting again renews";

    // A guild that holds as many requests as it may.
    {
        // The guild still has its hundred invitations out. Requests are stored as another kind,
        // ToJoin, and are refused with a message of their own, so the two caps are told apart.
        Server::Store store(server.Folder());
        for (int index = 0; index < 100; ++index)
            store.SaveInvitation(Server::Invitation::ToJoin, guildId, fmt::format("X{:03}", index),
                                 {.lapses = store.Now() + 3600});
    }
    const BackendResponse guildFull =
        other.SendEvent("SendGuildJoinRequest", {{"GuildId", guildId}, {"MessageText", "Hello"}});
    ASSERT_TRUE(guildFull.HasErrors());
    EXPECT_THAT(guildFull.Errors()["message"].get<std::string>(), testing::HasSubstr("as many requests waiting"));

    // A week on, every invitation has lapsed and the slots are free again.
    server.Admin({"clock", std::to_string(8 * 24 * 3600)});
    // X100 was refused before and fits now. The stored requests had only an hour to run, so the
    // same eight days cleared them too, and the request below goes through.
    EXPECT_FALSE(invite(100).HasErrors());
    other.Do("SendGuildJoinRequest", {{"GuildId", guildId}, {"MessageText", "Hello"}});
    EXPECT_EQ(TakeChat(leader, "join_request")["payload"]["fromPlayer"], other.Id());
}

// Many guilds together could bury one player in invitations, or one player could ask every guild at once: a player
// too holds at most 100 of each, however many guilds they come from or go to.
TEST_F(GuildRules, APlayerHoldsAtMostAHundredInvitationsAndAHundredRequests) {
    const std::string guildId = Found("Last Door", Constants::GuildInvite_InviteOnly);
    {
        // Fills both of the player's caps with records from guild ids that have no guild behind
        // them. The guild id comes before the player id for both kinds, whichever side began it.
        Server::Store store(server.Folder());
        for (int index = 0; index < 100; ++index) {
            const std::string elsewhere = fmt::format("ELSEWHERE{:03}", index);
            store.SaveInvitation(Server::Invitation::FromGuild, elsewhere, other.Id(), {.lapses = store.Now() + 3600});
            store.SaveInvitation(Server::Invitation::ToJoin, elsewhere, other.Id(),
                                 {.lapses = store.Now() + 3600, .message = index});
        }
    }
    // "Last Door" has invited nobody yet, so its own cap cannot be the cause; the leader is
    // refused because of what the invited player already holds.
    const BackendResponse invited =
        leader.SendEvent("SendGuildInvite", {{"GuildId", guildId}, {"PlayerId", other.Id()}});
    ASSERT_TRUE(invited.HasErrors());
    EXPECT_THAT(invited.Errors()["message"].get<std::string>(), testing::HasSubstr("too many invitations waiting"));
    // No request waits at this guild either, so here too the refusal comes from the player's own
    // count.
    const BackendResponse asked =
        other.SendEvent("SendGuildJoinRequest", {{"GuildId", guildId}, {"MessageText", "Hello"}});
    ASSERT_TRUE(asked.HasErrors());
    EXPECT_THAT(asked.Errors()["message"].get<std::string>(), testing::HasSubstr("You have 100 requests waiting"));

    // An hour on, they have all lapsed, and the player may be invited and ask again.
    server.Admin({"clock", "3601"});
    // The records had 3600 seconds to run and the clock moved 3601, one second past their end.
    EXPECT_FALSE(leader.SendEvent("SendGuildInvite", {{"GuildId", guildId}, {"PlayerId", other.Id()}}).HasErrors());
    other.Do("SendGuildJoinRequest", {{"GuildId", guildId}, {"MessageText", "Hello"}});
    EXPECT_EQ(TakeChat(leader, "join_request")["payload"]["fromPlayer"], other.Id());
}

// New accounts cost nothing, so a hundred of them could fill a guild's requests: a full guild gives way to a player who
// has played more than the least experienced of those who wait, and whatever waits lapses within days.
TEST_F(GuildRules, AHundredNewAccountsCannotKeepAPlayerWhoHasPlayedFromAskingToJoin) {
    const std::string guildId = Found("Hard To Get", Constants::GuildInvite_InviteOnly);
    const Json ask{{"GuildId", guildId}, {"MessageText", "Let me in"}};
    std::vector<std::string> newcomers;
    for (int index = 0; index < 100; ++index) {
        // The client is gone at the end of each turn, but its request stays on the server; only
        // the id is kept for the checks below.
        TestClient newcomer(server);
        newcomer.LogIn();
        newcomer.Do("SendGuildJoinRequest", ask);
        newcomers.push_back(newcomer.Id());
    }
    std::vector<Json> lines;
    // ChatPushes takes the lines out as it reads them, so they are collected across calls until
    // all hundred are there. They stay in order of arrival, which makes the front one the first
    // newcomer's.
    leader.WaitUntil([&] {
        for (Json& entry : ChatPushes(leader))
            if (entry["metadata"]["type"] == "join_request")
                lines.push_back(std::move(entry));
        return lines.size() == newcomers.size();
    });
    {
        // This player has no more experience than those who wait, and an equal does not displace
        // an equal.
        TestClient another(server);
        another.LogIn();
        EXPECT_TRUE(IsRefused(another, "SendGuildJoinRequest", ask)) << "newcomers do not push each other out";
    }

    // Forty points are enough to stand above the newcomers, who have just logged in and earned
    // nothing.
    server.Admin({"grant", other.Id(), "xp", "40"});
    other.Do("SendGuildJoinRequest", ask);
    // The full guild makes room by withdrawing one request. Among equals it is the oldest that
    // goes, and the guild sees its line replaced by a deleted one.
    const Json withdrawn = TakeChat(leader, "deleted");
    EXPECT_EQ(withdrawn["metadata"]["index"], lines.front()["metadata"]["index"]) << "the first newcomer's goes";
    const Json asked = TakeChat(leader, "join_request");
    EXPECT_EQ(asked["payload"]["fromPlayer"], other.Id());
    // The request that gave way is gone for good and cannot be accepted afterwards.
    EXPECT_TRUE(IsRefused(leader, "GuildActionJoinRequest", {{"FromPlayerId", newcomers.front()}, {"Accept", 1}}));

    // Three days on, every request has lapsed and its line reads as deleted.
    server.Admin({"clock", std::to_string(3 * 24 * 3600)});
    // These two were still waiting before the clock moved, so it is their age that ends them; the
    // first newcomer would prove nothing, having been displaced already.
    for (const std::string& playerId : {other.Id(), newcomers.back()})
        EXPECT_TRUE(IsRefused(leader, "GuildActionJoinRequest", {{"FromPlayerId", playerId}, {"Accept", 1}}))
            << playerId;
    // Reading the line by its index still finds it: the request has lapsed, but its place in the
    // chat remains.
    const Json read = leader.Do("RequestChatMessages",
                                {{"Messages", {{"indices", {asked["metadata"]["index"]}}}}, {"MessageLimit", 1}});
    EXPECT_EQ(read["messages"][0]["metadata"]["type"], "deleted");
}

// A request asked again takes the place of the first, but lapses when the first would have: asking over and over keeps
// no place in a full guild for longer than three days.
TEST_F(GuildRules, ARequestAskedAgainLapsesThreeDaysAfterItWasFirstMade) {
    const std::string guildId = Found("Once Asked", Constants::GuildInvite_InviteOnly);
    const Json ask{{"GuildId", guildId}, {"MessageText", "Let me in"}};
    other.Do("SendGuildJoinRequest", ask);
    // Taken so that the same call further down finds the second request's line and not this one.
    TakeChat(leader, "join_request");
    server.Admin({"clock", std::to_string(2 * 24 * 3600)});
    other.Do("SendGuildJoinRequest", ask);
    const Json again = TakeChat(leader, "join_request");
    // The two moves of the clock add up to 172800 + 86401 = 259201 seconds, one more than three
    // days since the first request but only about a day since the second. If asking again started
    // the time anew, the leader could still accept.
    server.Admin({"clock", std::to_string(24 * 3600 + 1)});
    EXPECT_TRUE(IsRefused(leader, "GuildActionJoinRequest", {{"FromPlayerId", other.Id()}, {"Accept", 1}}));
    const Json read = leader.Do("RequestChatMessages",
                                {{"Messages", {{"indices", {again["metadata"]["index"]}}}}, {"MessageLimit", 1}});
    EXPECT_EQ(read["messages"][0]["metadata"]["type"], "deleted") << "its line goes with it";
}

// Names are compared by case folding, not by lower case alone: "ß" and "ss" count as the same, so
// "ÉLITE STRASSE" meets "Élite Straße". Accents are kept, so "Elite Strasse" is a different name.
TEST_F(GuildRules, ANameIsTakenWhateverItsCaseInAnyScript) {
    Found("Élite Straße");
    server.Admin({"grant", other.Id(), "coins", "2500"});
    for (const char* name : {"élite straße", "ÉLITE STRASSE", "élite strasse"})
        EXPECT_TRUE(IsRefused(other, "CreateGuild", Founding(name))) << name;
    EXPECT_FALSE(other.SendEvent("CreateGuild", Founding("Elite Strasse")).HasErrors()) << "another letter";
}

// Lines reach every member's screen: they come at a pace, steer nothing and are counted as the field counts them.
TEST_F(GuildRules, ChatLinesComeAtAPaceCleanAndCountedInCharacters) {
    const std::string guildId = Found("Quiet Room");
    other.Do("JoinGuild", {{"GuildId", guildId}});
    // Sends a line and gives the whole response, so that callers can look at the text of a
    // refusal.
    const auto say = [&](const std::string& text) {
        return other.SendEvent("SendGuildChat", {{"MessagePayload", {{"text", text}}}, {"MessageType", "text"}});
    };
    std::string wide;
    for (int i = 0; i < 200; ++i)
        wide += "\u58c1";
    // The line is 600 bytes long, so a limit counted in bytes would refuse it; one more character,
    // the 201st, is what goes over.
    EXPECT_FALSE(say(wide).HasErrors()) << "200 characters of three bytes each";
    const BackendResponse tooLong = say(wide + "!");
    ASSERT_TRUE(tooLong.HasErrors());
    EXPECT_THAT(tooLong.Errors()["message"].get<std::string>(), testing::HasSubstr("200 characters"));

    // The literal is split after \x07 because the "c" that follows would be read as another hex
    // digit, and the null is added as a single character because a string built from a literal
    // ends at the first one. The control characters and the direction override are removed. What
    // remains is ordinary text, "[31m" included, and the line break is kept.
    EXPECT_FALSE(say(std::string("a\x1b[31mb\x07"
                                 "c\u202Ed\nnext") +
                     '\0' + "\x7f end")
                     .HasErrors());
    // The first text line to arrive is the wide one; it is taken to get to the one under test.
    TakeChat(leader, "text");
    EXPECT_EQ(TakeChat(leader, "text")["payload"]["text"], "a[31mbcd\nnext end");

    // A burst goes through; beyond it the next line waits, and the refusal says for how long.
    std::optional<BackendResponse> paced;
    // Stops at the first refusal and keeps it. The size of the burst is left open: the test only
    // asks that the limit is met within these forty lines.
    for (int line = 0; line < 40 && !paced; ++line)
        if (BackendResponse response = say(fmt::format("Line {}", line)); response.HasErrors())
            paced = response;
    ASSERT_TRUE(paced.has_value()) << "never refused";
    // The pattern has to match the whole message, so any change to its wording fails here, while
    // the number of seconds is free.
    EXPECT_THAT(paced->Errors()["message"].get<std::string>(),
                testing::MatchesRegex("You are sending lines too fast\\. Try again in [0-9]+ s\\."));
    server.Admin({"clock", "60"});
    EXPECT_FALSE(say("After a pause").HasErrors());
}

TEST_F(GuildRules, AFullGuildTakesNobodyMore) {
    const std::string guildId = Found("Crowded House");
    std::vector<std::unique_ptr<TestClient>> joiners;
    // Counts from 1 because the leader already fills a place: 49 joiners make 50 members. Each
    // client is held by pointer, so it stays where it is when the vector grows.
    for (int count = 1; count < 50; ++count) {
        joiners.push_back(std::make_unique<TestClient>(server));
        joiners.back()->LogIn();
        joiners.back()->Do("JoinGuild", {{"GuildId", guildId}});
    }
    // The guild is open, so being full is the only thing that stops this join.
    EXPECT_TRUE(IsRefused(other, "JoinGuild", {{"GuildId", guildId}}));
    const Json found = other.Do("FindGuilds", {{"GuildNameOrId", guildId}})["guilds"];
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]["num_players"], 50);
    // One place comes free, and the player refused above can take it at once.
    joiners.back()->Do("LeaveGuild");
    other.Do("JoinGuild", {{"GuildId", guildId}});
}

TEST_F(GuildRules, LeadershipIsHandedOnBeforeTheLeaderMayLeave) {
    const std::string guildId = Found("Succession");
    other.Do("JoinGuild", {{"GuildId", guildId}});
    // Another member is present, so the leader may not go. At the end of the test the last leader,
    // alone in the guild, may.
    EXPECT_TRUE(IsRefused(leader, "LeaveGuild"));

    // Handing on the lead changes two ranks in one step: the chosen member becomes leader and the
    // old one becomes coleader, so the guild has a leader throughout.
    const Json handed =
        leader.Do("GuildAssignRole", {{"GuildId", guildId}, {"PlayerId", other.Id()}, {"TargetRole", "leader"}});
    EXPECT_EQ(handed["guildData"]["meta"]["leader"], other.Id());
    EXPECT_EQ(handed["guildData"]["meta"]["players"][leader.Id()]["role"], "coleader");
    EXPECT_EQ(other.TakeMessage(".ScriptMessage_GuildDetailsUpdated")["data"]["guildData"]["meta"]["leader"],
              other.Id());
    // The old leader lost the right along with the rank, and cannot take the handover back.
    EXPECT_TRUE(IsRefused(leader, "GuildAssignRole",
                          {{"GuildId", guildId}, {"PlayerId", other.Id()}, {"TargetRole", "member"}}));

    // As a coleader, the player who was refused at the start may now leave.
    EXPECT_EQ(leader.Do("LeaveGuild")["playerDetails"]["guild_id"], "");
    EXPECT_EQ(other.TakeMessage(".ScriptMessage_GuildDetailsUpdated")["data"]["guildData"]["meta"]["players"].size(),
              1u);
    other.Do("LeaveGuild");
    EXPECT_TRUE(IsRefused(leader, "GetGuildData", {{"GuildId", guildId}})) << "the last to leave ends it";
}

// Two guilds that differ in each thing searched for: "Open Hearth" is open, at location 7, with
// two members; "Closed_Door" is closed, at location 3, with one. A filter that did nothing would
// bring back the wrong set.
TEST_F(GuildRules, ASearchFiltersByNamePolicyLocationMembersAndScore) {
    const std::string open = Found("Open Hearth");
    other.Do("JoinGuild", {{"GuildId", open}});
    // The second guild needs a founder of its own, since Found acts as the leader, who already
    // belongs to the first.
    TestClient founder{server};
    founder.LogIn();
    server.Admin({"grant", founder.Id(), "coins", "2500"});
    Json closed = Founding("Closed_Door", Constants::GuildInvite_Closed);
    closed["Location"] = 3;
    const std::string shut = founder.Do("CreateGuild", closed)["guildId"];

    struct Case {
        Json query;
        std::vector<std::string> found;
    };
    // A name matches in part and in any case, and a guild's id works in its place. "_" and "%" are
    // searched for as plain characters: "_" finds only "Closed_Door" and "%" finds nothing, where
    // a LIKE pattern would match both guilds. A policy of -1 filters nothing. By score, two
    // members at 1000 make 2000 and pass a minimum of 1500, while a single one does not.
    const Case cases[] = {
        {Json::object(), {open, shut}},
        {{{"GuildNameOrId", "hearth"}}, {open}},
        {{{"GuildNameOrId", shut}}, {shut}},
        {{{"GuildNameOrId", "_"}}, {shut}},
        {{{"GuildNameOrId", "%"}}, {}},
        {{{"InvitePolicy", 1}}, {shut}},
        {{{"InvitePolicy", -1}, {"Location", 3}}, {shut}},
        {{{"MinMembers", 2}, {"MaxMembers", 30}, {"InvitePolicy", 0}}, {open}},
        {{{"MaxMembers", 1}}, {shut}},
        // The score is the members' ratings together, and ratings start at a thousand.
        {{{"MinScore", 1}}, {open, shut}},
        {{{"MinScore", 1500}}, {open}},
    };
    for (const Case& test : cases) {
        std::vector<std::string> ids;
        const Json found = other.Do("FindGuilds", test.query)["guilds"];
        for (const Json& guild : found)
            ids.push_back(guild["id"]);
        // Compared without regard to order, as the test makes no claim about how results are
        // sorted.
        EXPECT_THAT(ids, testing::UnorderedElementsAreArray(test.found)) << test.query.dump();
    }
}

TEST_F(GuildRules, AKickedMemberIsToldAndTheRestSeeIt) {
    const std::string guildId = Found("Short Tempers");
    other.Do("JoinGuild", {{"GuildId", guildId}});
    // A bystander, to see what the members who remain are told.
    TestClient third{server};
    third.LogIn();
    third.Do("JoinGuild", {{"GuildId", guildId}});
    leader.Do("GuildKickPlayer", {{"GuildId", guildId}, {"PlayerId", other.Id()}});

    const Json told = other.TakeMessage(".ScriptMessage")["data"];
    EXPECT_EQ(told["playerDetails"]["guild_id"], "");
    Json seen;
    // Several updates may be waiting, from joins as well as the kick. The loop keeps the last one,
    // and the wait goes on until that one no longer lists the kicked player.
    third.WaitUntil([&] {
        for (const BackendMessage& message : third.messages)
            if (message.ClassTag() == ".ScriptMessage_GuildDetailsUpdated")
                seen = message.BaseData()["data"]["guildData"];
        return !seen.is_null() && !seen["meta"]["players"].contains(other.Id());
    });
    EXPECT_EQ(TakeChat(third, "activity", "kicked")["payload"]["translation_term"], "TEXT_GUILD_ACTIVITY_KICKED");
    // Being kicked ends both sides of the chat: sending is refused, while reading gives an empty
    // list instead of an error.
    EXPECT_TRUE(IsRefused(other, "SendGuildChat", {{"MessagePayload", {{"text", "Hey"}}}, {"MessageType", "text"}}));
    EXPECT_EQ(other.Do("RequestNewerMessages", {{"LastKnownMessage", -1}, {"MessageLimit", 100}})["messages"],
              Json::array());
}

TEST_F(GuildRules, ChatMessagesAreNumberedStampedFilteredAndPushedToTheSenderToo) {
    const std::string guildId = Found("Chatterboxes");
    other.Do("JoinGuild", {{"GuildId", guildId}});
    ChatPushes(leader);
    // The text is taken as Json so that a test can send something other than a string, such as the
    // number 42.
    const auto say = [&](const Json& text, const char* type = "text") {
        return other.SendEvent("SendGuildChat", {{"MessagePayload", {{"text", text}}}, {"MessageType", type}});
    };

    // The types the server uses for its own lines, such as "activity", are not open to players; an
    // empty text and one that is not a string are refused as well.
    EXPECT_TRUE(say("Hello", "activity").HasErrors());
    EXPECT_TRUE(say("").HasErrors());
    EXPECT_TRUE(say(42).HasErrors());
    // What is typed, then what members receive. Bold passes, a size of 300 is cut to 40, and
    // opening color and sprite tags are dropped while the closing color tag stays. A lone "<" that
    // begins no tag is left as it is.
    const std::pair<const char*, const char*> texts[] = {
        {"<b>Walls</b> up", "<b>Walls</b> up"},
        {"<size=300>Big</size>", "<size=40>Big</size>"},
        {"<color=#ff00ff>Pink</color>", "Pink</color>"},
        {"<sprite name=Coin>Rich", "Rich"},
        {"a < b", "a < b"},
    };
    for (const auto& [typed, sent] : texts)
        EXPECT_FALSE(say(typed).HasErrors()) << typed;

    std::vector<Json> heard;
    // Joining wrote lines of its own to the chat, so only those of type "text" are collected, over
    // as many calls as it takes for all five to arrive.
    other.WaitUntil([&] {
        for (Json& entry : ChatPushes(other))
            if (entry["metadata"]["type"] == "text")
                heard.push_back(entry);
        return heard.size() == std::size(texts);
    });
    const Json first = heard[0]["metadata"];
    for (size_t at = 0; at < heard.size(); ++at) {
        const Json& metadata = heard[at]["metadata"];
        EXPECT_EQ(heard[at]["category"], "guild");
        EXPECT_EQ(heard[at]["payload"]["text"], texts[at].second);
        // The five lines are numbered one after another without a gap, in the order they were
        // sent.
        EXPECT_EQ(metadata["index"], first["index"].get<int>() + static_cast<int>(at));
        EXPECT_EQ(metadata["roomId"], guildId);
        EXPECT_EQ(metadata["source"], other.Id());
        // Times rise strictly, so even lines sent in quick succession do not share one.
        if (at > 0)
            EXPECT_GT(metadata["ts"], heard[at - 1]["metadata"]["ts"]);
        EXPECT_GT(metadata["expiry"], metadata["ts"]);
    }
    const std::int64_t now =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    // Stamps are in milliseconds since 1970, and a minute either way is allowed. Numbers of that
    // size fit a double exactly, so the conversion loses nothing.
    EXPECT_NEAR(static_cast<double>(first["ts"].get<std::int64_t>()), static_cast<double>(now), 60'000.0);

    // The newest of those after the one named, oldest first; and any that are asked for by index.
    const int last = heard.back()["metadata"]["index"];
    // With more lines than the limit, the newest are kept and not the first after -1; here those
    // are last - 1 and last.
    const Json newer = leader.Do("RequestNewerMessages", {{"LastKnownMessage", -1}, {"MessageLimit", 2}})["messages"];
    ASSERT_EQ(newer.size(), 2u);
    EXPECT_EQ(newer[0]["metadata"]["index"], last - 1);
    EXPECT_EQ(newer[1]["metadata"], heard.back()["metadata"]);
    EXPECT_EQ(newer[1]["payload"], heard.back()["payload"]);
    // An index that does not exist, such as last + 5 or -1, is left out without an error, so four
    // are asked for and two come back.
    const Json asked = leader.Do("RequestChatMessages", {{"Messages", {{"indices", {0, last, last + 5, -1}}}},
                                                         {"MessageLimit", 20}})["messages"];
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0]["metadata"]["index"], 0);
    EXPECT_EQ(asked[1]["payload"]["text"], "a < b");

    // A month on, every message reads as deleted but keeps its place.
    server.Admin({"clock", std::to_string(31 * 24 * 3600)});
    const Json expired = leader.Do("RequestChatMessages", {{"Messages", {{"indices", {last}}}}, {"MessageLimit", 20}});
    EXPECT_EQ(expired["messages"][0]["metadata"]["type"], "deleted");
    // The text is gone along with the type: what is left of an expired line has an empty payload.
    EXPECT_EQ(expired["messages"][0]["payload"], Json::object());
}

// The invitation is an inbox message; its join button joins once, and what it does stays on the server.
TEST_F(GuildRules, AnInvitationArrivesInTheInboxAndItsButtonJoinsTheGuildOnce) {
    const std::string guildId = Found("Open Arms");
    leader.Do("SendGuildInvite", {{"GuildId", guildId}, {"PlayerId", other.Id()}});
    const Json message = other.TakeMessage(".ScriptMessage_InboxMessage")["data"]["message"];
    InboxMessage invite;
    // Reads the message with the InboxMessage type itself, so a field sent in a shape that type
    // cannot take fails here.
    ASSERT_TRUE(JsonSerializer::Read(message, invite).Succeeded()) << message.dump();
    EXPECT_TRUE(invite.actions.Contains("join"));
    EXPECT_FALSE(message.contains("effects"));
    ASSERT_TRUE(invite.body.has_value());
    EXPECT_THAT(invite.body->params_array, testing::Contains("Open Arms"));

    // The button is pressed by sending back the message's id and the action's name. The reply
    // carries the guild's data, so the new member need not ask for it.
    const Json joined = other.Do("ActionInboxItem", {{"Id", message["id"]}, {"Action", "join"}});
    EXPECT_TRUE(joined.contains("guildData")) << joined.dump();
    // The first press used up the invitation, so a second one is an error.
    EXPECT_TRUE(other.SendEvent("ActionInboxItem", {{"Id", message["id"]}, {"Action", "join"}}).HasErrors());
    EXPECT_TRUE(IsRefused(leader, "SendGuildInvite", {{"GuildId", guildId}, {"PlayerId", other.Id()}}))
        << "already a member";
}

} // namespace
} // namespace Stonefray
