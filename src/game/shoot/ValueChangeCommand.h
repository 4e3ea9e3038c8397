#pragma once

#include <cstdint>
#include <string>

#include "game/shoot/ValueChangeType.h"

namespace splurge {

// One parsed change of a tunable value: field name, operation and operand. Copied by value.
// The numeric operand is kept in the form it was given in; reading the other form converts it.
class ValueChangeCommand {
public:
    std::string valueName;
    bool valueBool = false;
    std::string valueString;
    ValueChangeType type = ValueChangeType::add;
    // The changer that owns a temporary change; null for commands parsed from text.
    const void* whoChangeValue = nullptr;

    // The float operand; else the integer operand as a float; else 0.
    float valueFloat() const;
    void SetValueFloat(float value);
    // The integer operand; else the float operand plus 0.5 truncated toward zero (2.5 gives 3,
    // -2.5 gives -2); else 0.
    int32_t valueInt() const;
    void SetValueInt(int32_t value);

private:
    float _valueFloat = 0;
    bool isSetFloat = false;
    int32_t _valueInt = 0;
    bool isSetInt = false;
};

}  // namespace splurge
