/*
 * Numbers the keys without gaps from 0, so that a code can serve directly as an index into arrays
 * of Count elements, and declares the conversions between codes and names.
 */
#pragma once

#include <optional>
#include <string_view>

namespace engine {

enum class KeyCode {
    None,
    Space,
    Escape,
    Return,
    Backspace,
    Tab,
    LeftArrow,
    RightArrow,
    UpArrow,
    DownArrow,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    // Keep the digits, like the letters and function keys, in unbroken order: their names are
    // computed from the first of each run.
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Delete,
    Home,
    End,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    LeftAlt,
    RightAlt,
    // Must stay last, as it sizes the arrays.
    Count
};

// "Space", "A", "Escape", "Alpha1", "F5", ... (the names scripts use); nothing for unknown names.
std::optional<KeyCode> KeyCodeFromName(std::string_view name);
std::string_view KeyCodeName(KeyCode key);

}  // namespace engine
