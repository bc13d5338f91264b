#include "platform/NativePopup.h"

#include "engine/core/Log.h"

namespace Stonefray {

void NativePopup::Show() const {
    if (OnShow.HasSubscribers())
        OnShow(*this);
    else
        Log::Error("{} {}", title, message);
}

} // namespace Stonefray
