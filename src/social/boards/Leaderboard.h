#pragma once

// The leaderboard screen: four boards (the world's players, those around the player, the player's friends, and the
// guilds), each one request whose rows are made from a template, reused from board to board. The player's own row
// (or guild) is highlighted and scrolled to.

#include "engine/core/GameObject.h"
#include "engine/core/Json.h"

namespace Stonefray {

class FixedScrollRectTweener;
class GuildBadgeComponent;
class Image;
class Label;
class LeaderboardEntry;

class LeaderboardController : public Component {
public:
    enum class LeaderboardType { Global = 0, Local = 1, Friends = 2, Guilds = 3 };

    /// One entry as the server sent it.
    struct LeaderboardEntryData {
        std::string Id;
        std::int64_t Rank = 0;
        std::string Name;
        std::string Country;
        std::int64_t Score = 0;
        bool IsGuild = false;
        /// The guild's badge as JSON text.
        std::string GuildBadge;

        static LeaderboardEntryData FromPlayerEntry(const Json& entry);
        static LeaderboardEntryData FromGuildEntry(const Json& entry);
    };

    void OnEnable() override;

    void SetDisplayType(int type);
    /// For the board's tabs, which call with true when they are chosen and with false when they are left.
    void UI_WorldTab(bool on) { SelectTab(LeaderboardType::Global, on); }
    void UI_AroundTab(bool on) { SelectTab(LeaderboardType::Local, on); }
    void UI_FriendsTab(bool on) { SelectTab(LeaderboardType::Friends, on); }
    void UI_GuildsTab(bool on) { SelectTab(LeaderboardType::Guilds, on); }
    void Refresh();
    LeaderboardType DisplayType() const { return m_displayType; }
    /// 1-based; none while the board holds no row of the player's.
    std::optional<int> PlayerEntryIndex() const;
    int EntryCount() const { return m_entryCount; }

    /// Where the list should come to rest: 1 is the top. None where everything fits.
    static std::optional<float> ScrollPositionFor(int playerEntryIndex, int entryCount, int visibleEntries);

    /// What the reply holds, for the board that asked. A reply that comes after the board has changed is dropped.
    void HandleLeaderboardEntries(int requestSerial, const std::vector<LeaderboardEntryData>* first,
                                  const std::vector<LeaderboardEntryData>& data, const std::string& localId);

private:
    void SelectTab(LeaderboardType type, bool on) {
        if (on)
            SetDisplayType(static_cast<int>(type));
    }
    void Request(LeaderboardType type);
    void SetupEntries(const std::vector<LeaderboardEntryData>& entries, const std::string& localId);
    void SetupEntry(const LeaderboardEntryData& entry, const std::string& localId, bool toggle);
    Routine ScrollToPlayer();

    Ref<LeaderboardEntry> m_LeaderboardEntryTemplate;
    Ref<GameObject> m_EntryListRoot;
    Ref<FixedScrollRectTweener> m_scrollRectTweener;
    /// Shown while a board is on its way, and while it is empty.
    Ref<GameObject> m_LoadingObject, m_EmptyObject;
    int VisibleEntries = 12;
    int EntriesPerPage = 100;

    std::vector<Ref<LeaderboardEntry>> m_entries;
    int m_entryCount = 0;
    int m_playerEntryIndex = -1;
    LeaderboardType m_displayType = LeaderboardType::Global;
    /// Counts the requests, so that a late reply knows that it is late.
    int m_requestSerial = 0;
    RoutineHandle m_scrolling;

    DESCRIBE(LeaderboardController, Component, m_LeaderboardEntryTemplate, m_EntryListRoot, m_scrollRectTweener,
             m_LoadingObject, m_EmptyObject, VisibleEntries, EntriesPerPage, SetDisplayType, UI_WorldTab, UI_AroundTab,
             UI_FriendsTab, UI_GuildsTab);
};

/// One row of a board.
class LeaderboardEntry : public Component {
public:
    void Setup(const std::string& entryId, bool isGuild, const std::string& guildBadge, const std::string& name,
               std::int64_t rank, std::int64_t score, const std::string& countryCode, bool isLocalPlayer, bool toggle);
    /// A player's row opens the player's statistics, a guild's the guild's popup.
    void UI_ShowProfile();

    const std::string& Id() const { return m_id; }
    bool IsHighlighted() const { return m_isLocalPlayer; }

private:
    Ref<Label> m_NameText, m_RankText, m_ScoreText;
    Ref<Image> m_BackingImage, m_flagImage;
    Ref<GuildBadgeComponent> m_guildBadge;
    Color m_BackingColour1{1, 1, 1, 1}, m_BackingColour2{1, 1, 1, 1}, m_HighlightColour{1, 0.77f, 0.24f, 1};
    std::string m_id;
    bool m_isGuild = false;
    bool m_isLocalPlayer = false;

    DESCRIBE(LeaderboardEntry, Component, m_NameText, m_RankText, m_ScoreText, m_BackingImage, m_flagImage,
             m_guildBadge, m_BackingColour1, m_BackingColour2, m_HighlightColour, m_isLocalPlayer, UI_ShowProfile);
};

} // namespace Stonefray
