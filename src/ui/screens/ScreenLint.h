#pragma once

#include <filesystem>
#include <vector>

namespace Stonefray {

class Lint;
class MenuScreen;

/// A screen can be shown only once a RegisterChildScreens has registered it, so a screen that stands anywhere else
/// is dead content however well it is written.
namespace ScreenLint {

/// The screens of all loaded content that some RegisterChildScreens holds.
std::vector<const MenuScreen*> RegisteredScreens();
/// Reports each template of a screen that no registered screen is made from, directly or through its bases, that no
/// other template builds on, and that takes no parameters as the kit's do.
void RequirePlacedTemplates(Lint& lint, const std::vector<const MenuScreen*>& registered);
/// Reports each screen id that the code writes out and that no registered screen has: in a call that shows, finds or
/// hides a screen, or in a constant named as a screen's or popup's id or name.
void RequireScreensNamedInCode(Lint& lint, const std::filesystem::path& sourceFolder);

} // namespace ScreenLint
} // namespace Stonefray
