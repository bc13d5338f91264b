/*
 * Answers a player's login and keeps the account's list of finished tutorials. A login first
 * passes two gates, suspension and a minimum client version, and either one ends it before the
 * account is changed. Past them, the account is brought up to date, and only then is the reply
 * built from it, so that the profile shows what the login itself changed.
 */
#include "engine/core/Text.h"
#include "server/ConfigBundle.h"
#include "server/rules/Economy.h"
#include "server/rules/Guilds.h"
#include "server/rules/Inbox.h"
#include "server/rules/Matches.h"
#include "server/rules/Mine.h"
#include "server/rules/News.h"
#include "server/rules/Profile.h"
#include "server/rules/Quests.h"
#include "server/rules/Rules.h"
#include "server/rules/Seasons.h"
#include "server/storage/GuildRecord.h"
#include "server/storage/MatchRecord.h"

namespace Stonefray::Server {
namespace {

constexpr size_t MaxTutorials = 200;

/// Reads "1.4.2" and "1_4_2" alike.
std::vector<int> VersionNumbers(const std::string& version) {
    std::vector<int> numbers;
    // A part that does not parse counts as 0, so "1.x.2" reads as 1, 0, 2.
    for (const std::string& number : Text::Split(Text::Replace(version, "_", "."), '.'))
        numbers.push_back(Text::ParseInt(number).value_or(0));
    // Equal lengths make "1.4" equal to "1.4.0"; unpadded, the shorter list would compare as the
    // older. Numbers after the fourth are dropped.
    numbers.resize(4);
    return numbers;
}

} // namespace

void Rules::PlayerLogin(Request& request) {
    Account& account = request.account;
    const OperatorSettings& settings = request.realm.store.Settings();
    if (account.suspended) {
        request.scriptData["suspended"] = true;
        return;
    }
    // Not the version hash, which is 0 until the game has loaded its first bundle.
    const std::string version = request.Text("ClientVersion", 32);
    // Compared number by number from the left, so that 1.10.0 is newer than 1.9.5, which a
    // comparison of the text would get wrong.
    if (VersionNumbers(version) < VersionNumbers(settings.minimumVersion)) {
        request.scriptData["updateDetails"]["store_url"] = settings.storeUrl;
        return;
    }

    if (account.installVersion.empty())
        account.installVersion = version;
    Seasons::KeepCurrent(account, request.Tables(), request.Now());
    // New tables may unlock cards at a level that the player has already passed.
    GrantXp(account, request.Tables(), 0);
    Quests::FillSlots(request.realm, account, request.Now());
    Mine::KeepCurrent(request.realm, account, request.Now());
    // Whatever they said is older than the profile that follows.
    request.realm.store.DismissAll(account.id);

    // This replaces the whole reply, so every other section has to be added after it.
    request.scriptData = Profile::Whole(request.realm, account);
    request.scriptData["guildPermissions"] = JsonSerializer::Write(Guilds::PermissionTable());
    // A guild id that finds no record leaves the section out, and the login goes on.
    if (const std::optional<GuildRecord> guild =
            account.guildId.empty() ? std::nullopt : request.realm.store.FindGuild(account.guildId))
        request.scriptData["guildData"] = Guilds::GuildData(request.realm, *guild);
    request.scriptData["configBundle"] = {{"hash", request.realm.Bundle().hash},
                                          {"short_code", ConfigBundle::ShortCode}};
    request.scriptData["inbox"] = Inbox::Section(request.realm, account);
    News::AddSections(request.realm, account, request.scriptData);
    if (const std::optional<std::string> voided = TakeVoidedMatch(request.realm, account))
        request.scriptData["voidedMatch"] = {{"matchId", *voided}};
    if (const std::optional<MatchRecord> match = UnfinishedMatch(request.realm, account))
        request.scriptData["currentMatch"] = MatchInvitation(request.realm, *match, account.id, request.reachedAt);
}

void Rules::CompleteTutorial(Request& request) {
    auto& tutorials = request.account.tutorials;
    const std::string id = request.Text("TutorialId", 64);
    // The first completion keeps its game version; a repeated report changes nothing.
    if (!tutorials.Contains(id))
        tutorials.Set(id, request.Text("GameVersion", 32));
    // Counted after the insertion, so an account with 200 tutorials can still repeat a known one,
    // while a 201st id fails.
    Require(tutorials.size() <= MaxTutorials, "There are not that many tutorials.");
}

void Rules::GetTutorialState(Request& request) {
    request.scriptData["tutorialState"] = Profile::TutorialState(request.account);
}

} // namespace Stonefray::Server
