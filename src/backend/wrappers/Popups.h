#pragma once

#include "backend/core/Replies.h"
#include "engine/core/Component.h"

namespace Stonefray {

struct ForcedPopupMetadata;

/// The content of a popup that the backend places.
class IForcedPopupComponent : public Component {
public:
    virtual void Configure(const ForcedPopupMetadata& popup) = 0;

    DESCRIBE(IForcedPopupComponent, Component);
};

} // namespace Stonefray

namespace Stonefray::BackendWrapper::Popups {

/// Screens call the profile's functions of the same names, which send these.
void SetShown(const std::string& popupId);
void SetDismissed(const std::string& popupId);

void HandlePopupsUpdated(const Json& section, PlayerUpdate& update);

} // namespace Stonefray::BackendWrapper::Popups
