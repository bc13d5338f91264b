#include "mining/MiningTypes.h"

#include "engine/animation/Animator.h"
#include "engine/core/Types.h"
#include "engine/render/Camera.h"
#include "engine/ui/Label.h"
#include "mining/MineCamera.h"
#include "mining/MineHud.h"
#include "mining/MineScreens.h"
#include "ui/screens/MenuScreen.h"
#include "ui/widgets/BasicButton.h"
#include "ui/widgets/ProgressBars.h"

namespace Stonefray {

void RegisterMiningTypes() {
    RegisterTypes<MineFloorText, MiningStaminaDisplay, MiningFullStaminaTimeDisplay, MiningResetTimeDisplay,
                  MiningCurrentCoordinateDisplay>();
    RegisterTypes<MineShop, MineNextLevelPopup, MineTransition>();
    RegisterTypes<TapDragCamera, PinchZoom>();
}

} // namespace Stonefray
