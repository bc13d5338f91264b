/*
 * Registers the input widgets in one call. Draggable has pure virtual methods and cannot be
 * created itself, so its final class is listed instead.
 */
#include "ui/widgets/input/InputWidgetTypes.h"

#include "engine/core/Types.h"
#include "engine/ui/Label.h"
#include "ui/widgets/input/BackKey.h"
#include "ui/widgets/input/DragAndDrop.h"
#include "ui/widgets/input/TextInputButton.h"

namespace Stonefray {

void RegisterInputWidgetTypes() {
    RegisterTypes<BackKey, DragAndDropParent, DragAndDropItemTarget, DragAndDropableItem, TextInputButton,
                  ShowCharacterCount>();
}

} // namespace Stonefray
