#include "tutorial/TutorialTypes.h"

#include "engine/core/Types.h"
#include "tutorial/TutorialManager.h"

namespace Stonefray {

void RegisterTutorialTypes() {
    RegisterTypes<TutorialManager>();
}

} // namespace Stonefray
