#include "frontend/profile/ArenaViews.h"

#include "data/ArenaUtils.h"
#include "data/GlobalConfig.h"
#include "data/profile/StonefrayUser.h"
#include "engine/core/Resources.h"
#include "engine/ui/Label.h"
#include "foundation/SceneObjects.h"
#include "frontend/cards/CardInfoPopup.h"
#include "frontend/cards/CardVisuals.h"
#include "ui/widgets/Widgets.h"

namespace Stonefray {
namespace {

int FurthestOwnedArena(const StonefrayUser& user) {
    const ArenaRow* furthest = nullptr;
    for (const auto& [id, arena] : GlobalConfig::Instance()->ArenaTable.Table())
        if (!arena.is_hidden && user.GetInventoryItemCount(id) > 0 && (!furthest || arena.sort > furthest->sort))
            furthest = &arena;
    return furthest ? furthest->Id() : IArenaDetails::TutorialArenaId;
}

} // namespace

void HomeArena::OnEnable() {
    StonefrayUser::GetLocalUser().OnInventoryChanged.Add(this, [this](StonefrayUser&) { Refresh(); });
    Refresh();
}

void HomeArena::OnDisable() {
    StonefrayUser::GetLocalUser().OnInventoryChanged.RemoveAll(this);
}

void HomeArena::Refresh() {
    const int arenaId = FurthestOwnedArena(StonefrayUser::GetLocalUser());
    if (std::exchange(m_ArenaId, arenaId) == arenaId)
        return;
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

} // namespace Stonefray
