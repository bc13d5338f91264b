#pragma once

// The guild search tab: a name or id, a least score and a location narrow the backend's search, whose order and
// selection the list shows as they come. A player without a guild gets a few recommended open guilds the first time
// the tab opens, and the button that founds a guild.

#include "backend/wrappers/Guild.h"
#include "engine/core/Component.h"

namespace Stonefray {

class BasicButton;
class GuildBadgeComponent;
class GuildLocationSelectPopup;
class Image;
class InputField;
class Label;
class MenuScreen;
class Sprite;
class StonefrayUser;

/// One guild of a list; a tap opens it.
class GuildListEntry : public Component {
public:
    void Init(const BackendWrapper::Guild::GuildSearchResult& result);
    /// None leaves only the id cleared.
    void Init(const GuildData* guild);
    void SetName(const std::string& name);
    void SetMembers(int current, int max);
    void SetScore(int score);
    void SetBadge(const GuildData::Metadata::Badge& badge);
    void UI_ShowDetails();

    const std::string& GuildId() const { return m_guildId; }

private:
    Ref<Label> m_NameText, m_MembersText, m_ScoreText;
    Ref<GuildBadgeComponent> m_Badge;
    std::string m_guildId;

    DESCRIBE(GuildListEntry, Component, m_NameText, m_MembersText, m_ScoreText, m_Badge, UI_ShowDetails);
};

/// Keeps a guild list entry showing the local player's own guild.
class LocalPlayerGuildDetailsComponent : public Component {
public:
    void Awake() override;
    void OnDestroy() override;

private:
    void Refresh(StonefrayUser& user);

    DESCRIBE(LocalPlayerGuildDetailsComponent, Component);
};

class GuildSearch : public Component {
public:
    static constexpr int MinScoreStep = 500, MaxMinScore = 50000;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void UI_Search();
    void UI_SearchFieldNameOrTagUpdated(const std::string& text) { m_searchParams.nameOrId = text; }
    void UI_NextMinScore();
    void UI_PrevMinScore();
    void UI_SelectLocation();

    const BackendWrapper::Guild::GuildSearchParams& SearchParams() const { return m_searchParams; }

private:
    /// Whose search a reply answers: the list's first look, or the player's own.
    enum class Asker { Recommended, Everyone, Player };

    void Search(const BackendWrapper::Guild::GuildSearchParams& params, Asker asker);
    void ShowResults(const std::vector<BackendWrapper::Guild::GuildSearchResult>& results, Asker asker);
    void RefreshTexts();
    void RefreshCreateButton(StonefrayUser& user);

    Ref<InputField> m_NameField;
    Ref<Label> m_LocationText, m_MinScoreText;
    Ref<Image> m_LocationFlag;
    Ref<BasicButton> m_SearchButton;
    Ref<GameObject> m_CreateButton;
    /// What an empty list says: after the player's own search, or when the first look finds no guild at all.
    Ref<GameObject> m_EmptyText, m_NoGuildsText;
    /// The player's own guild, above the filters.
    Ref<GameObject> m_OwnGuild;
    Ref<GuildListEntry> m_ListEntryTemplate;
    Ref<GameObject> m_ListRoot;

    BackendWrapper::Guild::GuildSearchParams m_searchParams;
    bool m_recommendedSearchDone = false;

    DESCRIBE(GuildSearch, Component, m_NameField, m_LocationText, m_LocationFlag, m_MinScoreText, m_SearchButton,
             m_CreateButton, m_EmptyText, m_NoGuildsText, m_OwnGuild, m_ListEntryTemplate, m_ListRoot, UI_Search,
             UI_SearchFieldNameOrTagUpdated, UI_NextMinScore, UI_PrevMinScore, UI_SelectLocation);
};

class LocationSelectListEntry : public Component {
public:
    void Init(GuildLocationSelectPopup& popup, int location);
    void UI_OnClick();

private:
    Ref<Label> m_NameText;
    Ref<Image> m_Flag;
    Ref<GuildLocationSelectPopup> m_popup;
    int m_location = -1;

    DESCRIBE(LocationSelectListEntry, Component, m_NameText, m_Flag, UI_OnClick);
};

/// The list of locations that guilds say they are from, for the search and the guild editor.
class GuildLocationSelectPopup : public Component {
public:
    static constexpr int NoLocation = -1;

    void Show(bool includeAnyOption, Callback<int> onComplete);
    void SelectLocation(int location);
    /// None for a code without a flag.
    Sprite* FlagOf(int location) const;
    /// The flag of the registered popup; none without one.
    static Sprite* RegisteredFlagOf(int location);

private:
    void OnScreenClosed();

    int NumLocations = 0;
    /// The flags of the codes from 0 on, and that of anywhere.
    std::vector<Ref<Sprite>> Flags;
    Ref<Sprite> AnyFlag;
    Ref<LocationSelectListEntry> m_EntryTemplate;
    Ref<GameObject> m_ListRoot;
    Ref<MenuScreen> m_Screen;
    Callback<int> m_onComplete;

    DESCRIBE(GuildLocationSelectPopup, Component, NumLocations, Flags, AnyFlag, m_EntryTemplate, m_ListRoot, m_Screen);
};

} // namespace Stonefray
