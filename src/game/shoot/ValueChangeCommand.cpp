/*
 * An operand can be held in both forms at once, each with its own flag; setting one leaves the
 * other as it was, and a reader converts only when its own form is unset.
 */
#include "game/shoot/ValueChangeCommand.h"

#include "game/util/WrapInt.h"

namespace splurge {

float ValueChangeCommand::valueFloat() const {
    if (isSetFloat) return _valueFloat;
    if (isSetInt) return static_cast<float>(_valueInt);
    return 0;
}

void ValueChangeCommand::SetValueFloat(float value) {
    _valueFloat = value;
    isSetFloat = true;
}

int32_t ValueChangeCommand::valueInt() const {
    if (isSetInt) return _valueInt;
    if (isSetFloat) return TruncToInt32(_valueFloat + 0.5f);
    return 0;
}

void ValueChangeCommand::SetValueInt(int32_t value) {
    _valueInt = value;
    isSetInt = true;
}

}  // namespace splurge
