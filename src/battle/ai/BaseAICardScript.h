#pragma once

#include "engine/core/Asset.h"

namespace Stonefray {

/// How the computer opponent plays one card. The card's properties hold it.
class BaseAICardScript : public Asset {
    DESCRIBE(BaseAICardScript, Asset);
};

} // namespace Stonefray
