/*
 * Maps key codes to names and back through one table indexed by the code's number. The table is
 * built on the first call and then kept for the rest of the program, so the views handed out stay
 * valid. Both lookups read it: by index for a name, by linear search for a code.
 */
#include "engine/input/KeyCode.h"

#include <array>
#include <string>

namespace engine {
namespace {

const std::array<std::string, static_cast<std::size_t>(KeyCode::Count)>& Names() {
    static const auto names = [] {
        std::array<std::string, static_cast<std::size_t>(KeyCode::Count)> n;
        auto set = [&](KeyCode k, std::string s) { n[static_cast<std::size_t>(k)] = std::move(s); };
        set(KeyCode::None, "None");
        set(KeyCode::Space, "Space");
        set(KeyCode::Escape, "Escape");
        set(KeyCode::Return, "Return");
        set(KeyCode::Backspace, "Backspace");
        set(KeyCode::Tab, "Tab");
        set(KeyCode::LeftArrow, "LeftArrow");
        set(KeyCode::RightArrow, "RightArrow");
        set(KeyCode::UpArrow, "UpArrow");
        set(KeyCode::DownArrow, "DownArrow");
        // Relies on A to Z standing together in the enum: i = 2 gives the code A + 2, which is C.
        // The digits and function keys below need the same.
        for (int i = 0; i < 26; ++i)
            set(static_cast<KeyCode>(static_cast<int>(KeyCode::A) + i),
                std::string(1, static_cast<char>('A' + i)));
        for (int i = 0; i < 10; ++i)
            set(static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + i), "Alpha" + std::to_string(i));
        // Names count from 1 while i counts from 0, so i = 4 names F5.
        for (int i = 0; i < 12; ++i)
            set(static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + i), "F" + std::to_string(i + 1));
        set(KeyCode::Delete, "Delete");
        set(KeyCode::Home, "Home");
        set(KeyCode::End, "End");
        set(KeyCode::LeftShift, "LeftShift");
        set(KeyCode::RightShift, "RightShift");
        set(KeyCode::LeftControl, "LeftControl");
        set(KeyCode::RightControl, "RightControl");
        set(KeyCode::LeftAlt, "LeftAlt");
        set(KeyCode::RightAlt, "RightAlt");
        return n;
    }();
    return names;
}

}  // namespace

std::optional<KeyCode> KeyCodeFromName(std::string_view name) {
    const auto& names = Names();
    // Starts after None, so the name "None" finds nothing.
    for (std::size_t i = 1; i < names.size(); ++i)
        if (names[i] == name) return static_cast<KeyCode>(i);
    return std::nullopt;
}

std::string_view KeyCodeName(KeyCode key) {
    // The index is not checked: KeyCode::Count would read past the end.
    return Names()[static_cast<std::size_t>(key)];
}

}  // namespace engine
