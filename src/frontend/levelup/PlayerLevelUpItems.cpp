/*
 * Fills the level-up popup with a fresh set of entries each time it is enabled. Entries unlocked
 * at exactly the player's level come first, then the two blocks with their hit points, and last
 * the chests. Each is a copy of one template: the shared populating step sets the texts and icon,
 * and the caller then adjusts what differs.
 */
#include "frontend/levelup/PlayerLevelUpItems.h"

#include "backend/startup/RemoteConfigManager.h"
#include "data/GlobalConfig.h"
#include "data/UnlockableItemsConfig.h"
#include "data/cards/CardDetails.h"
#include "data/constants/Cards.h"
#include "data/profile/StonefrayUser.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/SceneObjects.h"
#include "ui/widgets/Widgets.h"

namespace Stonefray {
namespace {

/// The level that the remote configuration gives an entry; none for a name it does not know.
std::optional<int> UnlockLevel(const UnlockableItemDetails& details) {
    const auto key = EnumFromName<RemoteConfigManager::Value>(details.LevelRemoteConfigValue);
    if (!key)
        return std::nullopt;
    return RemoteConfigManager::GetIntValue(*key);
}

void Show(Label* label, bool shown) {
    if (label)
        label->Owner().SetActive(shown);
}

} // namespace

void PlayerLevelUpItem::Populate(const UnlockableItemDetails& details) {
    SetLocalisationTerm(m_TitleText, details.m_TitleTerm);
    SetLocalisationTerm(m_SummaryText, details.m_SummaryTerm);
    if (m_Icon) {
        m_Icon->Owner().SetActive(!details.m_IsChest);
        if (!details.m_IsChest)
            SetSprite(m_Icon, details.m_Icon.Get());
    }
    if (m_ChestIcon)
        m_ChestIcon->SetActive(details.m_IsChest);
    // Hidden by default, so a caller that wants the extra text must turn it on after populating.
    Show(m_ExtraText, false);
}

void AddPlayerLevelUpItems::OnEnable() {
    const int level = StonefrayUser::GetLocalUser().RawLevel();
    // Clearing comes before the checks, so entries of an earlier level never linger, even when
    // there is no configuration.
    DestroyAllChildren(&Owner());
    const UnlockableItemsConfig* config = GlobalConfig::Instance()->UnlockableItemsConfig();
    if (!config || !m_ItemTemplate)
        return;
    for (const UnlockableItemDetails& entry : config->m_PlayerLevelUnlockables) {
        // An entry without a known level compares as unequal to every number and is skipped too.
        if (UnlockLevel(entry) != level)
            continue;
        PlayerLevelUpItem* item = Instantiate(m_ItemTemplate.Get(), &Owner());
        item->Populate(entry);
        if (item->m_HitpointsRoot)
            item->m_HitpointsRoot->SetActive(false);
        SetLocalisationTerm(item->m_ExtraText, "TEXT_UNLOCKED");
        Show(item->m_ExtraText, true);
    }
    AddBlock(Constants::NormalBlockId, config->m_PlayerLevelUnlockableStandardBlock, level);
    AddBlock(Constants::ManaBlockId, config->m_PlayerLevelUnlockableManaBlock, level);

    PlayerLevelUpItem* chests = Instantiate(m_ItemTemplate.Get(), &Owner());
    chests->Populate(config->m_PlayerLevelUnlockableChests);
    // Replaces the summary that populating has just set, so the order of the two calls matters.
    SetLocalisationTerm(chests->m_SummaryText, "LABEL_CARD_LEVEL", std::to_string(level));
    if (chests->m_HitpointsRoot)
        chests->m_HitpointsRoot->SetActive(false);
    SetLocalisationTerm(chests->m_ExtraText, "TEXT_LEVEL_UP_INCREASED");
    Show(chests->m_ExtraText, true);
}

std::pair<int, int> AddPlayerLevelUpItems::BlockHitpoints(int cardId, int level) {
    const CardDetails* card = GlobalConfig::Instance()->GetCardDetails(cardId);
    if (!card)
        return {0, 0};
    // Card levels count from 1, so the first has nothing before it.
    const int at = std::max(level, 1);
    // At level 5 the gain is the value at 5 less that at 4. At level 1 both lookups use level 1,
    // so the gain is 0; a level of 0 is treated as 1.
    const Fixed64 hp = card->GetStatAtLevel("hit_points", at);
    const Fixed64 previous = card->GetStatAtLevel("hit_points", std::max(at - 1, 1));
    return {hp.ToInt(), (hp - previous).ToInt()};
}

void AddPlayerLevelUpItems::AddBlock(int cardId, const UnlockableItemDetails& details, int level) {
    PlayerLevelUpItem* item = Instantiate(m_ItemTemplate.Get(), &Owner());
    item->Populate(details);
    SetLocalisationTerm(item->m_SummaryText, "LABEL_CARD_LEVEL", std::to_string(level));
    Show(item->m_ExtraText, false);
    const auto [hp, gained] = BlockHitpoints(cardId, level);
    // Without a gain the label is hidden, so the player never sees "+0".
    Show(item->m_ExtraHitpointsText, gained > 0);
    SetRawText(item->m_ExtraHitpointsText, Format("+{0:N0}", gained));
    SetRawText(item->m_HitpointsText, Format("{0:N0}", hp));
}

} // namespace Stonefray
