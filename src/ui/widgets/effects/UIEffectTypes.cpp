/*
 * Registers the effect widgets' types in one call and ties the image scroll's clock to the loading
 * of scenes.
 */
#include "ui/widgets/effects/UIEffectTypes.h"

#include "engine/core/Engine.h"
#include "engine/core/Scenes.h"
#include "engine/core/Types.h"
#include "engine/render/Camera.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "ui/widgets/effects/AttentionAnimations.h"
#include "ui/widgets/effects/CanvasMeshRenderer.h"
#include "ui/widgets/effects/Desaturation.h"
#include "ui/widgets/effects/LayoutKeepers.h"
#include "ui/widgets/effects/SpriteReskin.h"
#include "ui/widgets/effects/TextureSelector.h"
#include "ui/widgets/effects/TransformKeepers.h"
#include "ui/widgets/effects/TweenManager.h"
#include "ui/widgets/effects/UIImageScroll.h"
#include "ui/widgets/effects/UIParticles.h"
#include "ui/widgets/effects/UIRoundedRectangle.h"

namespace Stonefray {

void RegisterUIEffectTypes() {
    RegisterTypes<UIDesaturate, UIImageDesaturate, UIParticles, UIParticlesImage, TweenManager>();
    RegisterTypes<UIRoundedRectangle, CanvasMeshRenderer, UI3DMesh, UIImageScroll>();
    // These are the components of LayoutKeepers.h, and the next list holds those of
    // TransformKeepers.h. A type newly added to either header must be added here too, as nothing
    // in the headers registers it.
    RegisterTypes<RectTransformFollower, DockToFill, ForceToTop, SetSiblingOrder, LayoutElementPreferredSize>();
    RegisterTypes<ForceVerticalCenter, GlobalPosition, GlobalRotation, UniformScale, UIComponentRotate, AutoScroll,
                  CameraTrackBounds>();
    RegisterTypes<RotationShakeAnim, ScalePunchChildren, SpriteAtlas, SpriteReskin, UITransitionEffect,
                  TextureSelector>();
    // The handler is static and is added here, not by a component, so the loading time is noted
    // even for a scene that holds no scrolling image.
    Engine::HookEveryThread([] { Scenes::OnLoaded.Add(&UIImageScroll::OnSceneLoaded); });
}

} // namespace Stonefray
