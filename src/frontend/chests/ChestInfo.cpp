/*
 * Fills small chest widgets from a chest id or the chest table. ChestDetailsPopup sets its model
 * and container before it shows its screen, and BrickChestInfoPopup formats its labels each time
 * it is enabled.
 */
#include "frontend/chests/ChestInfo.h"

#include "data/ChestDetails.h"

#include "data/GlobalConfig.h"
#include "data/constants/Items.h"
#include "data/profile/StonefrayUser.h"
#include "engine/core/Format.h"
#include "engine/ui/Label.h"
#include "foundation/SceneObjects.h"
#include "foundation/StringUtils.h"
#include "ui/screens/MenuScreen.h"
#include "ui/screens/ScreenRegistry.h"
#include "ui/widgets/Widgets.h"

namespace Stonefray {

void ChestDetailsButton::SetChestId(int chestId) {
    m_chestId = chestId;
    Owner().SetActive(chestId != 0);
}

void ChestDetailsButton::UI_ShowPopup() {
    // The contents are asked for at the player's own level, as shop chests have no stored one
    // here.
    if (auto* popup = ScreenRegistry::Instance()->GetScreen<ChestPopup>())
        popup->ShowShopChest(m_chestId, StonefrayUser::GetLocalUser().RawLevel());
}

void ChestDetailsContainer::SetChestId(int chestId) {
    m_chestId = chestId;
    DestroyAllChildren(ContentRoot.Get());
}

void ChestDetailsPopup::Show(int chestId) {
    if (ChestModel)
        ChestModel->ChestId = chestId;
    if (ChestDetails)
        ChestDetails->SetChestId(chestId);
    if (Popup)
        Popup->UI_Show();
}

void BrickChestInfoPopup::Awake() {
    // The authored texts are kept before OnEnable overwrites them, since a label already filled in
    // no longer has its placeholder.
    if (CoinsText)
        m_baseCoinsText = CoinsText->Text();
    if (GemsText)
        m_baseGemsText = GemsText->Text();
}

void BrickChestInfoPopup::OnEnable() {
    // If the chest is not configured, the coin label keeps its present text.
    if (const std::optional<ChestDetails> chest = GlobalConfig::Instance()->GetChestDetails(Constants::RewardChestId)) {
        const ChestDetails::LeveledRange::Value coins =
            chest->CurrencyRewardRange(Constants::CoinId, StonefrayUser::GetLocalUser().RawLevel());
        SetRawText(CoinsText, Format(m_baseCoinsText, StringUtils::GetRangeFormat(coins.min, coins.max, "")));
    }
    SetRawText(GemsText, Format(m_baseGemsText, 0));
}

} // namespace Stonefray
