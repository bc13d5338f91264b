/*
 * Names the mine's component classes in one place, from the displays and shop to the camera, map,
 * avatar and props, and passes them to the engine's type registration in themed groups.
 */
#include "mining/MiningTypes.h"

#include "audio/SoundCue.h"
#include "engine/animation/Animator.h"
#include "engine/core/Types.h"
#include "engine/render/Camera.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/models/Model.h"
#include "engine/render/models/ModelRenderer.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "mining/DiggingPick.h"
#include "mining/MineCamera.h"
#include "mining/MineGuides.h"
#include "mining/MineHud.h"
#include "mining/MineOutlines.h"
#include "mining/MineProps.h"
#include "mining/MineScreens.h"
#include "mining/MiningAvatar.h"
#include "mining/MiningInputController.h"
#include "mining/MiningMap.h"
#include "mining/MiningMapView.h"
#include "ui/screens/MenuScreen.h"
#include "ui/widgets/BasicButton.h"
#include "ui/widgets/ItemComponent.h"
#include "ui/widgets/ProgressBars.h"

namespace Stonefray {

// The list holds components only. MiningMapView::CellTemplate is a plain record with its own
// description, and PathingMapView is an ordinary class that the view keeps as a member, so neither
// has an entry.
void RegisterMiningTypes() {
    RegisterTypes<MineFloorText, MiningStaminaDisplay, MiningFullStaminaTimeDisplay, MiningResetTimeDisplay,
                  MiningCurrentCoordinateDisplay>();
    RegisterTypes<MineShop, MineNextLevelPopup, MineTransition>();
    RegisterTypes<TapDragCamera, PinchZoom, MineSurface, MiningInputController, MinerFinder, LadderPointer>();
    RegisterTypes<MinePropDefinition, MinePropDefinitionSet, PropSpawner>();
    // The chunk, cell and indicator are pooled objects with descriptions of their own, so each is
    // listed beside the view.
    RegisterTypes<MiningMap, MineLadder, MiningMapView, MiningMapChunk, MiningMapCell, MiningRewardIndicator>();
    RegisterTypes<MiningAvatar, DiggingPick, MiningEdges, ShroudedCell>();
}

} // namespace Stonefray
