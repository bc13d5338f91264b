#pragma once

// The values that a data source publishes. Code writes them and bindings follow them. Every write notifies, even one
// that changes nothing.

#include "engine/core/Event.h"
#include "engine/core/Variant.h"

#include <memory>
#include <vector>

namespace Stonefray {

class IDataSource;
class Sprite;

/// An array as it travels in a Variant.
using DataSourceList = std::vector<std::shared_ptr<IDataSource>>;

class IDataValue : public Object {
public:
    Event<const Variant&> ValueChanged;

    virtual Variant GetValue() const = 0;
    virtual bool HoldsArray() const { return false; }
    /// 0 for a value that holds no array.
    virtual int Length() const { return 0; }
    /// None outside the array and for an empty slot.
    virtual IDataSource* ElementAt(int index) const { return nullptr; }

protected:
    void OnValueChanged() const { ValueChanged(GetValue()); }
};

/// T is bool, int, float, std::string, Color, Ref<Sprite> or a record. A text or a record is null until it is written,
/// and null is not empty: it leaves an object's active flag as it is.
template <class T>
class DataValue : public IDataValue {
public:
    using Type = T;

    void SetValue(T value) {
        m_value = std::move(value);
        m_isNull = false;
        OnValueChanged();
    }
    void SetNull() {
        m_value = Zero();
        m_isNull = true;
        OnValueChanged();
    }

    bool IsNull() const { return m_isNull; }
    /// T's zero value while it is null.
    const T& GetTypedValue() const { return m_value; }
    Variant GetValue() const override { return m_isNull ? Variant() : Variant(m_value); }

private:
    static T Zero() {
        if constexpr (std::is_same_v<T, Color>)
            return Color::Clear();
        else
            return T{};
    }

    T m_value = Zero();
    bool m_isNull = Variant::KindOf<T>() == Variant::Kind::Text || Variant::KindOf<T>() == Variant::Kind::Other;
};

/// A list of data sources, shown by a DataBindingArray. It is null until it is written, and may have empty slots.
template <class Element>
class DataArray : public DataValue<std::vector<std::shared_ptr<Element>>> {
public:
    using ElementType = Element;
    using List = std::vector<std::shared_ptr<Element>>;

    /// Replaces the list by one new element for each item, which `fill(element, item)` writes.
    void SetFrom(const auto& items, auto fill) {
        List elements;
        for (const auto& item : items)
            fill(*elements.emplace_back(std::make_shared<Element>()), item);
        this->SetValue(std::move(elements));
    }

    Variant GetValue() const override {
        const List& elements = this->GetTypedValue();
        return HoldsArray() ? Variant(DataSourceList(elements.begin(), elements.end())) : Variant();
    }
    bool HoldsArray() const override { return !this->IsNull(); }
    int Length() const override { return static_cast<int>(this->GetTypedValue().size()); }
    IDataSource* ElementAt(int index) const override {
        return index >= 0 && index < Length() ? this->GetTypedValue()[index].get() : nullptr;
    }
};

} // namespace Stonefray
