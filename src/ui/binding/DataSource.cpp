/*
 * Keeps the descriptions of all registered source classes, and creates each shared source when it
 * is first asked for. Descriptions are found by type or by short name and lie in one static
 * registry, while the instances lie in engine-local storage. A value is looked up by name in the
 * description of the source's actual class, which then picks the member out of the instance.
 */
#include "ui/binding/DataSource.h"

#include "engine/core/EngineLocal.h"
#include "engine/core/Text.h"
#include "ui/binding/DataSourceType.h"

#include <boost/core/demangle.hpp>

#include <algorithm>
#include <map>
#include <typeindex>

namespace Stonefray {
namespace {

// The second map points into the first, which works because a std::map does not move its entries
// when others are added.
struct Registry {
    std::map<std::type_index, DataSourceType> byId;
    std::map<std::string_view, const DataSourceType*> byShortName;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

struct SharedSources {
    std::map<const DataSourceType*, std::unique_ptr<IDataSource>> byType;
};

IDataSource& InstanceOf(const DataSourceType& type) {
    std::unique_ptr<IDataSource>& source = EngineLocal<SharedSources>().byType[&type];
    if (!source) {
        // The source is stored before the event is raised, so a handler that asks for it gets this
        // instance and does not create another.
        source = type.create();
        IDataSource::OnDataSourceAdded(*source);
    }
    return *source;
}

} // namespace

// Being thread-local, it reaches only handlers that were added on the thread that creates the
// source.
thread_local Event<IDataSource&> IDataSource::OnDataSourceAdded;

IDataSource* IDataSource::GetDataSource(std::string_view shortName) {
    const DataSourceType* type = DataSourceType::FindShared(shortName);
    return type ? &InstanceOf(*type) : nullptr;
}

IDataSource& IDataSource::Shared(const std::type_info& id) {
    const DataSourceType* type = DataSourceType::Find(id);
    // A class known only as the element of an array has a description but no create function, and
    // is refused too.
    if (!type || !type->create)
        throw std::logic_error(std::string(id.name()) + " has not been given to RegisterDataSources");
    return InstanceOf(*type);
}

std::string_view IDataSource::GetTypenameShortString(std::string_view typeName) {
    // "ChestInfoDataSource" gives "ChestInfo". Without the word, find returns npos and the whole
    // name stays, as for "Reward".
    return typeName.substr(0, typeName.find("DataSource"));
}

std::string IDataSource::GetTypenamePath(const std::type_info& type) {
    // Template arguments say nothing of where a class is declared, and their own '::' would split the name.
    std::string name;
    int depth = 0;
    for (const char c : boost::core::demangle(type.name())) {
        depth += c == '<' ? 1 : c == '>' ? -1 : 0;
        // A closing '>' has already brought the depth back to 0, so it must be left out by itself.
        // "Stonefray::Deck<int>::SlotDataSource" becomes "Stonefray::Deck::SlotDataSource" here,
        // and "Deck/Slot" in the end.
        if (depth == 0 && c != '>')
            name += c;
    }
    std::string path;
    for (const std::string& segment : Text::SplitNonEmpty(name, ':')) {
        if (segment == "Stonefray" || segment == "(anonymous namespace)")
            continue;
        path += (path.empty() ? "" : "/") + std::string(GetTypenameShortString(segment));
    }
    return path;
}

IDataValue* IDataSource::GetDataValue(std::string_view name) {
    // typeid gives the most derived class, so values are found through a plain IDataSource
    // reference as well.
    const DataSourceType* type = DataSourceType::Find(typeid(*this));
    const DataSourceType::Value* value = type ? type->FindValue(name) : nullptr;
    return value ? &value->of(*this) : nullptr;
}

const DataSourceType* DataSourceType::Find(const std::type_info& id) {
    const auto found = TheRegistry().byId.find(id);
    return found == TheRegistry().byId.end() ? nullptr : &found->second;
}

const DataSourceType* DataSourceType::FindShared(std::string_view shortName) {
    const auto found = TheRegistry().byShortName.find(shortName);
    return found == TheRegistry().byShortName.end() ? nullptr : found->second;
}

std::vector<const DataSourceType*> DataSourceType::All() {
    std::vector<const DataSourceType*> types;
    for (const auto& [id, type] : TheRegistry().byId)
        types.push_back(&type);
    return types;
}

DataSourceType& DataSourceType::Add(const std::type_info& id) {
    // Creates an empty description or returns the existing one, so pointers to it stay good when a
    // class is added again.
    return TheRegistry().byId[id];
}

void DataSourceType::Share(const DataSourceType& type) {
    TheRegistry().byShortName[IDataSource::GetTypenameShortString(type.name)] = &type;
}

const DataSourceType::Value* DataSourceType::FindValue(std::string_view valueName) const {
    // The first of equal names wins. The result points into the vector, so adding values to this
    // type afterwards may invalidate it.
    const auto found = std::ranges::find(values, valueName, &Value::name);
    return found == values.end() ? nullptr : &*found;
}

} // namespace Stonefray
