#include "frontend/HubTypes.h"

#include "audio/SoundCueTrigger.h"
#include "engine/animation/Animator.h"
#include "engine/animation/TweenAnimation.h"
#include "engine/core/Types.h"
#include "engine/render/Sprite.h"
#include "engine/render/models/ModelRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"
#include "frontend/cards/CardBorderSetter.h"
#include "frontend/cards/CardInfoPopup.h"
#include "frontend/cards/CardInfoWidgets.h"
#include "frontend/cards/CardPopups.h"
#include "frontend/cards/CardSelectScreenManager.h"
#include "frontend/cards/CardSkinPopup.h"
#include "frontend/cards/CardStats.h"
#include "frontend/cards/CardVisuals.h"
#include "frontend/cards/DeckScreenDataSource.h"
#include "frontend/cards/DeckSlots.h"
#include "frontend/chests/ChestInfo.h"
#include "frontend/chests/ChestOpening.h"
#include "frontend/chests/ChestSlots.h"
#include "frontend/chests/RewardChest.h"
#include "frontend/hub/BattleScreen.h"
#include "frontend/hub/ForcedPopups.h"
#include "frontend/hub/MatchTexts.h"
#include "frontend/levelup/PlayerLevelUpItems.h"
#include "frontend/profile/ArenaViews.h"
#include "frontend/profile/CosmeticViews.h"
#include "frontend/profile/ItemComponent.h"
#include "frontend/profile/LocalPlayerProfileDataSource.h"
#include "frontend/profile/PlayerExpBar.h"
#include "frontend/profile/PlayerXPDataSource.h"
#include "frontend/results/ResultsPanels.h"
#include "frontend/rewards/RewardSequencer.h"
#include "frontend/settings/SettingsPopup.h"
#include "frontend/shop/NotEnoughCurrencyPopup.h"
#include "frontend/shop/PurchaseManager.h"
#include "net/MatchInstance.h"
#include "ui/binding/DataSourceTypes.h"
#include "ui/screens/MenuScreen.h"
#include "ui/scroll/Carousel.h"
#include "ui/widgets/BasicButton.h"
#include "ui/widgets/ProgressBars.h"
#include "ui/widgets/effects/AttentionAnimations.h"

namespace Stonefray {
namespace {

void RegisterCardTypes() {
    RegisterTypes<CardSelectScreenManager, DeckSlotDropTarget, CardSlot, CardFlyout>();
    RegisterTypes<CardVisuals, CardGemColourSetter, CardTabNotificationSetter, EnableByCardDetails>();
    RegisterTypes<CardInfoPopup, CardInfoShowInfoPopup, RefreshCardInfoPopupData, NotEnoughCurrencyPopup>();
    RegisterTypes<CardInfoStats, SimpleCardStatComponent, ProgresBarStatComponent, MinionCardStatComponent,
                  CardStatComponent>();
    RegisterTypes<CardUnlockedPopup, CardUpgradedPopup, CardUpgradedAnimation, CardUpgradeFailedPopup, CardSkinPopup,
                  CardSkinSelector, SkinPreview>();
    RegisterTypes<CardInfoDesaturateIfUnowned, CardInfoDescription, CardInfoEnableIfCanUpgrade, CardInfoEnableIfOwned,
                  CardInfoIcon, CardInfoLevel, CardInfoManaBar, CardInfoManaCostText, CardInfoName, CardInfoRarityIcon,
                  CardInfoRarityText, CardInfoShowManaCost, CardInfoShowMaxLevel, CardInfoUpgradeCost,
                  CardInfoUpgradeCostCardsBar, CardInfoUpgradeCostCardsText, CardInfoUpgradeCostCurrencyText>();
    RegisterDataSources<DeckScreenDataSource, DeckScreenDragCardDataSource, CardInfoPopupDataSource,
                        CardUpgradedDataSource>();
}

void RegisterChestTypes() {
    RegisterTypes<ChestSlot, ChestPopup, UIChestModel, ChestRewardPopup, OpenAllOwnedChestsPopup,
                  AdditionalChestRewardItem, RewardChestComponent, FreeGiftChestButton>();
    RegisterTypes<ChestUnlockState_OpenChest, ChestUnlockState_RewardCurrency, ChestUnlockState_RewardCard,
                  ChestUnlockState_RewardGem, ChestUnlockState_RewardAvatar, ChestUnlockState_Summary>();
    RegisterTypes<ChestDetailsButton, ChestDetailsContainer, ChestDetailsPopup, BrickChestInfoPopup, ChestIconComponent,
                  ShopChestInfoItem>();
    RegisterDataSources<ChestInfoDataSource, ChestUnlockDataSource, ChestUnlockCurrentCard>();
}

void RegisterShopTypes() {
    RegisterTypes<Purchasing::PurchaseManager, RefreshAvailableOffers, PurchasingUI>();
    RegisterDataSources<EconomyDataSource>();
}

void PublishArena(int arenaId) {
    LocalPlayerProfileDataSource::Instance().CurrentArenaId.SetValue(arenaId);
}

void RegisterProfileTypes() {
    RegisterTypes<ItemComponent, AvatarImage, TitleComponent, BannerComponent, BannerDataComponent, ArenaDecalComponent,
                  ArenaDecalDataComponent, ItemColourPickerButton, ItemColourPickerButtonGroup, EquipCosmeticItem,
                  AvatarModelController, AvatarTurntableInput, AvatarAssetLinks>();
    RegisterTypes<HomeArena, ArenaInfoPopup, NewArenaPopup, PlayerArenaXPText, ArenaUnlockedCards, ArenaImage,
                  ArenaTitle, ArenaDetailsSetter, NextArenaUnlockText, FrontEndBackgroundCameraController>();
    RegisterTypes<PlayerExpBar, PlayerExpBarView, ExplicitExpBarView, ExpBarText, PlayerLevelIcon, PlayerLevelText>();
    RegisterDataSources<LocalPlayerProfileDataSource, PlayerXPDataSource, ArenaInfoDataSource>();
    MatchInstance::OnArenaChosen.Add(&PublishArena);
}

} // namespace

void RegisterHubTypes() {
    RegisterCardTypes();
    RegisterProfileTypes();
    RegisterChestTypes();
    RegisterShopTypes();
    RegisterTypes<BattleScreen, BalanceDisplay, BattleButton, ServerIssuesIndicator, RandomTipComponent,
                  GameModeRulesText>();
    RegisterTypes<ForcedPopupList, ShowServerDrivenPopup, ForcedPopupPlacement, SettingsPopup,
                  NotificationPreferencesPopup>();
    RegisterTypes<PlayerRewardSequencer, TriggerRewardSequence, RewardItemComponent, RewardItemTarget,
                  CardExpRewardSpawner, VictoryPointAwardAnim>();
    RegisterTypes<AddPlayerLevelUpItems, PlayerLevelUpItem>();
    RegisterTypes<ResultsHighlightsPanel, ResultsHighlightsPanelItem, ResultsSummaryPanel, ResultsSummaryPanelItem,
                  ResultsRewardPanel, ResultsRewardChestItem, ResultsChestSlotsFull, ResultsXPTable,
                  ResultsPlayerXPSequence, ResultsUnlockedCards, ResultsXPBar>();
}

} // namespace Stonefray
