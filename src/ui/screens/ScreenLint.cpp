/*
 * Finds screens that nothing can show and ids that no screen has. Both checks start from the
 * registered screens: one compares the content templates with what those screens inherit from, the
 * other compares their ids with the literals in the source code.
 */
#include "ui/screens/ScreenLint.h"

#include "engine/core/Content.h"
#include "engine/core/ContentLoader.h"
#include "engine/core/Lint.h"
#include "engine/core/Resources.h"
#include "engine/core/Text.h"
#include "ui/screens/MenuScreen.h"
#include "ui/screens/ScreenRegistry.h"

namespace Stonefray::ScreenLint {
namespace {

/// Deeper than any real chain; it only stops one that loops, which the loader reports.
constexpr size_t MaxBases = 32;

/// The paths of the templates that a node inherits from, nearest first, in lower case as they match.
std::vector<std::string> BasesOf(const ContentNode& node) {
    std::vector<std::string> bases;
    const ContentNode* at = &node;
    while (bases.size() < MaxBases) {
        const ContentNode* inherits = at->Find("inherits");
        if (!inherits || !inherits->IsScalar())
            break;
        // Added before the lookup, so a base whose document is missing is still listed. A node
        // that inherits A, which inherits B, gives a and b; its own path is not included.
        bases.push_back(Text::ToLower(inherits->Text()));
        at = Content::FindDocument(Resources::Folder, inherits->Text());
        if (!at)
            break;
    }
    return bases;
}

// A template may have its MenuScreen from any base, so the whole chain is searched.
bool IsScreenTemplate(const ContentNode& document) {
    if (document.Find("MenuScreen"))
        return true;
    return std::ranges::any_of(BasesOf(document), [](const std::string& base) {
        const ContentNode* found = Content::FindDocument(Resources::Folder, base);
        return found && found->Find("MenuScreen");
    });
}

} // namespace

std::vector<const MenuScreen*> RegisteredScreens() {
    std::vector<const MenuScreen*> screens;
    for (const Object* object : ContentLoader::LoadedObjects())
        if (const auto* registry = dynamic_cast<const RegisterChildScreens*>(object))
            std::ranges::copy(registry->Screens(), std::back_inserter(screens));
    return screens;
}

void RequireScreensNamedInCode(Lint& lint, const std::filesystem::path& sourceFolder) {
    std::set<std::string> known;
    for (const MenuScreen* screen : RegisteredScreens())
        known.insert(screen->ScreenId());
    const auto mistakeOf = [&](std::string_view id) -> std::optional<std::string> {
        if (known.contains(std::string(id)))
            return std::nullopt;
        return fmt::format("there is no screen '{}' under a RegisterChildScreens", id);
    };
    // Matches calls whose first argument is a literal, as in ShowScreen("Shop"). An id passed in a
    // variable is not seen.
    lint.RequireInSources(
        sourceFolder,
        R"re(\b(?:ShowScreen|ShowScreenWithDelay|GetScreen|HideScreen|IsScreenShowing)(?:<[^>]*>)?\(\s*"([^"]+)")re",
        mistakeOf);
    // Matches constants by the end of their name, as in constexpr char ShopPopupId[] = "Shop",
    // where the id is Shop.
    lint.RequireInSources(
        sourceFolder,
        R"re(\bconstexpr\b[^;=\n]*\b\w*(?:ScreenId|PopupId|ScreenName|PopupName)\s*(?:\[\])?\s*=\s*"([^"]+)")re",
        mistakeOf);
}

void RequirePlacedTemplates(Lint& lint, const std::vector<const MenuScreen*>& registered) {
    std::set<std::string> used;
    for (const MenuScreen* screen : registered)
        if (const ContentNode* source = screen->Owner().ContentSource())
            std::ranges::move(BasesOf(*source), std::inserter(used, used.end()));

    const std::vector<std::string> paths = Content::List(Resources::Folder, ".yaml");
    // One step is enough here, as each template adds its own base: if C inherits B and B inherits
    // A, then B and A are used and only C can be reported.
    for (const std::string& path : paths)
        if (const ContentNode* base = Content::FindDocument(Resources::Folder, path)->Find("inherits"))
            if (base->IsScalar())
                used.insert(Text::ToLower(base->Text()));

    for (const std::string& path : paths) {
        const ContentNode& document = *Content::FindDocument(Resources::Folder, path);
        // One that takes parameters belongs to the kit, which screens are built from.
        if (used.contains(Text::ToLower(path)) || document.Find("params") || !IsScreenTemplate(document))
            continue;
        // A template without a MenuScreen of its own got this far through a base, so it must have
        // an inherits node to point to.
        const ContentNode* own = document.Find("MenuScreen");
        lint.Error(fmt::format("{}: the screen {} is under no RegisterChildScreens, so nothing can show it; place it "
                               "under the main frame's Screens",
                               (own ? own : document.Find("inherits"))->Location(), path));
    }
}

} // namespace Stonefray::ScreenLint
