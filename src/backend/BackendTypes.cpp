/*
 * Registers the backend's components with the engine's type system in a single call, grouped into
 * core, startup, popups, remote config widgets and sign-in.
 */
#include "backend/BackendTypes.h"

#include "backend/auth/GooglePlayButton.h"
#include "backend/auth/PlatformAuthProvider.h"
#include "backend/core/GameSparksManager.h"
#include "backend/core/GameSparksMessageCentre.h"
#include "backend/startup/DeviceIdPopup.h"
#include "backend/startup/Emberkeep.h"
#include "backend/startup/FileUploader.h"
#include "backend/startup/GDPRPopup.h"
#include "backend/startup/LoginManager.h"
#include "backend/startup/MaintenanceModeWatcher.h"
#include "backend/startup/RemoteConfigManager.h"
#include "backend/startup/RemoteConfigWidgets.h"
#include "backend/startup/UpdateAvailablePopup.h"
#include "backend/startup/VersionStringComponent.h"
#include "engine/core/Types.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Label.h"
#include "platform/backend/BackendSdk.h"
#include "ui/screens/MenuScreen.h"
#include "ui/widgets/BasicButton.h"

namespace Stonefray {

// A type added to one of these lists needs its header included above, because a template argument
// has to be declared here.
void RegisterBackendTypes() {
    RegisterTypes<BackendEnvironment, GameSparksManager, GameSparksMessageCentre>();
    RegisterTypes<Emberkeep, LoginManager, RemoteConfigManager, MaintenanceModeWatcher, FileUploader>();
    RegisterTypes<UpdateAvailablePopup, AccountSuspendedPopup, DeviceIdPopup, GDPRPopup, VersionStringComponent>();
    RegisterTypes<EnableWithRemoteConfig, FormatWithRemoteConfigValue>();
    // Both sign-in providers are registered without regard to the platform. PlatformAuthGameCenter
    // decides in its Awake whether its object stays, by asking the games service whether it signs
    // identities.
    RegisterTypes<PlatformAuthPlayGames, PlatformAuthGameCenter, GooglePlayButton>();
}

} // namespace Stonefray
