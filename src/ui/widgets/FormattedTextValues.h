/*
 * Takes values from bindings through numbered setters, which all pass through Set, so each write
 * refreshes the label on the same object.
 */
#pragma once

#include "engine/core/GameObject.h"

namespace Stonefray {

/// Fills the label on its object from a pattern and up to four values, each written by a binding.
class FormattedTextValues : public Component {
public:
    // Shows the pattern before any binding has written a value.
    void Awake() override { UpdateText(); }
    void Validate(Lint& lint) const override;

    void SetStringValue0(const std::string& value) { Set(0, value); }
    void SetStringValue1(const std::string& value) { Set(1, value); }
    void SetStringValue2(const std::string& value) { Set(2, value); }
    void SetStringValue3(const std::string& value) { Set(3, value); }
    // Integers are turned into plain text first, so 1200 reaches the pattern as "1200", without
    // separators.
    void SetIntValue0(int value) { Set(0, std::to_string(value)); }
    void SetIntValue1(int value) { Set(1, std::to_string(value)); }
    void SetIntValue2(int value) { Set(2, std::to_string(value)); }
    void SetIntValue3(int value) { Set(3, std::to_string(value)); }

    // Does nothing if the object has no Label.
    void UpdateText();

private:
    void Set(size_t index, const std::string& value);
    std::string Formatted() const;

    std::string StringFormat;
    // The slot number in a setter's name is the index here.
    std::array<std::string, 4> m_values;

    DESCRIBE(FormattedTextValues, Component, StringFormat, SetStringValue0, SetStringValue1, SetStringValue2,
             SetStringValue3, SetIntValue0, SetIntValue1, SetIntValue2, SetIntValue3);
};

} // namespace Stonefray
