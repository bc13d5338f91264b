/*
 * Fetches one leaderboard at a time and lays out the reply in pooled rows. Refresh hides the old
 * rows, resets the counters and calls Request; the reply goes through Entries to
 * HandleLeaderboardEntries, which fills the rows by way of SetupEntry and then starts
 * ScrollToPlayer. m_entryCount and m_playerEntryIndex describe the board on show, and SetupEntry
 * builds on them, so they must be reset before a new board is laid out.
 */
#include "social/boards/Leaderboard.h"

#include "backend/core/GameRequest.h"
#include "data/GlobalConfig.h"
#include "data/profile/StonefrayUser.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/JsonSerializer.h"
#include "foundation/SceneObjects.h"
#include "social/boards/PlayerStatsPopup.h"
#include "social/friends/FriendsList.h"
#include "social/guild/GuildBadge.h"
#include "social/guild/GuildInfoPopup.h"
#include "ui/screens/ScreenRegistry.h"
#include "ui/scroll/FixedScrollRectTweener.h"
#include "ui/widgets/Widgets.h"

#include <nlohmann/json.hpp>

namespace Stonefray {
namespace {

using EntryData = LeaderboardController::LeaderboardEntryData;

std::int64_t NumberAt(const Json& entry, const char* key) {
    const auto found = entry.find(key);
    return found != entry.end() && found->is_number_integer() ? found->get<std::int64_t>() : 0;
}

std::string TextAt(const Json& entry, const char* key) {
    const auto found = entry.find(key);
    return found != entry.end() && found->is_string() ? found->get<std::string>() : "";
}

// Anything but an array gives no rows, including the null that replaces a missing key. Elements
// that are not objects are skipped, so read can count on an object.
std::vector<EntryData> Entries(const Json& list, EntryData (*read)(const Json&)) {
    std::vector<EntryData> entries;
    if (list.is_array())
        for (const Json& entry : list)
            if (entry.is_object())
                entries.push_back(read(entry));
    return entries;
}

std::optional<GuildData::Metadata::Badge> ReadBadge(const std::string& text) {
    // With exceptions turned off, malformed text gives a discarded value, which the next check
    // catches.
    const Json json = Json::parse(text, nullptr, false);
    GuildData::Metadata::Badge badge;
    if (json.is_discarded() || !json.is_object() || !JsonSerializer::Read(json, badge).Succeeded())
        return std::nullopt;
    return badge;
}

} // namespace

EntryData EntryData::FromPlayerEntry(const Json& entry) {
    // The values follow the order of the members in LeaderboardEntryData; reordering the struct
    // would shift them.
    return {TextAt(entry, "userId"),
            NumberAt(entry, "rank"),
            TextAt(entry, "userName"),
            TextAt(entry, "country"),
            NumberAt(entry, "LAST-Elo"),
            false,
            {}};
}

// The id here is the team's, which is why Request pairs this reader with the user's GuildId and
// not the PlayerId.
EntryData EntryData::FromGuildEntry(const Json& entry) {
    return {TextAt(entry, "teamId"),
            NumberAt(entry, "rank"),
            TextAt(entry, "teamName"),
            TextAt(entry, "country"),
            NumberAt(entry, "LAST-GuildScore"),
            true,
            TextAt(entry, "LAST-GuildBadge")};
}

// Each enabling asks the server again, even for the same board, whereas SetDisplayType ignores the
// board already chosen.
void LeaderboardController::OnEnable() {
    if (m_scrollRectTweener)
        m_scrollRectTweener->Init();
    Refresh();
}

void LeaderboardController::SetDisplayType(int type) {
    const auto wanted = static_cast<LeaderboardType>(type);
    if (wanted == m_displayType)
        return;
    m_displayType = wanted;
    Refresh();
}

std::optional<int> LeaderboardController::PlayerEntryIndex() const {
    return m_playerEntryIndex > 0 ? std::optional(m_playerEntryIndex) : std::nullopt;
}

void LeaderboardController::Refresh() {
    // Rows are hidden rather than destroyed, so that SetupEntry can take them again by position.
    for (const Ref<LeaderboardEntry>& row : m_entries)
        DeactivateSceneObject(row.Get());
    m_entryCount = 0;
    m_playerEntryIndex = -1;
    switch (m_displayType) {
    case LeaderboardType::Local:
    case LeaderboardType::Friends:
    case LeaderboardType::Guilds: Request(m_displayType); break;
    // Also takes numbers outside the enum, which SetDisplayType casts unchecked: 7 requests the
    // Global board.
    default: Request(LeaderboardType::Global);
    }
}

void LeaderboardController::Request(LeaderboardType type) {
    // The reply keeps its own copy. If request 5 goes out while 4 is pending, reply 4 finds 5 here
    // and changes nothing, not even the loading sign.
    const int serial = ++m_requestSerial;
    ActivateSceneObject(m_LoadingObject);
    DeactivateSceneObject(m_EmptyObject);
    const StonefrayUser& user = StonefrayUser::GetLocalUser();
    const bool isGuildBoard = type == LeaderboardType::Guilds;
    // Kept with the request, so the reply is compared with the id that was asked for. If it is
    // empty, no row counts as the player's.
    const std::string localId = isGuildBoard ? user.GuildId() : user.PlayerId;
    const bool withFirst = type != LeaderboardType::Local;

    const char* requestClass = isGuildBoard ? "LeaderboardDataRequest" : "AroundMeLeaderboardRequest";
    BackendRequest request(requestClass);
    request.Set("leaderboardShortCode", isGuildBoard ? "GuildScoreLeaderboard" : "EloLeaderboard");
    // With a page of 100, the Local board asks for 50 entries. The others ask for 1, plus the
    // first 100 through includeFirst.
    request.Set("entryCount", withFirst ? 1 : EntriesPerPage / 2);
    if (withFirst)
        request.Set("includeFirst", EntriesPerPage);
    if (type == LeaderboardType::Friends) {
        Json friendIds = Json::array();
        // The friends are read as the request is built, so a later change to the list shows only
        // after another Refresh.
        for (const auto& [id, details] : FriendsList::Instance().Friends)
            friendIds.push_back(id);
        request.Set("friendIds", std::move(friendIds)).Set("social", true).Set("dontErrorOnNotSocial", true);
    }
    // The controller may be gone when the reply comes, so the lambda holds a Ref that it can test.
    GameRequest(request, requestClass)
        .Send([self = Ref<LeaderboardController>(this), serial, withFirst, isGuildBoard,
               localId](const BackendResponse& response) {
            if (!self)
                return;
            // A board with errors stays empty, and says nothing.
            const auto read = isGuildBoard ? &EntryData::FromGuildEntry : &EntryData::FromPlayerEntry;
            const std::vector<EntryData> first = response.HasErrors()
                                                     ? std::vector<EntryData>()
                                                     : Entries(response.BaseData().value("first", Json()), read);
            const std::vector<EntryData> data = response.HasErrors()
                                                    ? std::vector<EntryData>()
                                                    : Entries(response.BaseData().value("data", Json()), read);
            // A null first and an empty one differ: null makes data the rows of the board, while
            // with an empty one data is only searched for the player's own entry.
            self->HandleLeaderboardEntries(serial, withFirst ? &first : nullptr, data, localId);
        });
}

void LeaderboardController::HandleLeaderboardEntries(int requestSerial, const std::vector<EntryData>* first,
                                                     const std::vector<EntryData>& data, const std::string& localId) {
    if (requestSerial != m_requestSerial)
        return;
    DeactivateSceneObject(m_LoadingObject);
    if (first) {
        SetupEntries(*first, localId);
        // When the page did not hold the player, their entry is added below it: after 100 rows, a
        // player ranked 250 gets row 101, which still shows rank 250.
        if (m_playerEntryIndex < 0)
            for (const EntryData& entry : data)
                if (!localId.empty() && entry.Id == localId)
                    SetupEntry(entry, localId, true);
    } else {
        SetupEntries(data, localId);
    }
    if (m_playerEntryIndex < 0)
        Log::Info("No leaderboard entry found for player");
    // Counts the rows laid out, not the entries received, so a reply whose entries were all
    // skipped shows the empty sign too.
    ActivateSceneObject(m_EmptyObject, m_entryCount == 0);
    MarkLayoutForRebuildAll(m_EntryListRoot.Get());
    if (IsActiveAndEnabled())
        m_scrolling = StartRoutine(ScrollToPlayer());
}

void LeaderboardController::SetupEntries(const std::vector<EntryData>& entries, const std::string& localId) {
    bool toggle = true;
    for (const EntryData& entry : entries) {
        SetupEntry(entry, localId, toggle);
        toggle = !toggle;
    }
}

void LeaderboardController::SetupEntry(const EntryData& entry, const std::string& localId, bool toggle) {
    // Comes before the count goes up, so a skipped entry leaves no gap between the rows.
    if (entry.Rank == 0 || entry.Score == 0 || !m_LeaderboardEntryTemplate)
        return;
    ++m_entryCount;
    LeaderboardEntry* row = nullptr;
    // Row n lives in slot n - 1. A slot whose Ref has become empty is treated as missing.
    if (static_cast<size_t>(m_entryCount) <= m_entries.size() && m_entries[m_entryCount - 1]) {
        row = m_entries[m_entryCount - 1].Get();
    } else {
        row = Instantiate(m_LeaderboardEntryTemplate.Get(), m_EntryListRoot.Get());
        // Cuts the list to the slots before this one, so the new row lands in its own place: row 3
        // leaves two slots and takes index 2.
        m_entries.resize(m_entryCount - 1);
        m_entries.emplace_back(row);
    }
    ActivateSceneObject(row);
    const bool isLocal = !localId.empty() && entry.Id == localId;
    row->Setup(entry.Id, entry.IsGuild, entry.GuildBadge, entry.Name, entry.Rank, static_cast<int>(entry.Score),
               entry.Country, isLocal, toggle);
    if (isLocal)
        m_playerEntryIndex = m_entryCount;
}

// Takes half the visible rows off the index to bring the player's row near the middle, then
// clamps. With 100 entries and 12 visible, spare is 87: index 50 gives 1 - 44/87, about 0.49, and
// index 4 clamps to 1. Up to 13 entries give none, which also keeps the divisor above zero.
std::optional<float> LeaderboardController::ScrollPositionFor(int playerEntryIndex, int entryCount,
                                                              int visibleEntries) {
    const int spare = entryCount - visibleEntries - 1;
    if (spare <= 0)
        return std::nullopt;
    return 1 - std::clamp((playerEntryIndex - visibleEntries * 0.5f) / static_cast<float>(spare), 0.f, 1.f);
}

Routine LeaderboardController::ScrollToPlayer() {
    if (m_playerEntryIndex < 0 || m_entryCount == 0 || !m_scrollRectTweener)
        co_return;
    m_scrollRectTweener->ScrollVertical(1, 0);
    // The counters are read again after the wait. If Refresh has emptied the board meanwhile,
    // spare is negative and the second scroll is left out.
    co_await NextFrame();
    if (const std::optional<float> position = ScrollPositionFor(m_playerEntryIndex, m_entryCount, VisibleEntries))
        m_scrollRectTweener->ScrollVertical(*position, 0.5f);
}

// A guild row shows its badge in place of the flag, unless the badge cannot be read.
void LeaderboardEntry::Setup(const std::string& entryId, bool isGuild, const std::string& guildBadge,
                             const std::string& name, std::int64_t rank, std::int64_t score,
                             const std::string& countryCode, bool isLocalPlayer, bool toggle) {
    m_id = entryId;
    m_isGuild = isGuild;
    m_isLocalPlayer = isLocalPlayer;
    SetRawText(m_NameText, name);
    SetRawText(m_RankText, std::to_string(rank) + ".");
    SetRawText(m_ScoreText, ToText(score, "N0"));
    if (m_flagImage) {
        SetSprite(m_flagImage.Get(), GlobalConfig::Instance()->GetCountryFlag(countryCode));
        ActivateSceneObject(m_flagImage.Get());
    }
    // A reused row may still show another guild's badge, so it is switched off before the new one
    // is tried.
    if (m_guildBadge)
        DeactivateSceneObject(m_guildBadge.Get());
    if (isGuild && !guildBadge.empty() && m_guildBadge)
        if (const std::optional<GuildData::Metadata::Badge> badge = ReadBadge(guildBadge)) {
            DeactivateSceneObject(m_flagImage.Get());
            ActivateSceneObject(m_guildBadge.Get());
            m_guildBadge->Init(*badge);
        }
    // The player's own row takes the highlight whatever toggle says.
    SetColour(m_BackingImage.Get(), isLocalPlayer ? m_HighlightColour : toggle ? m_BackingColour1 : m_BackingColour2);
}

void LeaderboardEntry::UI_ShowProfile() {
    // TextAt gives an empty id for an entry that came without one; such a row opens nothing.
    if (m_id.empty())
        return;
    if (m_isGuild) {
        if (GuildInfoPopup* popup = ScreenRegistry::Instance()->GetScreen<GuildInfoPopup>())
            popup->Show(m_id);
        return;
    }
    if (PlayerStatsPopup* popup = ScreenRegistry::Instance()->GetScreen<PlayerStatsPopup>())
        popup->Show(m_id);
}

} // namespace Stonefray
