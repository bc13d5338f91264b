/*
 * Copies a value from a data source into a property of a component, or into the active flag of the
 * binding's own object. Resolve finds the target and follows the source; each value then passes
 * through SourceValueChanged, which converts and writes it. Values that cannot be written yet are
 * made up for later through ApplyCurrentValue. Validate repeats the target lookup and tries a
 * conversion with a sample, so mistakes in the content are found without running the binding.
 */
#include "ui/binding/DataBinding.h"

#include "engine/core/Format.h"
#include "engine/core/Lint.h"
#include "engine/core/Text.h"
#include "engine/ui/Label.h"
#include "foundation/SceneObjects.h"
#include "ui/binding/DataBindingArray.h"
#include "ui/binding/DataPathLint.h"

namespace Stonefray {
namespace {

using Kind = Variant::Kind;

Object* SelectObject(GameObject& object, std::string_view selector) {
    if (selector == "SceneObject")
        return &object;
    const std::vector<std::string> pieces = Text::Split(Text::Replace(selector, "]", "["), '[');
    // "Image[1]" becomes the pieces "Image" and "1" and picks the second Image; plain "Image"
    // means index 0. An index that does not parse becomes -1, which never counts down to 0, so
    // nothing is found.
    int index = pieces.size() > 1 ? Text::ParseInt(pieces[1]).value_or(-1) : 0;
    for (const auto& component : object.Components())
        if (component->TypeDescription().Name() == pieces[0] && index-- == 0)
            return component.get();
    return nullptr;
}

IDataSource* EnclosingElement(const GameObject& object, size_t levels) {
    const ElementHolder* holder = ElementHolder::Nearest(&object);
    // One level is the nearest holder, and each further level steps out from that holder's place.
    // The outer holder is still asked with the original object.
    for (; holder && levels > 1 && holder->Place().Parent(); --levels)
        holder = ElementHolder::Nearest(holder->Place().Parent());
    return holder ? holder->GetDataSourceForItem(object) : nullptr;
}

/// A value that converts as any of that type would; null for those that convert to nothing else.
Variant SampleOf(const DataSourceType::Value& value) {
    switch (value.kind) {
    case Kind::Bool: return true;
    case Kind::Int: return 1;
    case Kind::Float: return 1.0f;
    case Kind::Text: return "1";
    default: return value.element ? Variant(DataSourceList()) : Variant();
    }
}

} // namespace

void DataBinding::OnEnable() {
    // The exchange clears the flag, so however many changes arrived while the object was inactive,
    // only the latest value is written, once.
    if (std::exchange(m_updateOnEnable, false))
        ApplyCurrentValue();
}

void DataBinding::SetStringFormat(const std::string& format) {
    if (std::exchange(m_stringFormat, format) != format)
        ApplyCurrentValue();
}

void DataBinding::SetIgnoreSourceUpdates(bool ignore) {
    // Applies only on the change from ignoring to following, to catch up with what was missed
    // meanwhile.
    if (std::exchange(m_ignoreSourceUpdates, ignore) && !ignore)
        ApplyCurrentValue();
}

std::string_view DataBinding::Selector() const {
    // An explicit property name wins over m_bind. From "Image/A = Source/B" this takes "Image/A"
    // and DataPath takes "Source/B", split at the first '='. The result is a view and does not own
    // its text.
    return m_propertyName.empty() ? Text::Trim(std::string_view(m_bind).substr(0, m_bind.find('='))) : m_propertyName;
}

std::string_view DataBinding::DataPath() const {
    return m_dataPath.empty() && Text::Contains(m_bind, "=")
               ? Text::Trim(std::string_view(m_bind).substr(m_bind.find('=') + 1))
               : m_dataPath;
}

DataBinding::Target DataBinding::FindTarget() const {
    const std::vector<std::string> selector = Text::Split(Selector(), '/');
    Object* object = selector.size() < 2 ? nullptr : SelectObject(Owner(), selector[0]);
    if (!object)
        return {};
    // A target without a property stands for the active flag; SourceValueChanged and Validate tell
    // the two apart by that.
    if (selector[1] == "SetActive()")
        return {&Owner(), std::nullopt};
    const std::optional<Property> property = object->TypeDescription().FindProperty(selector[1]);
    return property && property->CanWrite() ? Target{object, property} : Target{};
}

void DataBinding::Resolve() {
    // Must be set before following the source, since SourceValueChanged drops values while there
    // is no target.
    m_target = FindTarget();
    const std::vector<std::string> path = Text::Split(DataPath(), '/');
    if (!m_target.object || path.size() < 2)
        return;
    // The length of the first segment is the number of levels: "^" is the nearest element, "^^"
    // the one around it.
    if (IDataSource* element = path[0].starts_with('^') ? EnclosingElement(Owner(), path[0].size()) : nullptr)
        Follow(element, path[1]);
    else
        FollowShared(path[0], path[1]);
}

void DataBinding::ApplyCurrentValue() {
    if (SourceValue())
        SourceValueChanged(SourceValue()->GetValue());
}

void DataBinding::SourceValueChanged(const Variant& newValue) {
    if (!m_target.object || m_ignoreSourceUpdates)
        return;
    // Property writes wait until the object is active. The active flag itself must not wait, or a
    // hidden object could never be shown by its binding.
    if (m_target.property && !Owner().IsActive()) {
        m_updateOnEnable = true;
        return;
    }
    const std::optional<Variant> value = PerformValueConversion(newValue);
    if (value && m_target.property)
        m_target.property->Set(*m_target.object, *value);
    else if (value && value->GetKind() == Kind::Bool)
        Owner().SetActive(*value->As<bool>());
}

std::optional<Variant> DataBinding::PerformValueConversion(const Variant& value) const {
    // Starts as the raw value, so after a format error, which is logged, the unconverted value
    // goes on.
    Variant result = value;
    try {
        result = ConvertFromTo(value, m_target.Kind(), {m_stringFormat, m_comparison, m_compareTo});
    } catch (const FormatError&) {
        Log::Error("DataConversion failed on '{}', property: '{}'", FullNameAndPath(Owner()), Selector());
    }
    if (m_target.Kind() != Kind::Bool || !m_oppositeBoolValue)
        return result;
    // Only a bool can be inverted. Anything else gives no value, and the caller then writes
    // nothing.
    return result.GetKind() == Kind::Bool ? std::optional<Variant>(!*result.As<bool>()) : std::nullopt;
}

void DataBinding::Validate(Lint& lint) const {
    const Target target = FindTarget();
    if (!target.object)
        return lint.Error(*this, fmt::format("'{}' names nothing that can be written", Selector()));
    if (!target.property && !Owner().ActiveSelf() && !GetComponent<DataBindingArrayChild>())
        lint.Error(*this, "an object whose active flag is bound must start active");

    for (const std::string& name : Label::MissingSprites(m_stringFormat))
        lint.Error(*this, fmt::format("the format shows the sprite 'Icons/{}', which does not exist", name));

    const DataSourceType::Value* value = DataPathLint::RequireValue(lint, *this, DataPath());
    if (!value)
        return;
    const Variant sample = SampleOf(*value);
    // Kind::Other covers many types, so there the type itself must match as well as the kind.
    const bool isSameType =
        value->kind == target.Kind() && (value->kind != Kind::Other || *value->type == *target.property->Type().id);
    try {
        const Variant converted = ConvertFromTo(sample, target.Kind(), {m_stringFormat});
        // Equal types pass even when the sample is null. Different types need a sample that
        // converts to something: text is tried as "1", so it can pass for a number.
        if (!isSameType && (sample.IsNull() || converted.IsNull()))
            lint.Error(*this, fmt::format("'{}' cannot take the value of '{}'", Selector(), DataPath()));
    } catch (const FormatError&) {
        lint.Error(*this, fmt::format("the format '{}' does not suit '{}'", m_stringFormat, DataPath()));
    }
}

} // namespace Stonefray
