#pragma once

#include "engine/core/Event.h"

#include <string>
#include <vector>

namespace Stonefray {

/// A dialog drawn by the system, for when the game's own screens cannot be trusted.
struct NativePopup {
    struct Button {
        std::string label;
        Callback<> onPressed;
    };

    std::string title;
    std::string message;
    std::vector<Button> buttons;
    Callback<> onDismissed;

    /// Lets a test see a popup and press its buttons.
    static inline thread_local Event<const NativePopup&> OnShow;

    /// Without a desktop, the popup goes to the log and stays unanswered, so a headless run never blocks.
    void Show() const;
};

} // namespace Stonefray
