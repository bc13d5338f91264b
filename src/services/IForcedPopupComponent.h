#pragma once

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
