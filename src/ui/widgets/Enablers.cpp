/*
 * Polls a condition every frame and switches objects on or off to match.
 */
#include "ui/widgets/Enablers.h"

#include "foundation/SceneObjects.h"
#include "platform/Device.h"

namespace Stonefray {

void EnableIfChildrenEnabled::Update() {
    ActivateSceneObject(TargetSceneObject, HasEnabledChildren());
}

bool EnableIfChildrenEnabled::HasEnabledChildren() const {
    // Tests each child's own active flag, which hiding the parent leaves alone, so the target can
    // be shown again.
    return TargetSceneObject && std::ranges::any_of(TargetSceneObject->Children(), &GameObject::ActiveSelf);
}

bool EnableIfOnline::IsOnline() {
    return Device::InternetReachability() != Device::Reachability::NotReachable;
}

void EnableIfOnline::Update() {
    ActivateSceneObjects(Objects, IsOnline());
}

} // namespace Stonefray
