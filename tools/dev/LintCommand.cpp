/*
 * Loads the content in a scratch engine, collects the mistakes in one Lint object, prints them and
 * turns their number into an exit code. When the game's content is checked without folders over
 * it, further checks compare it with the source code and a journey. Those look for components that
 * nothing uses and also list the frameworks that a phone build has to link.
 */
#include "dev/LintCommand.h"

#include "app/GameTypes.h"
#include "dev/KitGallery.h"
#include "devtools/JourneyLint.h"
#include "engine/core/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/FieldAttributes.h"
#include "engine/core/Files.h"
#include "engine/core/Lint.h"
#include "engine/core/Log.h"
#include "engine/core/TypeInfo.h"
#include "foundation/Utils.h"
#include "ui/screens/ScreenLint.h"

#include <fmt/ranges.h>

#include <map>

namespace Stonefray {
namespace {

namespace fs = std::filesystem;

/// The components that the source code adds to objects itself.
std::set<std::string, std::less<>> AddedByCode(const fs::path& sourceFolder) {
    std::set<std::string, std::less<>> names;
    for (const fs::directory_entry& file : fs::recursive_directory_iterator(sourceFolder)) {
        // A file that cannot be read counts as empty and adds no names.
        const std::string code = Files::Read(file).value_or("");
        for (const std::string_view call : {"AddComponent<", "GetOrCreate<", "BehaviourSingleton<"})
            for (size_t at = code.find(call); at != std::string::npos; at = code.find(call, at)) {
                // This is a plain text search, not a parse. From
                // "AddComponent<RemoteConfigManager>()" it steps past the call and takes the text
                // up to the next '>', giving RemoteConfigManager. Stepping forward also keeps the
                // next search from finding the same call again.
                at += call.size();
                names.insert(code.substr(at, code.find('>', at) - at));
            }
    }
    return names;
}

/// Code that the game cannot reach is not finished, unless content/unplaced.yaml says why it stays.
void CheckUnplaced(Lint& lint) {
    // Dereferenced unchecked: the document has to exist, even if it excuses nothing.
    const ContentNode& excused = *Content::FindDocument("", "unplaced");
    const auto addedByCode = AddedByCode(Content::DefaultRoot().parent_path() / "src");
    std::set<std::string_view> reached = lint.PlacedTypes();
    // A type that the code adds brings its whole lineage with it, so a base class counts as
    // reached through a derived one.
    for (const TypeInfo* type : TypeInfo::All())
        if (addedByCode.contains(type->Name()))
            reached.insert(type->lineage.begin(), type->lineage.end());

    for (const TypeInfo* type :
         Utils::GetTypesInheritedFrom<Component>(true).value_or(std::vector<const TypeInfo*>{})) {
        // A type without a create function is skipped, as no object could be given one.
        if (!type->create || reached.contains(type->Name()))
            continue;
        // An excused component is printed with its reason but does not count as a mistake.
        if (const ContentNode* reason = excused.Find(type->Name()))
            fmt::print("unplaced: {} ({})\n", type->Name(), reason->Text());
        else
            lint.Error(fmt::format("unplaced.yaml: no content places {} and no code adds it", type->Name()));
    }
    // The check in the other direction keeps the list of excuses current: an entry is a mistake
    // once its type is gone or has been reached after all.
    for (const ContentNode& entry : excused.Entries())
        if (!TypeInfo::Find(entry.Key()) || reached.contains(entry.Key()))
            lint.Error(fmt::format("{}: {} is not an unplaced component", entry.Location(), entry.Key()));
}

/// A desktop build links none of them; a phone's build must link each, for the plug-ins that the types stand for.
void ListPhoneFrameworks() {
    // Turns the types' lists round, so that each framework is printed once, in alphabetical order,
    // with the types that need it.
    std::map<std::string, std::vector<std::string_view>> needed;
    for (const TypeInfo* type : TypeInfo::All())
        if (type->requiredFrameworks)
            for (const std::string& framework : type->requiredFrameworks->RequiredFrameworks())
                needed[framework].push_back(type->Name());
    for (const auto& [framework, types] : needed)
        fmt::print("framework: {} ({})\n", framework, fmt::join(types, ", "));
}

} // namespace

int RunLint(const std::vector<fs::path>& extraContent) {
    const ScratchFolder dataFolder;
    RegisterGameTypes();
    // Done before the engine is made with the extra folders, so that the gallery's types are
    // already known when it starts.
    if (!extraContent.empty())
        RegisterKitGallery();
    const Engine engine({.dataFolder = dataFolder.Path(), .extraContent = extraContent, .seed = 1});
    // The mistakes are printed below, each once.
    Log::SetConsoleLevel(LogType::Exception);

    Lint lint;
    lint.Run();
    // Folders laid over the game can place components of their own, so what is placed would no
    // longer speak for the game alone.
    if (extraContent.empty()) {
        CheckUnplaced(lint);
        ListPhoneFrameworks();
        lint.RequireDescribedHandlers(Content::DefaultRoot().parent_path() / "src");
        ScreenLint::RequireScreensNamedInCode(lint, Content::DefaultRoot().parent_path() / "src");
        RequireEveryCardDealt(lint, Content::DefaultRoot().parent_path() / "tests/journeys/every-card.journey");
    }

    for (const std::string& error : lint.Errors())
        fmt::print("{}\n", error);
    fmt::print("{} mistakes in the content\n", lint.Errors().size());
    return lint.Errors().empty() ? 0 : 1;
}

} // namespace Stonefray
