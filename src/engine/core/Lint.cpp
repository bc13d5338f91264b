/*
 * Finds mistakes in content by loading it and listening to the log. Run subscribes first, then
 * loads texts, scenes and resources, raises OnCheck, and has the loaded objects validate
 * themselves. Logged errors and the mistakes that checks report end in one set. The searches of
 * source code by regular expression are not part of Run, but add to the same set.
 */
#include "engine/core/Lint.h"

#include "engine/core/Content.h"
#include "engine/core/ContentLoader.h"
#include "engine/core/Files.h"
#include "engine/core/Localisation.h"
#include "engine/core/Regex.h"
#include "engine/core/Resources.h"
#include "engine/core/Scenes.h"
#include "engine/core/TypeInfo.h"

namespace Stonefray {

thread_local Event<Lint&> Lint::OnCheck;

void Lint::Run() {
    Log::OnMessage.Add(this, &Lint::OnLogMessage);
    // From here on, for the checks that load more after this.
    ContentLoader::CheckEditorAttributes(true);

    // The result is dropped: the lookup is here to load the table of texts, which logs a term
    // given twice, now that the log is heard.
    Localisation::Find("");
    for (const std::string& path : Content::List(Scenes::Folder, ".yaml"))
        Resources::FindTree(Scenes::Folder, path);
    // A document with a "fragment" key is not loaded here as an object of its own.
    for (const std::string& path : Content::List(Resources::Folder, ".yaml"))
        if (!Content::FindDocument(Resources::Folder, path)->Find("fragment"))
            Resources::Find<Object>(path);
    // A check that throws is logged as an exception, which OnLogMessage records, and the run goes
    // on.
    Guarded([&] { OnCheck(*this); });

    // By index: a check may load more.
    const std::vector<Ref<Object>>& loaded = ContentLoader::LoadedObjects();
    for (size_t i = 0; i < loaded.size(); ++i)
        if (const Object* object = loaded[i]) {
            const auto& lineage = object->TypeDescription().lineage;
            m_PlacedTypes.insert(lineage.begin(), lineage.end());
            Guarded([&] { object->Validate(*this); });
        }

    Log::OnMessage.Remove(this, &Lint::OnLogMessage);
}

void Lint::Error(const Object& where, std::string_view message) {
    const ContentNode* source = where.ContentSource();
    const auto* component = dynamic_cast<const Component*>(&where);
    Error(fmt::format("{}: {}{}", source ? source->Location() : "?", message,
                      component ? fmt::format(" (on {})", component->Owner().Path()) : ""));
}

void Lint::Error(std::string message) {
    m_Errors.insert(std::move(message));
}

void Lint::RequireTerm(const Object& where, std::string_view term) {
    if (!term.empty() && !Localisation::Find(term))
        Error(where, fmt::format("unknown term '{}'", term));
}

namespace {

struct SourceFile {
    std::string name, code;

    int LineAt(size_t position) const {
        return 1 + static_cast<int>(std::count(code.begin(), code.begin() + position, '\n'));
    }
};

// Names begin with the folder's own name: under src/engine, a file is called engine/core/Lint.h. A
// file that cannot be read stays in the list with empty code.
std::vector<SourceFile> ReadSources(const std::filesystem::path& folder) {
    std::vector<SourceFile> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && (entry.path().extension() == ".h" || entry.path().extension() == ".cpp"))
            files.push_back({entry.path().lexically_relative(folder.parent_path()).generic_string(),
                             Files::Read(entry.path()).value_or("")});
    // Headers first, so that a handler is reported where its class declares it.
    std::ranges::sort(files, {},
                      [](const SourceFile& file) { return std::pair(!file.name.ends_with(".h"), file.name); });
    return files;
}

/// The name of the class or struct whose body was opened last before a position.
std::string EnclosingClass(const SourceFile& file, size_t position) {
    // The brace at the end rules out forward declarations. The text is cut at the position, so a
    // class that opens later cannot match.
    static const Regex classHead(R"(\b(?:class|struct)\s+(\w+)(?:\s+final)?\s*(?::[^;{()]*)?\{)");
    std::string name;
    for (const RegexMatch& head : classHead.Matches(std::string_view(file.code).substr(0, position)))
        name = head.Group(1);
    return name;
}

} // namespace

// Gathers the messages sent by a literal name from all the files before it looks for any
// declaration, since sender and handler may be in different files.
void Lint::RequireDescribedHandlers(const std::filesystem::path& sourceFolder) {
    const std::vector<SourceFile> files = ReadSources(sourceFolder);
    static const Regex send(R"re((?:BroadcastMessage|SendMessageUpwards|SendMessage)\("(\w+)")re");
    std::set<std::string> messages;
    for (const SourceFile& file : files)
        for (const RegexMatch& call : send.Matches(file.code))
            messages.insert(call.Group(1));

    std::set<std::pair<std::string, std::string>> reported;
    for (const std::string& message : messages) {
        const Regex declaration(fmt::format(R"(\b(?:void|bool|Routine)\s+(?:(\w+)::)?{}\s*\()", message));
        for (const SourceFile& file : files)
            for (const RegexMatch& found : declaration.Matches(file.code)) {
                std::string type = found.Group(1);
                // A definition such as void Door::OnOpen( names its class; a declaration inside a
                // class body does not, so the class is sought in the text before it.
                if (type.empty())
                    type = EnclosingClass(file, found.Position());
                const TypeInfo* described = TypeInfo::Find(type);
                // Types that are not registered are passed over. The pair is stored at the first
                // report, so a handler declared in a header and defined in a source file is
                // reported once.
                if (!described || described->FindHandler(message) || !reported.emplace(type, message).second)
                    continue;
                Error(fmt::format("{}:{}: {}::{} answers the message '{}', but DESCRIBE does not list it, so the "
                                  "message never reaches it",
                                  file.name, file.LineAt(found.Position()), type, message, message));
            }
    }
}

void Lint::RequireInSources(const std::filesystem::path& sourceFolder, std::string_view pattern,
                            const std::function<std::optional<std::string>(std::string_view name)>& mistakeOf) {
    // The pattern needs a group, whose text goes to mistakeOf; an answer is the message to report,
    // and none lets the name pass.
    const Regex named{std::string(pattern)};
    for (const SourceFile& file : ReadSources(sourceFolder))
        for (const RegexMatch& found : named.Matches(file.code))
            if (const std::optional<std::string> mistake = mistakeOf(found.Group(1)))
                Error(fmt::format("{}:{}: {}", file.name, file.LineAt(found.Position()), *mistake));
}

// The severities rise from Info to Exception, so assertions and exceptions count as errors too,
// and warnings do not.
void Lint::OnLogMessage(LogType type, const std::string& message) {
    if (type >= LogType::Error)
        Error(message);
}

} // namespace Stonefray
