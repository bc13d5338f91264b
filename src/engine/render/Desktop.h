#pragma once

#include <optional>
#include <string>
#include <vector>

/// What the desktop does for the game outside its window. Headless and offscreen runs have no desktop.
namespace Stonefray::Desktop {

bool IsPresent();
/// Waits for the player, and gives the index of the button that they pressed; none if they closed the box.
std::optional<size_t> ShowMessageBox(const std::string& title, const std::string& message,
                                     const std::vector<std::string>& buttons);
void KeepScreenAwake(bool awake);
/// For an error that ends the game before or instead of its window, so that a player who started it from a desktop
/// learns why. Works before the display is opened; does nothing in a headless or offscreen run.
void ShowFatalError(const std::string& message);

} // namespace Stonefray::Desktop
