/*
 * Announces a popup to its listeners, then shows it as a desktop message box and runs the callback
 * of the pressed button, or onDismissed if none was pressed.
 */
#include "platform/NativePopup.h"

#include "engine/core/Log.h"
#include "engine/render/Desktop.h"

namespace Stonefray {

void NativePopup::Show() const {
    OnShow(*this);
    if (!Desktop::IsPresent()) {
        Log::Error("{} {}", title, message);
        return;
    }
    std::vector<std::string> labels;
    for (const Button& button : buttons)
        labels.push_back(button.label);
    // Labels and buttons share one order, so the index fits both.
    const std::optional<size_t> pressed = Desktop::ShowMessageBox(title, message, labels);
    (pressed ? buttons[*pressed].onPressed : onDismissed)();
}

} // namespace Stonefray
