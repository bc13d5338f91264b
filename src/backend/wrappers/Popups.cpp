/*
 * Tells the backend which popups were shown or dismissed, and replaces the profile's popup list
 * from a reply.
 */
#include "backend/wrappers/Popups.h"

#include "backend/core/GameRequest.h"
#include "backend/core/PlayerUpdate.h"
#include "data/profile/StonefrayUser.h"

namespace Stonefray::BackendWrapper::Popups {

using namespace BackendData;

void SetShown(const std::string& popupId) {
    GameRequest("SetPopupShown", {{"PopupId", popupId}}).Check();
}

void SetDismissed(const std::string& popupId) {
    GameRequest("SetPopupDismissed", {{"PopupId", popupId}}).Check();
}

void HandlePopupsUpdated(const Json& section, PlayerUpdate& update) {
    std::vector<ForcedPopupMetadata> popups;
    // The id is the entry's key, so it is filled in after parsing. An entry that cannot be parsed
    // is left out and the others are kept.
    for (const auto& [id, entry] : section.items())
        if (auto popup = Parse<ForcedPopupMetadata>(entry, "Failed to parse popup metadata: ")) {
            popup->id = id;
            popups.push_back(std::move(*popup));
        }
    // The whole list is replaced, so an empty section clears it.
    update.User.SetPopups(std::move(popups));
}

} // namespace Stonefray::BackendWrapper::Popups
