#pragma once

#include "ui/binding/DataSource.h"

namespace Stonefray {

/// What bindings and the lint know of one class of data source.
struct DataSourceType {
    struct Value {
        std::string_view name;
        Variant::Kind kind;
        const std::type_info* type;
        /// The class of an array's elements; none for any other value.
        const DataSourceType* element;
        IDataValue& (*of)(IDataSource& source);
    };

    static const DataSourceType* Find(const std::type_info& id);
    static const DataSourceType* FindShared(std::string_view shortName);
    static std::vector<const DataSourceType*> All();
    static DataSourceType& Add(const std::type_info& id);
    /// A later type takes the short name from an earlier one.
    static void Share(const DataSourceType& type);

    const Value* FindValue(std::string_view valueName) const;

    std::string_view name;
    /// Where the class is declared, as IDataSource::GetTypenamePath gives it: what the lint names it by.
    std::string path;
    /// Inherited ones first.
    std::vector<Value> values;
    /// Only for a shared source.
    std::unique_ptr<IDataSource> (*create)() = nullptr;
};

} // namespace Stonefray
