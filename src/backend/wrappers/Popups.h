#pragma once

#include "backend/core/Replies.h"

namespace Stonefray::BackendWrapper::Popups {

/// Screens call the profile's functions of the same names, which send these.
void SetShown(const std::string& popupId);
void SetDismissed(const std::string& popupId);

void HandlePopupsUpdated(const Json& section, PlayerUpdate& update);

} // namespace Stonefray::BackendWrapper::Popups
