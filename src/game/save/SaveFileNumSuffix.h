#pragma once

namespace splurge {

// The four copy slots of a stored name, in rotation order. The value names are the suffixes of the
// storage names ("GameSetting_First", ...), the fourth spelled "_Forth" as stored files expect.
enum class SaveFileNumSuffix { _First = 0, _Second = 1, _Third = 2, _Forth = 3 };

inline constexpr int kSaveFileNumSuffixCount = 4;

constexpr const char* SuffixName(SaveFileNumSuffix suffix) {
    switch (suffix) {
        case SaveFileNumSuffix::_First:
            return "_First";
        case SaveFileNumSuffix::_Second:
            return "_Second";
        case SaveFileNumSuffix::_Third:
            return "_Third";
        case SaveFileNumSuffix::_Forth:
            return "_Forth";
    }
    return "_First";
}

}  // namespace splurge
