/*
 * Registers the classes of the interface kit in one pass: bindings first, then data sources,
 * screens, buttons, toggles, progress bars, enablers and event types. It also hooks a check of
 * screen names into Lint. The function keeps no state, and its content is the lists of template
 * arguments. Other code leans on these classes: the tutorial's wait steps hold references to
 * MenuScreen and AnimationEvent.
 */
#include "ui/UIFrameworkTypes.h"

#include "audio/SoundCue.h"
#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Lint.h"
#include "engine/core/Types.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/binding/DataBinding.h"
#include "ui/binding/DataBindingArray.h"
#include "ui/binding/DataSourceTypes.h"
#include "ui/binding/ItemsDataSource.h"
#include "ui/binding/PlayerProfileDataSource.h"
#include "ui/screens/LoadingScreen.h"
#include "ui/screens/MainFrameController.h"
#include "ui/screens/PanelSafeArea.h"
#include "ui/screens/SceneComposition.h"
#include "ui/screens/ScreenRegistry.h"
#include "ui/screens/Shelf.h"
#include "ui/screens/StandardPopups.h"
#include "ui/screens/ToastManager.h"
#include "ui/screens/UIInputController.h"
#include "ui/scroll/Swipie.h"
#include "ui/widgets/AnimCallback.h"
#include "ui/widgets/AnimatorBindings.h"
#include "ui/widgets/BasicButton.h"
#include "ui/widgets/ButtonCompanions.h"
#include "ui/widgets/CardBorderSetter.h"
#include "ui/widgets/Enablers.h"
#include "ui/widgets/FormattedTextValues.h"
#include "ui/widgets/ItemComponent.h"
#include "ui/widgets/NumberInterpolator.h"
#include "ui/widgets/ProgressBars.h"
#include "ui/widgets/SceneComponents.h"
#include "ui/widgets/ScriptEvents.h"
#include "ui/widgets/Toggles.h"

namespace Stonefray {

void RegisterUIFrameworkTypes() {
    // DataBindingArrayChild is more than a list entry: DataBinding::Validate looks for it to let
    // an object with a bound active flag start inactive.
    RegisterTypes<DataBinding, DataBindingArray, DataBindingArrayChild, DataBindingArrayEntry, DataBindingArrayScroll,
                  DataBindingScrollItem, AnimatorParameterBinding, AnimatorStateBinding>();
    // Sources go through RegisterDataSources, not RegisterTypes, so a new shared source that
    // belongs to the kit is added to this list.
    RegisterDataSources<MainFrameDataSource, ToastDataSource, OpponentPlayerProfileDataSource, AvatarsDataSource,
                        AvatarBordersDataSource, BannersDataSource, ArenaDecalsDataSource, ArenasDataSource,
                        EmotesDataSource, TitlesDataSource, HitEffectsDataSource>();

    RegisterTypes<MenuScreen, ScreenRegistry, RegisterChildScreens, ShowMenuScreen, ShowScreenByName,
                  MainFrameController, ShelfController, ShelfButton, LoadingScreen, ScenePreloader, SceneRoot,
                  MenuSubScene, SwitchToScene, ConfirmPopup, ConnectionErrorPopup, ErrorMessagePopupController,
                  ToastManager, PanelSafeArea, UIInputController>();
    // The lambda is handed over as a hook instead of being run in place, so ValidateAll is added
    // to Lint::OnCheck wherever the hook runs. It captures nothing and so depends on no local of
    // this function, which returns long before later checks.
    Engine::HookEveryThread([] { Lint::OnCheck.Add(&ScreenName::ValidateAll); });

    RegisterTypes<BasicButton, BasicButtonConfig, ButtonNotificationComponent, BasicButtonTriggers, ButtonAnimations,
                  ButtonHijacker, ButtonToggle, HoldToTrigger, EventOnClickOutside>();
    RegisterTypes<RadioButton, TabComponent, TabGroup, ToggleButtonGroupCycler, ToggleButtonImage, ToggleButtonText,
                  ToggleButtonSound, ToggleAnimation, ToggleObjectComponent>();
    // The fill, the bar and their animator and binding are separate classes, so a new part of the
    // progress bar needs its own entry.
    RegisterTypes<ProgressBarFill, ProgressBar, ProgressBarAnimator, ProgressBarFillBinding, ProgressBarNotchComponent,
                  ColourLibrary, ColourSetter, FormattedTextValues, NumberInterpolator>();
    RegisterTypes<EnableForPlatform, EnableIfChildrenEnabled, EnableIfOnline, DisableButtonIfUnderage,
                  ActivateSceneObject, MakeFirstPeer, OnEvent>();
    RegisterTypes<ItemComponent, CardBorderSetter, CardBorderSettingsAsset>();
    // AnimationEvent is the type whose OnFired the tutorial step WaitForAnimation listens to.
    RegisterTypes<AnimCallback, AnimationEvent, ScriptEventListener, ScriptEventPlayableAsset, ScriptEventTrack>();
}

} // namespace Stonefray
