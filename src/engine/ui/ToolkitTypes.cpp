/*
 * Makes the toolkit's component types known to the engine and hooks its work into the frame: input
 * is dispatched before the update, and layout is flushed at the layout step.
 */
#include "engine/ui/ToolkitTypes.h"

#include "engine/core/Engine.h"
#include "engine/core/Lint.h"
#include "engine/core/Types.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Localise.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"

namespace Stonefray {
namespace {

void DispatchInput() {
    // Comes before the dispatch, so that the handlers it calls find the canvases already fitted.
    Canvas::FitAll();
    // A frame with neither a touch nor a turn of the wheel does not ask for the current event
    // system at all.
    if (!Input::Touches().empty() || Input::Wheel() != Vector2(0))
        EventSystem::Current().Dispatch();
}

} // namespace

void RegisterToolkitTypes() {
    RegisterTypes<RectTransform, Canvas, CanvasGroup, Mask, Image, RawImage, Label, Localise>();
    RegisterTypes<LayoutElement, SizeFitter, HorizontalLayout, VerticalLayout, GridLayout>();
    RegisterTypes<EventSystem, Button, Toggle, ToggleGroup, ScrollBar, ScrollView, RecyclingList, InputField>();

    Engine::HookEveryThread([] {
        Lint::OnCheck.Add(&Label::ValidateTerms);
        Engine::OnBeforeUpdate.Add(&DispatchInput);
        Engine::OnLayout.Add(&Layout::Flush);
    });
}

} // namespace Stonefray
