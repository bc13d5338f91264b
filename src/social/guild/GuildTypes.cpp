/*
 * Names the guild and social components to the engine's type registry, all from one function.
 */
#include "engine/core/Types.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "frontend/HubTypes.h"
#include "frontend/profile/ProfileEditors.h"
#include "social/guild/EditGuildPopup.h"
#include "social/guild/GuildBadge.h"
#include "social/guild/GuildBadgePopup.h"
#include "social/guild/GuildInfoPopup.h"
#include "social/guild/GuildLabels.h"
#include "social/guild/GuildSearch.h"
#include "social/guild/SocialScreen.h"
#include "ui/screens/MenuScreen.h"
#include "ui/widgets/BasicButton.h"
#include "ui/widgets/ItemComponent.h"

namespace Stonefray {

// The template needs each class spelled out, so a new component is registered only once it is
// added to a list here. The calls follow the features: badges, the badge popup, the social screen,
// the search with its location popup, the guild details with invitations, and last the editor with
// the match label.
void RegisterGuildTypes() {
    RegisterTypes<GuildBadgeConfig, GuildBadgeDataComponent, GuildBadgeComponent, GuildNameComponent,
                  LocalUserGuildBadge>();
    RegisterTypes<BadgeColourButton, BadgeColourSelector, BadgeImageButton, BadgeImageSelector, GuildBadgePopup>();
    RegisterTypes<SocialScreenTabController, SocialScreenNotificationSetter, SocialListSeperatorItem>();
    RegisterTypes<GuildListEntry, LocalPlayerGuildDetailsComponent, GuildSearch, LocationSelectListEntry,
                  GuildLocationSelectPopup>();
    RegisterTypes<GuildManagementComponent, GuildMemberDetails, GuildInfoPopup, ShowLocalPlayerGuildInfoPopup,
                  RequestGuildInvitePopup>();
    RegisterTypes<EditGuildPopup, ShowCreateOrEditGuildPopup, PlayerGuildLabel>();
}

} // namespace Stonefray
