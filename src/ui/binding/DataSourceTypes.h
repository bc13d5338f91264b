#pragma once

// Registration of data sources. Like Types.h, include it only where a folder registers its types.

#include "ui/binding/DataSourceType.h"

namespace Stonefray {
namespace Detail {

template <class T>
DataSourceType& DescribeDataSource();

/// What a data source's DESCRIBE talks to.
template <class Source>
struct DataSourceBuilder {
    template <class>
    void Begin(std::string_view name) {
        type.name = name;
    }

    template <auto Member>
    void Add(std::string_view name) {
        using Value = std::remove_cvref_t<decltype(std::declval<Source&>().*Member)>;
        const DataSourceType* element = nullptr;
        if constexpr (requires { typename Value::ElementType; })
            element = &DescribeDataSource<typename Value::ElementType>();
        type.values.push_back(
            {name, Variant::KindOf<typename Value::Type>(), &typeid(typename Value::Type), element,
             [](IDataSource& source) -> IDataValue& { return static_cast<Source&>(source).*Member; }});
    }

    DataSourceType& type;
};

template <class T>
DataSourceType& DescribeDataSource() {
    const bool isKnown = DataSourceType::Find(typeid(T));
    DataSourceBuilder<T> builder{DataSourceType::Add(typeid(T))};
    if (!isKnown) {
        builder.type.path = IDataSource::GetTypenamePath(typeid(T));
        T::Describe(builder);
    }
    return builder.type;
}

template <class T>
void ShareDataSource() {
    DataSourceType& type = DescribeDataSource<T>();
    type.create = []() -> std::unique_ptr<IDataSource> { return std::make_unique<T>(); };
    DataSourceType::Share(type);
}

} // namespace Detail

/// Makes each a shared source under its short name. The elements of their arrays need no registration.
template <class... Types>
void RegisterDataSources() {
    (Detail::ShareDataSource<Types>(), ...);
}

} // namespace Stonefray
