#pragma once

// Screens do not touch their widgets: they write the values of a data source, and bindings in the content follow.
//
//     struct ChestInfoDataSource : DataSource<ChestInfoDataSource> {
//         struct Reward : IDataSource {
//             DataValue<int> Count;
//             DESCRIBE(Reward, IDataSource, Count);
//         };
//         DataValue<std::string> Name;
//         DataArray<Reward> Rewards;
//         DESCRIBE(ChestInfoDataSource, IDataSource, Name, Rewards);
//     };
//
//     RegisterDataSources<ChestInfoDataSource>();              // see DataSourceTypes.h
//     ChestInfoDataSource::Instance().Name.SetValue(name);
//     DataBinding: Label/Text = ChestInfo/Name                 # in a template

#include "engine/core/Describe.h"
#include "ui/binding/DataValue.h"

namespace Stonefray {

class IDataSource : public Object {
public:
    /// Raised when a shared source has been created.
    static thread_local Event<IDataSource&> OnDataSourceAdded;

    /// The shared source of that short name, created on first use; none if no type has the name.
    static IDataSource* GetDataSource(std::string_view shortName);
    /// The same by type, which must be registered as shared.
    template <class T>
    static T& Shared() {
        return static_cast<T&>(Shared(typeid(T)));
    }
    /// A class's name up to "DataSource".
    static std::string_view GetTypenameShortString(std::string_view typeName);
    /// The short names of a class and of the classes that enclose it, outermost first and joined by '/', as in
    /// "DeckScreen/CardSlot". Sources are declared in the game's namespace, which the path leaves out.
    static std::string GetTypenamePath(const std::type_info& type);

    /// Names are exact. None if there is no such value.
    IDataValue* GetDataValue(std::string_view name);

private:
    static IDataSource& Shared(const std::type_info& type);
};

/// A source of which there is one, reached by its short name and kept for as long as the game runs.
template <class T>
class DataSource : public IDataSource {
public:
    static T& Instance() { return Shared<T>(); }
};

} // namespace Stonefray
