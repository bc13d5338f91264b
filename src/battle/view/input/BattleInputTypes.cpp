/*
 * Registers the component types of battle input with the engine in one function. The includes are
 * here because the template arguments should be complete types, while the header declares just the
 * function and so spares its callers all of them.
 */
#include "battle/view/input/BattleInputTypes.h"

#include "audio/SoundCue.h"
#include "battle/view/input/BlockButton.h"
#include "battle/view/input/BlockCardScene.h"
#include "battle/view/input/BlockFormation.h"
#include "battle/view/input/BlockPlaceIndictor.h"
#include "battle/view/input/BlockVisual.h"
#include "battle/view/input/CardTransitionLine.h"
#include "battle/view/input/CostTextStyler.h"
#include "battle/view/input/Dock.h"
#include "battle/view/input/GameInputManager.h"
#include "battle/view/input/GameInputPlane.h"
#include "battle/view/input/GenericIndicatorBehaviour.h"
#include "battle/view/input/ManaBarController.h"
#include "battle/view/input/NextCardAnimator.h"
#include "battle/view/input/ShortfallLabels.h"
#include "battle/view/input/ShowOverWall.h"
#include "battle/view/input/UIHurtFlash.h"
#include "battle/view/input/UnitButton.h"
#include "battle/view/input/UnitDeployMarker.h"
#include "battle/view/input/UnitPlaceIndictor.h"
#include "engine/core/Types.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/widgets/CardBorderSetter.h"
#include "ui/widgets/ProgressBars.h"

namespace Stonefray {

// BaseDeployButton is absent because it has pure virtual methods and cannot be created; its
// described fields reach UnitButton and BlockButton through the parent named in DESCRIBE. A new
// concrete component of this folder needs its include above and a place in one of these lists,
// whose division into several calls merely keeps related types together.
void RegisterBattleInputTypes() {
    RegisterTypes<GameInputManager, GameInputPlane, UnitDeployMarker, UnitPlaceIndictor, BlockPlaceIndictor>();
    RegisterTypes<BlockVisual, BlockFormation, BlockFormationPositioner, BlockCardScene, UIFormationLayout,
                  FormationManaBrick>();
    RegisterTypes<Dock, UnitButton, BlockButton, NextCardAnimator, CardTransitionLine, DeselectAllCards>();
    RegisterTypes<ManaBarController, PlayerManaBoostDisplay, CostIndicator, BlockTimeToCastIndicator, CostTextStyler>();
    RegisterTypes<GenericIndicatorBehaviour, SpendManaIndicatorBehaviour, UIHurtFlash, ShowOverWall>();
}

} // namespace Stonefray
