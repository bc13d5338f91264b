/*
 * Turns one line of an operator's words into a change to the data folder and a text to print.
 * RunAdminCommand finds the row of Commands that fits the words, opens a Realm and a transaction,
 * and hands the row's function an Invocation. The function reads its arguments from there, changes
 * accounts, guilds, news or messages through the store and the settings through a working copy,
 * and appends what the operator should see to the output. The settings are saved and the
 * transaction committed only after the function returns, so a failed Require in a command skips
 * both.
 */
#include "server/Admin.h"

#include "data/Identifiers.h"
#include "data/constants/Items.h"
#include "data/tables/CardTable.h"
#include "data/tables/ChestTable.h"
#include "data/tables/GameTables.h"
#include "data/tables/ItemTable.h"
#include "engine/core/Files.h"
#include "engine/core/Text.h"
#include "server/ConfigBundle.h"
#include "server/rules/Chat.h"
#include "server/rules/Chests.h"
#include "server/rules/Economy.h"
#include "server/rules/Inbox.h"
#include "server/rules/Mine.h"
#include "server/rules/News.h"
#include "server/rules/Profile.h"
#include "server/rules/Request.h"
#include "server/storage/GuildRecord.h"
#include "server/storage/MatchRecord.h"

#include <fmt/format.h>
#include <utf8proc.h>

namespace Stonefray::Server {
namespace {

// What one command works with. The arguments leave out the command's name, so index 0 is the first
// word after it. The settings are a copy: a command edits them freely, and RunAdminCommand saves
// them once at the end. The realm is borrowed and must outlive the call.
struct Invocation {
    Realm& realm;
    std::vector<std::string> arguments;
    OperatorSettings settings;
    std::string output;

    // The index goes unchecked here and in Number, because RunAdminCommand runs a command only
    // with as many words as its usage has. The match is exact, so "On" or "true" throws.
    bool Switch(size_t index) const {
        Require(arguments[index] == "on" || arguments[index] == "off", "Say on or off.");
        return arguments[index] == "on";
    }

    // Range is the caller's concern: GrantToPlayers, for one, goes on to refuse a count below 1.
    int Number(size_t index) const {
        const std::optional<int> number = Text::ParseInt(arguments[index]);
        Require(number.has_value(), arguments[index] + " is not a number.");
        return *number;
    }

    /// Changes the players that the first argument names, and sends each the difference in a message of this class.
    void ChangePlayers(std::string_view classTag, const std::function<void(Account&)>& change,
                       const Json& data = Json::object()) {
        // The word "all" stands for every id in the store, and anything else for a single id. With
        // "all" and no players the loop does nothing and the command still succeeds.
        for (const std::string& id : arguments[0] == "all" ? realm.store.PlayerIds() : std::vector{arguments[0]}) {
            // The account as it was is kept beside the changed copy, since the message tells the
            // game only what differs between the two.
            const std::optional<Account> before = realm.store.FindAccount(id);
            Require(before.has_value(), "There is no player " + id + ".");
            Account account = *before;
            // A change may throw to refuse. As nothing is committed until the whole command is
            // done, one refusal under "all" also drops what was saved for the players before.
            change(account);
            realm.store.Save(account);
            Json message = NewMessage(classTag, {{"data", Profile::Changes(realm, *before, account)}});
            // The extra data joins the difference at the top level of "data", and where both have
            // a key, the extra data wins.
            message["data"].update(data);
            realm.store.Post(id, message);
        }
    }

