#pragma once

#include "ui/binding/ValueConversion.h"
#include "ui/binding/ValueFollower.h"

namespace Stonefray {

/// Ties one member of a component on its object to one data value.
///
///     DataBinding: Label/Text = Toast/Text
///     DataBinding#shown: {Bind: SceneObject/SetActive() = ^/Count, Comparison: GreaterThan, CompareTo: 1}
///
/// The selector on the left names a component by its exact type, as in "Image" or "Image[1]" for the second one. The
/// path on the right names a shared source, or with "^" the element of the enclosing list, with "^^" that of the list
/// around that one. Author an object whose active flag is bound as active: a binding that never wakes binds nothing.
class DataBinding : public ValueFollower {
public:
    void OnEnable() override;
    void Validate(Lint& lint) const override;

    const std::string& StringFormat() const { return m_stringFormat; }
    void SetStringFormat(const std::string& format);
    bool IgnoreSourceUpdates() const { return m_ignoreSourceUpdates; }
    void SetIgnoreSourceUpdates(bool ignore);

private:
    struct Target {
        Ref<Object> object;
        /// None for the object's active flag.
        std::optional<Property> property;

        Variant::Kind Kind() const { return property ? property->Type().kind : Variant::Kind::Bool; }
    };

    void Resolve() override;
    void SourceValueChanged(const Variant& newValue) override;
    void ApplyCurrentValue();
    /// None if the member is to stay as it is.
    std::optional<Variant> PerformValueConversion(const Variant& value) const;

    std::string_view Selector() const;
    std::string_view DataPath() const;
    Target FindTarget() const;

    /// "selector = path", short for the next two.
    std::string m_bind;
    std::string m_propertyName;
    std::string m_dataPath;
    bool m_oppositeBoolValue = false;
    std::string m_stringFormat;
    Utils::Operator m_comparison = Utils::Operator::NotEqualTo;
    int m_compareTo = 0;
    bool m_ignoreSourceUpdates = false;

    Target m_target;
    bool m_updateOnEnable = false;

    DESCRIBE(DataBinding, Component, m_bind, m_propertyName, m_dataPath, m_oppositeBoolValue, m_stringFormat,
             m_comparison, m_compareTo, m_ignoreSourceUpdates, SetStringFormat, SetIgnoreSourceUpdates);
};

} // namespace Stonefray
