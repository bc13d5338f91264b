#include "engine/core/Localisation.h"

#include "engine/core/Content.h"
#include "engine/core/EngineLocal.h"
#include "engine/core/Log.h"

#include <unordered_map>

namespace Stonefray::Localisation {
namespace {

struct Table {
    Table() {
        for (const std::string& file : Content::List(Folder, ".yaml"))
            Guarded([&] { Add(*Content::FindDocument(Folder, file)); });
    }

    void Add(const ContentNode& document) {
        for (const ContentNode& entry : document.Entries())
            if (!texts.emplace(entry.Key(), &entry.Text()).second)
                Log::Error("{}: another file already has the term {}", entry.Location(), entry.Key());
    }

    std::unordered_map<std::string_view, const std::string*> texts;
};

} // namespace

const std::string* Find(std::string_view term) {
    const auto& texts = EngineLocal<Table>().texts;
    const auto found = texts.find(term);
    return found == texts.end() ? nullptr : found->second;
}

} // namespace Stonefray::Localisation
