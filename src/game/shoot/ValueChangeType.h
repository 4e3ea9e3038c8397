#pragma once

namespace splurge {

// The operation of a value change.
enum class ValueChangeType { add = 0, multi = 1, set = 2 };

}  // namespace splurge
