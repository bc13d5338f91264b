/*
 * Registers the guild chat's types in one call: the message cache, the controller and the rows,
 * with the base row listed ahead of the three rows that derive from it.
 */
#include "engine/core/Types.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "frontend/HubTypes.h"
#include "social/chat/ChatItems.h"
#include "social/chat/GuildChatController.h"
#include "social/chat/MessageCacher.h"
#include "social/friends/ViewProfileButton.h"
#include "ui/widgets/BasicButton.h"
#include "ui/widgets/ItemComponent.h"

namespace Stonefray {

void RegisterGuildChatTypes() {
    RegisterTypes<MessageCacher, GuildChatController, BaseChatItem, TextChatItem, GuildActivityChatItem,
                  GuildJoinRequestChatItem>();
}

} // namespace Stonefray
