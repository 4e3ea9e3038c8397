/*
 * Builds display text from before/after pairs of field values. For each change the unit is looked
 * up by field name, and both values go through the same formatter, which reduces them to a double,
 * rounds them and adds the unit's sign or word. Nothing is kept between calls; the language
 * manager supplies the translated patterns.
 */
#include "game/shoot/ValueChangeText.h"

#include <cmath>

#include "engine/text/Format.h"
#include "game/lang/MutilangManager.h"

namespace splurge {
namespace {

// A bool becomes 1 or 0, which is what the Switch unit tests for; a value of a kind not listed
// here reads as 0.
double AsNumber(const engine::FieldValue& value) {
    if (const auto* i = std::get_if<int32_t>(&value)) return *i;
    if (const auto* l = std::get_if<int64_t>(&value)) return static_cast<double>(*l);
    if (const auto* f = std::get_if<float>(&value)) return *f;
    if (const auto* d = std::get_if<double>(&value)) return *d;
    if (const auto* b = std::get_if<bool>(&value)) return *b ? 1 : 0;
    return 0;
}

// The value rounded to four significant digits, so that float products read as the player expects.
std::string Shortest(double v) {
    // These values leave early because log10 of zero, an infinity or NaN gives no usable scale.
    // Negative zero comes out as plain 0.
    if (!std::isfinite(v) || v == 0) return engine::ToString(std::isfinite(v) ? 0.0 : v);
    // The scale brings the fourth significant digit to the units place: for 0.28125 the logarithm
    // floors to -1, the scale is 10000, and 2812.5 rounds to 2813, which gives 0.2813.
    const double scale = std::pow(10.0, 3 - std::floor(std::log10(std::fabs(v))));
    return engine::ToString(std::round(v * scale) / scale);
}

}  // namespace

std::string PlayerValueText(MutilangManager& lang, const engine::FieldValue& value, ShootValue::Unit unit) {
    using Unit = ShootValue::Unit;
    const double v = AsNumber(value);
    switch (unit) {
        case Unit::Switch:
            return lang.GetMuti(v != 0 ? "开" : "关");
        case Unit::Chance:
            return Shortest(v * 100) + "%";
        case Unit::Seconds:
            return lang.GetMuti("{0}秒", {Shortest(v)});
        case Unit::Metres:
            return lang.GetMuti("{0}米", {Shortest(v)});
        case Unit::MetresPerSecond:
            return lang.GetMuti("{0}米/秒", {Shortest(v)});
        case Unit::Degrees:
            return Shortest(v) + "°";
        case Unit::Times:
            return "×" + Shortest(v);
        case Unit::Number:
            break;
    }
    return Shortest(v);
}

std::string ValueChangeText(MutilangManager& lang, const std::vector<ValueBase::ValueChange>& changes) {
    std::string text;
    for (const ValueBase::ValueChange& change : changes) {
        const ShootValue::Unit unit = ShootValue::UnitOf(change.valueName);
        if (!text.empty()) text += ", ";
        text +=
            PlayerValueText(lang, change.before, unit) + " → " + PlayerValueText(lang, change.after, unit);
    }
    return text;
}

}  // namespace splurge
