#include "engine/core/Lint.h"

#include "engine/core/Content.h"
#include "engine/core/Localisation.h"
#include "engine/core/Resources.h"
#include "engine/core/Scenes.h"

namespace Stonefray {

thread_local Event<Lint&> Lint::OnCheck;

void Lint::Run() {
    Log::OnMessage.Add(this, &Lint::OnLogMessage);

    Localisation::Find("");
    for (const std::string& path : Content::List(Scenes::Folder, ".yaml"))
        Resources::FindTree(Scenes::Folder, path);
    for (const std::string& path : Content::List(Resources::Folder, ".yaml"))
        if (!Content::FindDocument(Resources::Folder, path)->Find("fragment"))
            Resources::Find<Object>(path);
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

void Lint::OnLogMessage(LogType type, const std::string& message) {
    if (type >= LogType::Error)
        Error(message);
}

} // namespace Stonefray
