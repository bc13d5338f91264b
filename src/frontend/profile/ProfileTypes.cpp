/*
 * Hands the profile screens' component and data source types to the engine's type registration, in
 * groups by area: cosmetics, arenas, the arena track, the experience bar, the profile editors and
 * the notification icons. The same function also hooks a listener to the match code's arena event,
 * so an arena id announced by MatchInstance ends up in CurrentArenaId of the local player's
 * profile data source.
 */
#include "audio/SoundCue.h"
#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Types.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "frontend/HubTypes.h"
#include "frontend/cards/CardVisuals.h"
#include "frontend/chests/ChestSlots.h"
#include "frontend/profile/ArenaViews.h"
#include "frontend/profile/CosmeticViews.h"
#include "frontend/profile/FeatureGates.h"
#include "frontend/profile/LocalPlayerProfileDataSource.h"
#include "frontend/profile/NotificationIcons.h"
#include "frontend/profile/PlayerExpBar.h"
#include "frontend/profile/PlayerXPDataSource.h"
#include "frontend/profile/ProfileEditors.h"
#include "frontend/profile/ProgressionBar.h"
#include "net/MatchInstance.h"
#include "ui/binding/DataSourceTypes.h"
#include "ui/widgets/BasicButton.h"
#include "ui/widgets/ItemComponent.h"
#include "ui/widgets/ProgressBars.h"

namespace Stonefray {
namespace {

// Captures nothing and finds the data source through Instance() at the moment of the call, so it
// can be added to the event by its address.
void PublishArena(int arenaId) {
    LocalPlayerProfileDataSource::Instance().CurrentArenaId.SetValue(arenaId);
}

} // namespace

void RegisterProfileTypes() {
    RegisterTypes<AvatarImage, TitleComponent, BannerComponent, BannerDataComponent, ArenaDecalComponent,
                  ArenaDecalDataComponent, ItemColourPickerButton, ItemColourPickerButtonGroup, EquipCosmeticItem,
                  AvatarModelController, AvatarTurntableInput, AvatarAssetLinks>();
    RegisterTypes<HomeArena, ArenaInfoPopup, NewArenaPopup, PlayerArenaXPText, ArenaUnlockedCards, ArenaImage,
                  ArenaTitle, ArenaDetailsSetter, NextArenaUnlockText, FrontEndBackgroundCameraController>();
    RegisterTypes<ProgressionBar, ProgressionBarIncrementalMarkerSet, ProgressionBarMarker, ProgressionBarMarkerSet>();
    RegisterTypes<PlayerExpBar, PlayerExpBarView, ExplicitExpBarView, ExpBarText, PlayerLevelIcon, PlayerLevelText>();
    RegisterTypes<NameValidator, UserDetailsPopup, AvatarSelectButton, AvatarSelectionContainer, DisplayNameText,
                  EditBannerPopup, EditArenaDecalPopup>();
    RegisterTypes<NotificationIcon, NotificationIconShop, NotificationIconProfile, NotificationIconCards,
                  NotificationIconChests, NotificationIconForge, NotificationIconMine, NotificationIconQuests,
                  NotificationIconSupport, BuildingUnlock, ButtonUnlock, EnableByPlayerLevel>();
    // Data sources go through their own call. ItemColourValues is not listed: it is only the
    // element type of the editors' colour arrays, not a DataSource of its own.
    RegisterDataSources<LocalPlayerProfileDataSource, PlayerXPDataSource, ArenaInfoDataSource, EditBannerDataSource,
                        EditArenaDecalDataSource>();
    // The subscription sits inside the hook, so it is made when the engine runs the lambda and not
    // directly by this function.
    Engine::HookEveryThread([] { MatchInstance::OnArenaChosen.Add(&PublishArena); });
}

} // namespace Stonefray
