/*
 * Runs the guild search tab, the guild rows it lists and the popup that picks a location. The
 * filters live in m_searchParams: the buttons and the popup change it, RefreshTexts writes it back
 * to the widgets, and nothing is sent until UI_Search. A search carries its asker through to
 * ShowResults, which decides by it whether to search once more and which empty notice to show.
 * Rows in both lists are copies of a template that has to survive each clearing.
 */
#include "social/guild/GuildSearch.h"

#include "data/constants/Guild.h"
#include "data/profile/StonefrayUser.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "foundation/SceneObjects.h"
#include "foundation/Translation.h"
#include "social/guild/GuildBadge.h"
#include "social/guild/GuildInfoPopup.h"
#include "ui/screens/MenuScreen.h"
#include "ui/screens/ScreenRegistry.h"
#include "ui/widgets/BasicButton.h"
#include "ui/widgets/Widgets.h"

namespace Stonefray {

namespace Guild = BackendWrapper::Guild;

// The id is kept for UI_ShowDetails, which hands the popup nothing else.
void GuildListEntry::Init(const Guild::GuildSearchResult& result) {
    m_guildId = result.id;
    SetName(result.name);
    SetMembers(result.num_players, result.max_players);
    SetScore(result.score);
    SetBadge(result.badge);
}

void GuildListEntry::Init(const GuildData* guild) {
    if (!guild) {
        m_guildId.clear();
        return;
    }
    m_guildId = guild->id;
    SetName(guild->meta.name);
    // The member count is the length of the player list here, whereas a search result brings its
    // own number.
    SetMembers(static_cast<int>(guild->meta.players.size()), guild->meta.max_players);
    SetScore(guild->meta.score);
    SetBadge(guild->meta.badge);
}

void GuildListEntry::SetName(const std::string& name) {
    SetRawText(m_NameText.Get(), name);
}

void GuildListEntry::SetMembers(int current, int max) {
    SetRawText(m_MembersText.Get(), GetFormattedTranslation("TEXT_GUILD_LABEL_MEMBERS_WITH_NUMBERS", current, max));
}

void GuildListEntry::SetScore(int score) {
    SetRawText(m_ScoreText.Get(), ToText(score, "N0"));
}

void GuildListEntry::SetBadge(const GuildData::Metadata::Badge& badge) {
    if (m_Badge)
        m_Badge->Init(badge);
}

void GuildListEntry::UI_ShowDetails() {
    if (auto* popup = ScreenRegistry::Instance()->GetScreen<GuildInfoPopup>())
        popup->Show(m_guildId);
}

void LocalPlayerGuildDetailsComponent::Awake() {
    StonefrayUser& user = StonefrayUser::GetLocalUser();
    user.OnGuildDataChanged.Add(this, &LocalPlayerGuildDetailsComponent::Refresh);
    // The event tells only of later changes, so the guild already known is shown by hand.
    Refresh(user);
}

void LocalPlayerGuildDetailsComponent::OnDestroy() {
    StonefrayUser::GetLocalUser().OnGuildDataChanged.RemoveAll(this);
}

void LocalPlayerGuildDetailsComponent::Refresh(StonefrayUser& user) {
    // Without a guild the entry is left as it was, not cleared.
    if (auto* entry = GetComponent<GuildListEntry>(); entry && user.Guild())
        entry->Init(user.Guild());
}

void GuildSearch::Awake() {
    // The template may sit under the list root itself, and ShowResults instantiates every row from
    // it, so it is spared while the other children go.
    DestroyAllChildrenExcept(m_ListRoot.Get(), m_ListEntryTemplate ? &m_ListEntryTemplate->Owner() : nullptr);
}

void GuildSearch::OnEnable() {
    StonefrayUser& user = StonefrayUser::GetLocalUser();
    RefreshTexts();
    // At the end of the frame, so that a screen that is only being loaded, and is hidden at once, asks nothing.
    if (!user.InGuild() && !m_recommendedSearchDone)
        InvokeAtEndOfFrame(*this, 1, [this] {
            // Both conditions are tested again because they may have changed since the call was
            // queued: the player may have joined a guild, or an earlier queued call may have
            // searched already.
            if (m_recommendedSearchDone || StonefrayUser::GetLocalUser().InGuild())
                return;
            // Set before the reply, so the first look is made once in this component's life,
            // whatever the backend answers.
            m_recommendedSearchDone = true;
            Search({.policy = Constants::GuildInvite_Open, .min_members = 2, .max_members = 30}, Asker::Recommended);
        });
    user.OnGuildDataChanged.Add(this, &GuildSearch::RefreshCreateButton);
}

void GuildSearch::OnDisable() {
    StonefrayUser::GetLocalUser().OnGuildDataChanged.Remove(this, &GuildSearch::RefreshCreateButton);
}

void GuildSearch::UI_Search() {
    // The field's own text wins over what the update handler stored last.
    if (m_NameField)
        m_searchParams.nameOrId = m_NameField->Text();
    Search(m_searchParams, Asker::Player);
}

void GuildSearch::UI_NextMinScore() {
    // Capped at the top: from 50000 a further step gives 50500, which becomes 50000 again. Only
    // the texts change; the list waits for the next search.
    m_searchParams.min_score = std::min(m_searchParams.min_score + MinScoreStep, MaxMinScore);
    RefreshTexts();
}

void GuildSearch::UI_PrevMinScore() {
    // From 0 a step down gives -500, which becomes 0.
    m_searchParams.min_score = std::max(m_searchParams.min_score - MinScoreStep, 0);
    RefreshTexts();
}

void GuildSearch::UI_SelectLocation() {
    if (auto* popup = ScreenRegistry::Instance()->GetScreen<GuildLocationSelectPopup>())
        popup->Show(true, {this, [this](int location) {
                               // NoLocation stands for anywhere. It comes from the option of that
                               // name, and also when the popup is closed without a pick.
                               m_searchParams.location = location;
                               RefreshTexts();
                           }});
}

// Locks the button while a search is under way, so the player cannot start a second one. Each
// outcome unlocks it: ShowResults after a reply, searchAgain after a refusal.
void GuildSearch::Search(const Guild::GuildSearchParams& params, Asker asker) {
    if (m_SearchButton)
        m_SearchButton->SetInputEnabled(false);
    // A refusal must give the button back: it is the only way to search again.
    const auto searchAgain = [this] {
        if (m_SearchButton)
            m_SearchButton->SetInputEnabled(true);
    };
    Guild::Search(
        params,
        Callback<const std::vector<Guild::GuildSearchResult>&>(
            this, [this, asker](const std::vector<Guild::GuildSearchResult>& results) { ShowResults(results, asker); }),
        {this, searchAgain});
}

// Fills the list from one reply. An empty recommended look starts a second search with no filters
// and returns early, which leaves the button locked until that one is answered. The second search
// asks as Everyone, so an empty reply to it cannot start a third.
void GuildSearch::ShowResults(const std::vector<Guild::GuildSearchResult>& results, Asker asker) {
    // With no busy open guild to recommend, the first look lists every guild rather than none: a new guild of one
    // is still worth joining, and the player has set no filter that could be blamed.
    if (asker == Asker::Recommended && results.empty())
        return Search({}, Asker::Everyone);
    GameObject* templateObject = m_ListEntryTemplate ? &m_ListEntryTemplate->Owner() : nullptr;
    // Rows of the previous reply go first, so the list holds the latest reply alone.
    DestroyAllChildrenExcept(m_ListRoot.Get(), templateObject);
    if (templateObject)
        for (const Guild::GuildSearchResult& result : results) {
            GuildListEntry* entry = Instantiate(m_ListEntryTemplate.Get(), m_ListRoot.Get());
            // The copy is switched on explicitly, so the template itself can stay inactive in the
            // scene.
            entry->Owner().SetActive(true);
            entry->Init(result);
        }
    // At most one of the two notices shows: no results for Player shows m_EmptyText, no results
    // for Everyone shows m_NoGuildsText, and a single result hides both.
    ActivateSceneObject(m_EmptyText.Get(), results.empty() && asker == Asker::Player);
    ActivateSceneObject(m_NoGuildsText.Get(), results.empty() && asker != Asker::Player);
    if (m_SearchButton)
        m_SearchButton->SetInputEnabled(true);
}

// Writes all filters back to their widgets. The name field is overwritten too, so typed text must
// already have reached m_searchParams through UI_SearchFieldNameOrTagUpdated, or a tap on a score
// button would lose it.
void GuildSearch::RefreshTexts() {
    if (m_NameField)
        m_NameField->SetText(m_searchParams.nameOrId);
    SetRawText(m_MinScoreText.Get(), ToText(m_searchParams.min_score, "N0"));
    SetRawText(m_LocationText.Get(), GetTranslation(GuildData::GetLocationString(m_searchParams.location)));
    SetSprite(m_LocationFlag.Get(), GuildLocationSelectPopup::RegisteredFlagOf(m_searchParams.location));
    RefreshCreateButton(StonefrayUser::GetLocalUser());
}

// The create button and the player's own guild exclude each other, both following InGuild.
void GuildSearch::RefreshCreateButton(StonefrayUser& user) {
    ActivateSceneObject(m_CreateButton.Get(), !user.InGuild());
    ActivateSceneObject(m_OwnGuild.Get(), user.InGuild());
}

void LocationSelectListEntry::Init(GuildLocationSelectPopup& popup, int location) {
    m_popup = &popup;
    m_location = location;
    SetRawText(m_NameText.Get(), GetTranslation(GuildData::GetLocationString(location)));
    SetSprite(m_Flag.Get(), popup.FlagOf(location));
}

void LocationSelectListEntry::UI_OnClick() {
    if (m_popup)
        m_popup->SelectLocation(m_location);
}

// Builds the list afresh on each call. With three locations the entries are -1, 0, 1, 2 when
// anywhere is offered, and 0, 1, 2 when it is not.
void GuildLocationSelectPopup::Show(bool includeAnyOption, Callback<int> onComplete) {
    GameObject* templateObject = m_EntryTemplate ? &m_EntryTemplate->Owner() : nullptr;
    DestroyAllChildrenExcept(m_ListRoot.Get(), templateObject);
    if (templateObject)
        for (int location = includeAnyOption ? NoLocation : 0; location < NumLocations; ++location) {
            LocationSelectListEntry* entry = Instantiate(m_EntryTemplate.Get(), m_ListRoot.Get());
            entry->Owner().SetActive(true);
            entry->Init(*this, location);
        }
    // Stored before the screen opens, so that a pick or a close finds the new callback.
    m_onComplete = std::move(onComplete);
    if (m_Screen) {
        // Removed before it is added, so showing the popup twice leaves one listener and not two.
        m_Screen->OnClosed.Remove(this, &GuildLocationSelectPopup::OnScreenClosed);
        m_Screen->OnClosed.Add(this, &GuildLocationSelectPopup::OnScreenClosed);
        m_Screen->UI_Show();
    }
}

Sprite* GuildLocationSelectPopup::FlagOf(int location) const {
    if (location < 0)
        return AnyFlag.Get();
    // With two flags, location 1 gets the second and location 2 gets none. The signed size keeps
    // the comparison with an int sound.
    return location < std::ssize(Flags) ? Flags[location].Get() : nullptr;
}

Sprite* GuildLocationSelectPopup::RegisteredFlagOf(int location) {
    const auto* popup = ScreenRegistry::Instance()->GetScreen<GuildLocationSelectPopup>();
    return popup ? popup->FlagOf(location) : nullptr;
}

// Stops listening before it closes the screen; otherwise the close would also run OnScreenClosed,
// which reports NoLocation after the real choice.
void GuildLocationSelectPopup::SelectLocation(int location) {
    if (m_Screen)
        m_Screen->OnClosed.Remove(this, &GuildLocationSelectPopup::OnScreenClosed);
    // The callback is moved out before it runs, so one Show is answered once.
    std::exchange(m_onComplete, {})(location);
    if (m_Screen)
        m_Screen->UI_Close();
}

// Runs when the screen closes without a pick, since SelectLocation takes this listener off first.
void GuildLocationSelectPopup::OnScreenClosed() {
    if (m_Screen)
        m_Screen->OnClosed.Remove(this, &GuildLocationSelectPopup::OnScreenClosed);
    std::exchange(m_onComplete, {})(NoLocation);
}

} // namespace Stonefray
