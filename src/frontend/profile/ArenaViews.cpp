/*
 * Works out which arena the local player has reached and keeps the hub's island, its name, the
 * star count and the arena popup in step with it. HomeArena raises an arrival flag when that arena
 * changes after the first reading. NewArenaPopup waits for the flag, shows the popup and lowers
 * the flag afterwards, while ArenaInfoPopup reads it to decide whether the arena is presented as
 * new. The popup's texts travel through the shared ArenaInfoDataSource.
 */
#include "frontend/profile/ArenaViews.h"

#include "data/ArenaUtils.h"
#include "data/GlobalConfig.h"
#include "data/profile/StonefrayUser.h"
#include "data/tables/ArenaTable.h"
#include "engine/core/Resources.h"
#include "engine/core/Scenes.h"
#include "engine/ui/Label.h"
#include "foundation/SceneObjects.h"
#include "foundation/Translation.h"
#include "frontend/cards/CardInfoPopup.h"
#include "frontend/cards/CardVisuals.h"
#include "frontend/rewards/RewardSequencer.h"
#include "ui/screens/ScreenRegistry.h"
#include "ui/widgets/Widgets.h"

#include <algorithm>

namespace Stonefray {
namespace {

/// The arenas that a player climbs, lowest first.
std::vector<const ArenaRow*> Ladder() {
    // The pointers lead to the table's own rows, not to copies, so a ladder is built afresh for
    // each use and must not outlive the table's contents.
    std::vector<const ArenaRow*> ladder;
    for (const auto& [id, arena] : GlobalConfig::Instance()->ArenaTable().Table())
        if (!arena.is_hidden)
            ladder.push_back(&arena);
    // Arenas with an equal sort value keep the order in which the table gives them.
    std::ranges::stable_sort(ladder, {}, &ArenaRow::sort);
    return ladder;
}

const ArenaRow* Find(int arenaId) {
    return GlobalConfig::Instance()->ArenaTable().GetRow(arenaId);
}

} // namespace

// Walks the whole ladder and keeps the last arena that is both owned and covered by the displayed
// stars. With requirements of 100 and 250 on the two lowest arenas, a player who owns the lowest
// three and shows 180 stars gets the second: 180 covers 0 and 100 but not 250. If no arena
// qualifies, the tutorial arena is returned.
int HomeArena::ReachedArena(const StonefrayUser& user) {
    const ArenaRow* reached = nullptr;
    int starsToEnter = 0;
    for (const ArenaRow* arena : Ladder()) {
        if (user.GetInventoryItemCount(arena->Id()) > 0 && user.ArenaXPDisplay() >= starsToEnter)
            reached = arena;
        // An arena's price of entry is the requirement of the one below it, so this is carried
        // over even from an arena that the player does not own.
        starsToEnter = arena->complete_requirement;
    }
    return reached ? reached->Id() : IArenaDetails::TutorialArenaId;
}

void HomeArena::OnEnable() {
    StonefrayUser& user = StonefrayUser::GetLocalUser();
    // Ownership comes from the inventory and the star count from the displayed details, and either
    // may be the last to change, so both events are needed.
    user.OnInventoryChanged.Add(this, [this](StonefrayUser&) { Refresh(); });
    user.OnDetailsDisplayChanged.Add(this, [this](StonefrayUser&) { Refresh(); });
    Refresh();
}

void HomeArena::OnDisable() {
    StonefrayUser& user = StonefrayUser::GetLocalUser();
    user.OnInventoryChanged.RemoveAll(this);
    user.OnDetailsDisplayChanged.RemoveAll(this);
}

void HomeArena::Refresh() {
    const int arenaId = ReachedArena(StonefrayUser::GetLocalUser());
    const int previous = std::exchange(m_ArenaId, arenaId);
    // The events also fire when the arena stays the same. Leaving here spares the island a rebuild
    // and leaves the arrival flag alone.
    if (previous == arenaId)
        return;
    // The first arena of a session is where the player already was; only a later one is news.
    m_Arrived |= previous != 0;
    SetLocalisationTerm(m_NameText, Format("ITEM_{0}_NAME", arenaId));
    DestroyAllChildren(m_IslandRoot);
    Instantiate(Resources::Load<GameObject>(Format("Art/Islands/{0}", arenaId)), m_IslandRoot.Get());
}

void PlayerArenaXPText::OnEnable() {
    StonefrayUser::GetLocalUser().OnDetailsDisplayChanged.Add(this, [this](StonefrayUser&) { Refresh(); });
    Refresh();
}

void PlayerArenaXPText::OnDisable() {
    StonefrayUser::GetLocalUser().OnDetailsDisplayChanged.RemoveAll(this);
}

void PlayerArenaXPText::Refresh() {
    SetRawText(Text, std::to_string(StonefrayUser::GetLocalUser().ArenaXPDisplay()));
}

void IArenaDetails::OnEnable() {
    IsDeprecated(*this);
    OnArenaIdChanged();
    StonefrayUser::GetLocalUser().OnDetailsChanged.Add(this, [this](StonefrayUser&) { OnArenaIdChanged(); });
}

void IArenaDetails::OnDisable() {
    StonefrayUser::GetLocalUser().OnDetailsChanged.RemoveAll(this);
}

void ArenaUnlockedCards::OnArenaIdChanged() {
    // This runs on enabling and again whenever the user's details change, so without the clearing
    // the cards would pile up.
    DestroyAllChildren(ContainerRoot);
    for (const int cardId : ArenaUtils::GetCardUnlocksForArena(ArenaId())) {
        CardVisuals* card = Instantiate(CardTemplate, ContainerRoot.Get());
        card->Populate(cardId, CardVisuals::ShowAtLocalPlayersLevel);
        card->OnClicked.Add(&CardInfoPopup::Inspect);
    }
}

void ArenaDetailsSetter::Awake() {
    IsDeprecated(*this);
}

void ArenaInfoPopup::OnScreenShown() {
    // Shown by a tap: the arena of the hub, as news only if it is the one being announced.
    if (const HomeArena* home = Scenes::Find<HomeArena>())
        Fill(home->ArenaId(), home->HasArrival());
}

void ArenaInfoPopup::Fill(int arenaId, bool isNew) {
    ArenaInfoDataSource& info = ArenaInfoDataSource::Instance();
    const StonefrayUser& user = StonefrayUser::GetLocalUser();
    info.IsNew.SetValue(isNew);
    info.Name.SetValue(GetTranslation(Format("ITEM_{0}_NAME", arenaId)));
    const ArenaRow* arena = Find(arenaId);
    if (!arena)
        return;
    info.Stars.SetValue(GetFormattedTranslation("TEXT_ARENA_STARS", user.ArenaXPDisplay(), arena->win_arena_xp.min,
                                                arena->win_arena_xp.max, arena->lose_arena_xp.min,
                                                arena->lose_arena_xp.max));
    const std::vector<const ArenaRow*> ladder = Ladder();
    // The search compares addresses, so it relies on GetRow returning the very row that the
    // table's iteration yields. A hidden arena is not on the ladder and gets the same text as the
    // last one.
    const auto here = std::ranges::find(ladder, arena);
    if (here == ladder.end() || here + 1 == ladder.end()) {
        info.Next.SetValue(GetTranslation("TEXT_ARENA_LAST"));
        return;
    }
    info.Next.SetValue(GetFormattedTranslation("TEXT_ARENA_NEXT", arena->complete_requirement,
                                               GetTranslation(Format("ITEM_{0}_NAME", (*(here + 1))->Id()))));
}

bool NewArenaPopup::ShouldShow() {
    // The arrival flag stays set while the popup is up, so m_announcing is what stops a second
    // announcement of the same arena.
    if (m_announcing || !Home || !Home->HasArrival())
        return false;
    // The stars and coins of the match that brought the arena land first.
    return !PlayerRewardSequencer::HasInstance() || !PlayerRewardSequencer::Instance().Playing();
}

void NewArenaPopup::Show(Callback<> onComplete) {
    ScreenRegistry* registry = ScreenRegistry::Instance();
    if (!registry || !registry->GetScreen(Popup.id)) {
        // With no screen to show, the arrival is dropped and the caller is still told that this is
        // over. Otherwise ShouldShow would go on asking for the popup.
        Home->ClearArrival();
        onComplete();
        return;
    }
    m_announcing = true;
    registry->ShowScreen(Popup.id, {this, [this, onComplete = std::move(onComplete)] {
                                        m_announcing = false;
                                        // The flag is lowered only now because ArenaInfoPopup
                                        // reads it while the popup is being shown. Home is tested
                                        // again, as it may have gone in the meantime.
                                        if (Home)
                                            Home->ClearArrival();
                                        onComplete();
                                    }});
}

} // namespace Stonefray
