/*
 * Ties its object's active state to the local user's developer flag, once on Awake and again on
 * each details change, subscribing before it may switch itself off.
 */
#include "devtools/debugmenu/DebugEnabler.h"

#include "data/profile/StonefrayUser.h"
#include "engine/core/GameObject.h"

namespace Stonefray {

void DebugEnabler::Awake() {
    StonefrayUser& user = StonefrayUser::GetLocalUser();
    user.OnDetailsChanged.Add(this, &DebugEnabler::OnDetailsChanged);
    if (!user.IsDeveloper)
        Owner().SetActive(false);
}

void DebugEnabler::OnDetailsChanged(StonefrayUser& user) {
    if (Owner().ActiveSelf() != user.IsDeveloper)
        Owner().SetActive(user.IsDeveloper);
}

} // namespace Stonefray
