#include "ui/binding/DataPathLint.h"

#include "engine/core/Lint.h"
#include "engine/core/Text.h"
#include "engine/ui/Canvas.h"
#include "ui/binding/DataBindingArray.h"
#include "ui/screens/MenuScreen.h"

namespace Stonefray::DataPathLint {
namespace {

/// The classes that a source may turn out to have.
using Sources = std::vector<const DataSourceType*>;
using Values = std::vector<const DataSourceType::Value*>;

Sources Shared(std::string_view shortName) {
    const DataSourceType* type = DataSourceType::FindShared(shortName);
    return type ? Sources{type} : Sources{};
}

Values ValuesOf(const Sources& sources, std::string_view name) {
    Values values;
    for (const DataSourceType* source : sources)
        if (const DataSourceType::Value* value = source->FindValue(name))
            values.push_back(value);
    return values;
}

Sources ElementsAround(const GameObject& object, size_t levels);

/// `list` is the object whose own element, if it is in another list, owns the array.
Sources ElementsOf(const GameObject* list, std::string_view arrayPath) {
    const std::vector<std::string> path = Text::Split(arrayPath, '/');
    const Sources owners = path.size() <= 2         ? Shared(path[0])
                           : list && list->Parent() ? ElementsAround(*list->Parent(), 1)
                                                    : DataSourceType::All();
    Sources elements;
    for (const DataSourceType::Value* value : ValuesOf(owners, path.back()))
        if (value->element)
            elements.push_back(value->element);
    return elements;
}

Sources ElementsAround(const GameObject& object, size_t levels) {
    const GameObject* root = &object;
    for (const GameObject* level = &object; level; root = level, level = level->Parent()) {
        const ElementHolder* holder = level->GetComponent<ElementHolder>();
        const auto* marker = level->Parent() ? nullptr : level->GetComponent<DataBindingArrayChild>();
        if ((holder || marker) && --levels == 0)
            return ElementsOf(level, holder ? holder->ArrayPath() : marker->DataPath());
    }
    // A whole screen or scene is never put into a list.
    const bool isPart =
        !root->GetComponentInChildren<Canvas>(Search::IncludeInactive) && !root->GetComponent<MenuScreen>();
    return isPart ? DataSourceType::All() : Sources{};
}

} // namespace

const DataSourceType::Value* RequireValue(Lint& lint, const Component& where, std::string_view dataPath) {
    const std::vector<std::string> path = Text::Split(dataPath, '/');
    const Sources sources = path[0].starts_with('^') ? ElementsAround(where.Owner(), path[0].size()) : Shared(path[0]);
    const Values values = path.size() == 2 ? ValuesOf(sources, path[1]) : Values{};
    // A path that could lead into any class of source (a part that some list may hold) names none of them.
    if (values.empty() && sources.size() == 1)
        lint.Error(where, fmt::format("the data path '{}' names no value of {}", dataPath, sources[0]->path));
    else if (values.empty())
        lint.Error(where,
                   fmt::format("the data path '{}' names no {}", dataPath, sources.empty() ? "source" : "value"));
    return values.size() == 1 ? values.front() : nullptr;
}

void RequireArray(Lint& lint, const Component& where, std::string_view path) {
    // A template lies one level below its list; the other components are on the list's own object.
    const GameObject* list = typeid(where) == typeid(DataBindingArrayChild) ? where.Owner().Parent() : &where.Owner();
    if (ElementsOf(list, path).empty())
        lint.Error(where, fmt::format("the data path '{}' names no array", path));
}

} // namespace Stonefray::DataPathLint
