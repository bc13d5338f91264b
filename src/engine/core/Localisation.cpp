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

    // Both places are named, since the files are read in an order that says nothing of which one is new.
    void Add(const ContentNode& document) {
        for (const ContentNode& entry : document.Entries())
            if (const auto [found, added] = texts.emplace(entry.Key(), &entry); !added)
                Log::Error(
                    "{}: the term {} is given again, after {}: give a term once, or one of the two a name of its own",
                    entry.Location(), entry.Key(), found->second->Location());
    }

    std::unordered_map<std::string_view, const ContentNode*> texts;
};

} // namespace

const std::string* Find(std::string_view term) {
    const auto& texts = EngineLocal<Table>().texts;
    const auto found = texts.find(term);
    return found == texts.end() ? nullptr : &found->second->Text();
}

} // namespace Stonefray::Localisation