    // For messages that change nothing in the account: the empty change leaves before and after
    // equal, so the message has the caller's data on top of a comparison of equal accounts.
    void TellPlayers(std::string_view classTag, const Json& data = Json::object()) {
        ChangePlayers(
            classTag, [](Account&) {}, data);
    }
};

void ListPlayers(Invocation& call) {
    for (const std::string& id : call.realm.store.PlayerIds()) {
        const Account account = call.realm.store.FindAccount(id).value();
        call.output += fmt::format("{}  level {:<3} rating {:<5} {}{}\n", id, LevelOf(account, call.realm.Tables()),
                                   account.rating, account.displayName, account.suspended ? " (suspended)" : "");
    }
}

// The names are found by the number of the outcome, so their order must follow the enum's. A new
// outcome needs its name at the same place; a value past the last name makes at() throw.
std::string_view OutcomeName(Outcome outcome) {
    constexpr std::array names{"unreported", "win", "loss", "tie", "abandoned", "void"};
    return names.at(static_cast<size_t>(outcome));
}

void ListMatches(Invocation& call) {
    for (const std::string& id : call.realm.store.MatchIds()) {
        const MatchRecord match = call.realm.store.FindMatch(id).value();
        call.output += fmt::format("{}  {:<16}", match.id, match.mode);
        for (const MatchRecord::Participant& player : match.participants)
            call.output += fmt::format(" {} {}", player.playerId, OutcomeName(player.outcome));
        call.output += '\n';
    }
}

// Names are compared as text, while items, chests and cards are looked up by number. Text that
// does not parse is looked up as 0, and a negative number is raised to 0 before it is turned from
// a fragment's id into a card's.
bool IsGrantable(const GameTables& tables, const std::string& what) {
    const int id = Text::ParseInt(what).value_or(0);
    return Identifiers::IsCurrencyId(what) || what == Constants::QuestPointsId || what == "xp" ||
           tables.GetItemDetails(id) || tables.ChestTable().GetRow(id) || tables.CardTable().GetCard(id) ||
           tables.CardTable().GetCard(Identifiers::CardFragmentIdToCardLevelId(std::max(id, 0)));
}

// Both checks come before ChangePlayers, so a wrong id or count is refused before an account is
// touched. Experience has a function of its own: "grant all xp 50" calls GrantXp with 50 once for
// each player, and everything else goes through Grant.
void GrantToPlayers(Invocation& call) {
    const GameTables& tables = call.realm.Tables();
    const std::string& what = call.arguments[1];
    const int count = call.Number(2);
    Require(IsGrantable(tables, what), "There is no such thing as " + what + ".");
    Require(count > 0, "The count must be positive.");
    call.ChangePlayers(".ScriptMessage_PushUpdate", [&](Account& account) {
        if (what == "xp")
            GrantXp(account, tables, count);
        else
            Grant(account, tables, what, count);
    });
}

void FillChestSlot(Invocation& call) {
    // AwardSlotChest says by its result whether the chest found a place. With "all", one player
    // without a free slot therefore fails the command for everybody.
    call.ChangePlayers(".ScriptMessage", [&](Account& account) {
        Require(AwardSlotChest(account, call.realm.Tables(), call.Number(1)),
                "There is no such chest, or no free slot.");
    });
}

void CompleteTutorial(Invocation& call) {
    // The entry is keyed by the id as typed and holds the version that the account was installed
    // with. Marking the same tutorial again just overwrites it.
    call.ChangePlayers(".ScriptMessage_ForceRelogin",
                       [&](Account& account) { account.tutorials[call.arguments[1]] = account.installVersion; });
}

void SetDeveloper(Invocation& call) {
    call.ChangePlayers(".ScriptMessage", [&](Account& account) { account.developer = call.Switch(1); });
}

void SetSuspended(Invocation& call) {
    call.ChangePlayers(".ScriptMessage_ForceRelogin", [&](Account& account) { account.suspended = call.Switch(1); });
}

void RestartMine(Invocation& call) {
    // The numbers are read once, ahead of any account, and every player named gets the same size
    // and seed.
    const int width = call.Number(1);
    const int depth = call.Number(2);
    const int seed = call.Number(3);
    call.ChangePlayers(".ScriptMessage_PushUpdate", [&](Account& account) {
        Mine::Restart(call.realm, account, width, depth, seed, call.realm.store.Now());
    });
}

// Changes a key that exists, never adds one, and keeps the kind of value that the key has.
void SetRemoteValue(Invocation& call) {
    const auto current = call.settings.remoteConfig.find(call.arguments[0]);
    Require(current != call.settings.remoteConfig.end(), "There is no such key.");
    // A key that holds a string takes the word as it stands, without quotes. For the others the
    // word is JSON, parsed with exceptions off, so that bad text yields a discarded value and not
    // a parser's error.
    const Json value = current->is_string() ? Json(call.arguments[1]) : Json::parse(call.arguments[1], nullptr, false);
    // A discarded value has a type name of its own and so fails here too: "on" is refused for a
    // boolean, "true" is taken. Whole numbers and fractions share the name "number", so 2.5 may
    // replace 3. The string_view makes this a comparison of text and not of pointers.
    Require(std::string_view(value.type_name()) == current->type_name(),
            fmt::format("That key takes a {}.", current->type_name()));
    *current = value;
}

void SetMinimumVersion(Invocation& call) {
    call.settings.minimumVersion = call.arguments[0];
    call.settings.storeUrl = call.arguments[1];
}

void PublishBundle(Invocation& call) {
    // An empty hash means the default bundle to Realm::WantedBundleFile, so "default" needs no
    // more than this.
    call.settings.bundle.clear();
    if (call.arguments[0] != "default") {
        // Load comes first because it throws on an archive that cannot be used. The file is
        // written before the settings name its hash, because a server that sees the new hash loads
        // that file straight away.
        const ConfigBundle bundle = ConfigBundle::Load(call.arguments[0]);
        Files::Write(ConfigBundle::PublishedFile(call.realm.options.DataDir, bundle.hash), bundle.zip);
        call.settings.bundle = bundle.hash;
    }
}

void SetPopup(Invocation& call) {
    // Erasing first serves both cases: "off" stops there, and a new definition replaces the old
    // one whole. Turning off an unknown popup does nothing.
    call.settings.popups.erase(call.arguments[0]);
    if (call.arguments[1] != "off") {
        const Json popup = Protocol::Decode(call.arguments[1]);
        Require(popup.is_object(), "A popup is a JSON object.");
        call.settings.popups[call.arguments[0]] = popup;
    }
}

void PostNews(Invocation& call) {
    // The article passes News::Checked before it reaches the store, and what SaveNews returns is
    // printed.
    const Json article = News::Checked(call.realm, Protocol::Decode(call.arguments[0]));
    call.output += fmt::format("news {}\n", call.realm.store.SaveNews(article));
}

void EndNews(Invocation& call) {
    const int id = call.Number(0);
    // This is a list of copies, so the new end counts only once SaveNews has been given the
    // article again, its id still in it.
    std::vector<Json> articles = call.realm.store.NewsArticles();
    const auto article = std::ranges::find_if(articles, [&](const Json& each) { return each["id"] == id; });
    Require(article != articles.end(), "There is no such article.");
    (*article)["end"] = News::IsoTime(call.realm.store.Now() - 1);
    // The article is kept and not deleted. Its end lies just before the present, so it is already
    // over when it is saved.
    call.realm.store.SaveNews(*article);
}

void OfferPicture(Invocation& call) {
    // The folder part of the path is only for reading: "art/gift-1.png" is offered as "gift-1".
    const std::filesystem::path file = call.arguments[0];
    const std::string shortCode = file.stem().string();
    // The same rule as in Realm::FindDownload, which finds no file whose name breaks it, so the
    // two must change together. The parameter is unsigned because isalnum is undefined for
    // negative values.
    const auto isPlain = [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-'; };
    // Only the last extension is cut off, so "a.b.png" leaves "a.b" and is refused for its dot. An
    // extension of ".PNG" is refused as well.
    Require(file.extension() == ".png" && !shortCode.empty() && std::ranges::all_of(shortCode, isPlain),
            "A picture is a PNG file whose name has only letters, digits, '-' and '_' before \".png\".");
    const std::optional<std::string> bytes = Files::Read(file);
    Require(bytes.has_value(), "There is no file " + file.string() + ".");
    Files::Write(call.realm.options.DataDir / "downloads" / shortCode, *bytes);
    call.output += fmt::format("picture {}\n", shortCode);
}

/// Each player named gets a message of their own.
void PostToInboxes(Invocation& call, const Json& effects) {
    for (const std::string& id :
         call.arguments[0] == "all" ? call.realm.store.PlayerIds() : std::vector{call.arguments[0]}) {
        Require(call.realm.store.FindAccount(id).has_value(), "There is no player " + id + ".");
        // The second and third arguments are the subject and the body; the effects are the buttons
        // below them.
        Inbox::Post(call.realm, id, Inbox::NewMessage(call.realm, call.arguments[1], call.arguments[2], effects));
    }
}

/// What a gift holds, as its message says it before it is claimed.
std::string GiftName(const GameTables& tables, const std::string& what) {
    // These are compared before any number is parsed, since their ids are words.
    static const std::pair<std::string_view, std::string_view> currencies[] = {
        {Constants::CoinId, "Coins"},
        {Constants::GemsId, "Gems"},
        {"xp", "XP"},
        {Constants::QuestPointsId, "Quest Points"}};
    for (const auto& [code, name] : currencies)
        if (what == code)
            return std::string(name);
    const int id = Text::ParseInt(what).value_or(0);
    // Items are tried before chests, so a number that both tables know takes the item's name.
    if (const ItemRow* item = tables.GetItemDetails(id))
        return item->ref_name;
    if (const auto* chest = tables.ChestTable().GetRow(id))
        return chest->chest_name;
    // Whatever IsGrantable let through without a name above, such as a card that is in neither
    // table, goes by its id.
    return what;
}

// Changes no account: the grant travels inside the message, in the effect of its claim button. The
// checks are those of GrantToPlayers and come now, while the operator can still be told.
void PostGift(Invocation& call) {
    const std::string& what = call.arguments[3];
    const int count = call.Number(4);
    Require(IsGrantable(call.realm.Tables(), what), "There is no such thing as " + what + ".");
    Require(count > 0, "The count must be positive.");
    // For 50 xp the grant is an object with the one entry "xp": 50, while the text held below
    // reads "50 XP". Both are the same for everyone, so they are built once.
    const Json effects = {
        {"claim", {{"kind", "claim"}, {"text", "BUTTON_CLAIM"}, {"colour", "green"}, {"grant", {{what, count}}}}}};
    const std::string held = fmt::format("{} {}", count, GiftName(call.realm.Tables(), what));
    for (const std::string& id :
         call.arguments[0] == "all" ? call.realm.store.PlayerIds() : std::vector{call.arguments[0]}) {
        Require(call.realm.store.FindAccount(id).has_value(), "There is no player " + id + ".");
        // The body is a text key, and the array fills it in: first the operator's own words, then
        // what the gift holds.
        Inbox::Post(call.realm, id,
                    Inbox::NewMessage(call.realm, call.arguments[1], "TEXT_INBOX_GIFT_BODY", effects,
                                      Json::array({call.arguments[2], held})));
    }
}

/// A line as a terminal may show it: whatever could move the cursor, change colours or retitle the window (control
/// characters, C1 controls among them, and bytes that are no UTF-8) is written out as an escape.
std::string Printable(std::string_view line) {
    std::string printable;
    for (size_t at = 0; at < line.size();) {
        utf8proc_int32_t character = -1;
        // Gives the number of bytes that the character takes, or a negative error if the bytes
        // here are no valid UTF-8.
        const utf8proc_ssize_t length = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(line.data() + at),
                                                         static_cast<utf8proc_ssize_t>(line.size() - at), &character);
        // Just one byte is written out and skipped, so that decoding can pick up again at the very
        // next one. A stray byte ff becomes the four characters \xff.
        if (length <= 0) {
            printable += fmt::format("\\x{:02x}", static_cast<unsigned char>(line[at++]));
        } else if (utf8proc_category(character) == UTF8PROC_CATEGORY_CC) {
            printable += fmt::format("\\u{:04x}", character);
            at += static_cast<size_t>(length);
        } else {
            printable += line.substr(at, static_cast<size_t>(length));
            at += static_cast<size_t>(length);
        }
    }
    return printable;
}

/// To the devices that have registered for pushes, as the push service would: a text and, unless it is "none", a link
/// to open.
void SendPush(Invocation& call) {
    const std::string& link = call.arguments[2];
    Require(link == "none" || link.starts_with("https://") || link.starts_with("http://") ||
                link.starts_with("stonefray://"),
            "A link is an absolute address, or none.");
    Json data{{"text", call.arguments[1]}};
    if (link != "none")
        data["link"] = link;
    int sent = 0;
    for (const std::string& id :
         call.arguments[0] == "all" ? call.realm.store.PlayerIds() : std::vector{call.arguments[0]}) {
        const std::optional<Account> account = call.realm.store.FindAccount(id);
        Require(account.has_value(), "There is no player " + id + ".");
        // A player named outright must have registered, or the operator would believe the push had
        // gone out. Under "all", those who have not are passed over and not counted.
        if (account->pushId.empty()) {
            Require(call.arguments[0] == "all", "That player's game has not registered for pushes.");
            continue;
        }
        call.realm.store.Post(id,
                              NewMessage(".ScriptMessage_GenericPush",
                                         {{"data", {{"from", "operator"}, {"notification", false}, {"data", data}}}}));
        ++sent;
    }
    // With three players of whom one has registered, "all" prints "Pushed to 1 device."
    call.output += fmt::format("Pushed to {} device{}.\n", sent, sent == 1 ? "" : "s");
}

void PrintAnalytics(Invocation& call) {
    // The text comes from the games, so it goes through Printable before it can reach the
    // operator's terminal.
    for (const std::string& line : call.realm.store.AnalyticsEvents())
        call.output += Printable(line) + '\n';
}

void PrintPromoEvents(Invocation& call) {
    // Although dump() escapes the low control characters inside strings, it leaves DEL and the C1
    // controls as they are, so Printable is still needed.
    for (const Json& event : call.realm.store.PromoEvents())
        call.output += Printable(event.dump()) + '\n';
}

/// Numbered lines in the first member's name, to fill a guild's room for a test of its history.
void WriteChatLines(Invocation& call) {
    // Given as both the member bound and the result limit, 1048576, so that neither should keep
    // the wanted guild out of the search.
    constexpr int AnySize = 1 << 20;
    std::optional<GuildRecord> guild;
    // The search may return more than was asked for, so only an exact id or name is accepted. If
    // several guilds match, the last one found is used.
    for (GuildRecord& found :
         call.realm.store.FindGuilds({.nameOrId = call.arguments[0], .maxMembers = AnySize, .limit = AnySize}))
        if (found.id == call.arguments[0] || found.name == call.arguments[0])
            guild = std::move(found);
    Require(guild.has_value() && !guild->members.empty(), "There is no guild " + call.arguments[0] + ".");
    const int count = call.Number(1);
    Require(count > 0 && count <= 1000, "Write between 1 and 1000 lines.");
    // A copy, so that the name does not hang on the member list while the guild is being written
    // to.
    const std::string author = guild->members.begin()->first;
    for (int line = 1; line <= count; ++line)
        Chat::Write(call.realm, *guild, author, Chat::TextType, {{"text", fmt::format("Line {}", line)}});
    // Saved once, after all the lines, and not once for each.
    call.realm.store.Save(*guild);
    call.output += fmt::format("Wrote {} line{}.\n", count, count == 1 ? "" : "s");
}

// One row of the table below. The usage is more than help: RunAdminCommand splits it at spaces to
// learn the name and the number of words.
struct Command {
    /// The name, then one word per argument.
    std::string_view usage;
    std::string_view help;
    void (*run)(Invocation&);
};

// A function here may index only as many arguments as its usage has words after the name. "grant
// PLAYER WHAT COUNT" promises indexes 0 to 2; "on|off" has no space and counts as one word.
constexpr Command Commands[] = {
    {"players", "lists the players; PLAYER below is one of their ids, or all", ListPlayers},
    {"matches", "lists the matches, oldest first, with how each player's ended", ListMatches},
    {"grant PLAYER WHAT COUNT", "gives coins, gems, xp, quest_points, or anything by its id", GrantToPlayers},
    {"chest PLAYER CHEST", "puts a chest into a free slot", FillChestSlot},
    {"tutorial PLAYER ID", "marks a tutorial complete", CompleteTutorial},
    {"developer PLAYER on|off", "marks a developer's account", SetDeveloper},
    {"suspend PLAYER on|off", "locks a player out", SetSuspended},
    {"relogin PLAYER", "makes the game log in again",
     [](Invocation& call) { call.TellPlayers(".ScriptMessage_ForceRelogin"); }},
    {"request-log PLAYER", "makes the game upload its log to uploads/",
     [](Invocation& call) { call.TellPlayers(".ScriptMessage_RequestLog"); }},
    {"console PLAYER LINE", "runs a line in a developer's console",
     [](Invocation& call) {
         // The line joins the message's "data" under "command", through the extra data of
         // ChangePlayers.
         call.TellPlayers(".ScriptMessage_ConsoleCommand", {{"command", call.arguments[1]}});
     }},
    {"mine PLAYER WIDTH DEPTH SEED",
     "starts a player's mine afresh at that size and seed; the next level is as the table says", RestartMine},
    {"maintenance on|off", "keeps the games at the maintenance notice",
     [](Invocation& call) { call.settings.remoteConfig["maintenance_mode"] = call.Switch(0); }},
    {"config KEY VALUE", "sets a value of the remote configuration", SetRemoteValue},
    {"min-version VERSION URL", "sends older games to that address; version 0 lets all in", SetMinimumVersion},
    {"chat GUILD COUNT", "writes that many numbered lines into the chat of the guild of that name or id",
     WriteChatLines},
    {"clock SECONDS", "moves the server's clock on",
     [](Invocation& call) { call.settings.clockOffsetSeconds += call.Number(0); }},
    {"bundle ZIP|default", "publishes a config bundle", PublishBundle},
    {"popup ID JSON|off", "defines a popup for everyone's next login", SetPopup},
    {"push PLAYER TEXT LINK|none", "pushes a message to a registered device, as the push service would", SendPush},
    {"analytics", "prints the events received", PrintAnalytics},
    {"promo-events", "prints the runs, shows and clicks of promotions that games reported", PrintPromoEvents},
    {"news JSON",
     "publishes an article: subject, body, category, icon, header, start, end, more_url, button_label, "
     "button_url, draft",
     PostNews},
    {"news-end ID", "takes an article down", EndNews},
    {"news-picture FILE", "offers a PNG for articles to show, under its name without .png", OfferPicture},
    {"inbox PLAYER SUBJECT BODY", "sends a message to read",
     [](Invocation& call) {
         PostToInboxes(call, {{"ok", {{"kind", "dismiss"}, {"text", "BUTTON_OK"}, {"colour", "blue"}}}});
     }},
    {"inbox-gift PLAYER SUBJECT BODY WHAT COUNT", "sends a message that pays, as grant does, once", PostGift},
    {"country CODE", "the country of every leaderboard entry, two letters",
     [](Invocation& call) {
         // Raised to capitals first, so "de" is stored as "DE". The size counts bytes, and the
         // range lets only A to Z through, so a single accented letter of two bytes is refused.
         const std::string code = Text::ToUpper(call.arguments[0]);
         Require(code.size() == 2 && std::ranges::all_of(code, [](char c) { return c >= 'A' && c <= 'Z'; }),
                 "A country is two letters.");
         call.settings.leaderboardCountry = code;
     }},
};

} // namespace

// Usages are padded to 26 characters; a longer one pushes its help further right.
std::string AdminHelp() {
    std::string help;
    for (const Command& command : Commands)
        help += fmt::format("  {:<26} {}\n", command.usage, command.help);
    return help;
}

std::string RunAdminCommand(const Options& options, const std::vector<std::string>& words) {
    const auto command = std::ranges::find_if(Commands, [&](const Command& candidate) {
        const std::vector<std::string> usage = Text::Split(candidate.usage, ' ');
        // The sizes are compared first, so with no words at all words[0] is never read. A right
        // name with too many or too few words finds no command either.
        return usage.size() == words.size() && usage[0] == words[0];
    });
    // Comes before the realm is opened, so a mistyped command never touches the data folder. It
    // also guarantees the first word that the arguments skip below.
    Require(command != std::end(Commands), "The commands are:\n" + AdminHelp());

    Realm realm(options);
    Database::Transaction transaction = realm.store.Begin();
    // Refreshed inside the transaction and before the settings are copied, since the copy is saved
    // back whole and should start from what the store holds now.
    realm.store.Refresh();
    Invocation call{realm, {words.begin() + 1, words.end()}, realm.store.Settings()};
    command->run(call);
    // Saved after every command, even one that left the settings as they were.
    realm.store.Save(call.settings);
    transaction.Commit();
    return call.output;
}

} // namespace Stonefray::Server
