/*
 * Implements the helpers for random draws, time and version texts, JSON reading and writing,
 * rich-text markup, 2D geometry and scene objects. The random functions share two saved generator
 * states: seeding fills one of them, and DrawFrom swaps it through the engine's global generator
 * for a single draw, so the order of draws on a stream decides its later results. The JSON vector
 * readers go through one bounds-checked element lookup, whose null becomes 0 in the number
 * converters. The projection functions reduce to one shared factor, and the angle helpers convert
 * between degrees and the radians that the maths library uses.
 */
#include "game/util/Expand.h"

#include <cmath>
#include <cstdio>

#include "engine/anim/Animator.h"
#include "engine/assets/TextureScaler.h"
#include "engine/core/Transform.h"
#include "engine/json/JsonWriter.h"
#include "engine/math/Quaternion.h"
#include "engine/text/Format.h"
#include "engine/text/Parse.h"
#include "game/util/WrapInt.h"

namespace splurge {
namespace {

using engine::Random;

// Runs `draw` on the chosen stream. The state is held by reference, so storing it after the draw
// advances that stream and leaves the other untouched; without the store, each draw would repeat
// the same value.
template <class Draw>
auto DrawFrom(bool bySeedStatic, Draw draw) {
    Random::State& stream = bySeedStatic ? Expand::staticRandomState : Expand::trueRandomState;
    Random::SetState(stream);
    auto result = draw();
    stream = Random::state();
    return result;
}

// Unsigned angle in degrees between two 2D vectors; 0 when either is (nearly) zero.
float UnsignedAngle(engine::Vector2 a, engine::Vector2 b) {
    // One root over the product of the squared lengths gives the product of the two lengths.
    float lengths = std::sqrt(a.SqrMagnitude() * b.SqrMagnitude());
    if (lengths < 1e-15f) return 0;
    // Rounding can push the cosine of parallel vectors slightly past 1, where acos would give NaN.
    float cosine = std::clamp(engine::Vector2::Dot(a, b) / lengths, -1.0f, 1.0f);
    return Expand::PiAngle2Angle(std::acos(cosine));
}

// Signed length of the original vector along the target's xy direction: (3, 4) with length 5
// against (1, 0) gives 5 × 0.6 = 3, and against (-1, 0) gives -3. When either xy part is nearly
// zero the angle counts as 0, so the result is the whole `orgLength`.
float ProjectionFactor(engine::Vector2 orgXY, float orgLength, engine::Vector3 target) {
    float angle = UnsignedAngle(orgXY, {target.x, target.y});
    return orgLength * std::cos(Expand::Angle2PiAngle(angle));
}

// `target` is normalised in 3D before its z is dropped, so a target with a z part gives a shorter
// xy result than a flat one.
engine::Vector2 ProjectionOf(engine::Vector2 orgXY, float orgLength, engine::Vector3 target) {
    engine::Vector3 unit = target.Normalized();
    float k = ProjectionFactor(orgXY, orgLength, target);
    return {unit.x * k, unit.y * k};
}

// Null for a value that is no array as well as for an index past its end; the converters read both
// as 0.
const engine::JsonValue* Element(const engine::JsonValue& array, std::size_t index) {
    const engine::JsonArray* a = array.arrayPtr();
    return a && index < a->size() ? &(*a)[index] : nullptr;
}

// Pads to two digits without cutting longer numbers: 5 gives "05" and 125 gives "125".
std::string TwoDigits(float value) {
    return engine::ToString(value, "00");
}

}  // namespace

// Seeding goes through the global generator, which is left in the freshly seeded state too.
void Expand::SetRandomSeed(int seed) {
    Random::InitState(seed);
    staticRandomState = Random::state();
}

void Expand::SetRandomSeed2TrueRandom(int seed) {
    Random::InitState(seed);
    trueRandomState = Random::state();
}

int Expand::GetRandom(int min, int max, bool bySeedStatic) {
    return DrawFrom(bySeedStatic, [&] { return Random::Range(min, max); });
}

float Expand::GetRandom(float min, float max, bool bySeedStatic) {
    return DrawFrom(bySeedStatic, [&] { return Random::Range(min, max); });
}

// A negative chance returns before the draw and leaves the stream where it was, whereas 0 still
// uses up a draw. The comparison is strict, so a draw of exactly 1 fails even at `value` 1.
bool Expand::GetProbability(float value, bool bySeedStatic) {
    if (value < 0) return false;
    return GetRandom(0.0f, 1.0f, bySeedStatic) < value;
}

// The chance is in percent. Unlike GetProbability, a negative weight still advances the stream.
bool Expand::Probability(float weight, bool bySeedStatic) {
    return GetRandom(0.0f, 100.0f, bySeedStatic) < weight;
}

// Subtracts the scaled weights from the draw until it reaches 0 or less. Weights {1, 3} total
// 40000: draws 0 to 10000 give index 0 and 10001 to 39999 give index 1. Unscaled, draws 0 and 1
// out of four would both give index 0. The sums wrap at 32 bits, so non-negative weights must add
// up to at most 214748.
int Expand::GetRandomByWeight(std::span<const int> weight, bool bySeedStatic) {
    // Weights are scaled by 10000 so that the bias of a draw of exactly 0 towards index 0 stays small.
    int32_t total = 0;
    for (int w : weight) total = AddWrap(total, MulWrap(w, 10000));
    int32_t r = GetRandom(0, total, bySeedStatic);
    for (std::size_t i = 0; i < weight.size(); ++i) {
        r = SubWrap(r, MulWrap(weight[i], 10000));
        if (r <= 0) return static_cast<int>(i);
    }
    // An empty list skips the loop and gives -1 here, which the list overload turns into a default
    // value.
    return static_cast<int>(weight.size()) - 1;
}

int Expand::GetRandomByWeight(std::span<const float> weight, bool bySeedStatic) {
    float total = 0;
    for (float w : weight) total += w * 10000;
    float r = GetRandom(0.0f, total, bySeedStatic);
    for (std::size_t i = 0; i < weight.size(); ++i) {
        r -= weight[i] * 10000;
        if (r <= 0) return static_cast<int>(i);
    }
    // Float rounding can leave a small positive rest after the last weight, for instance when the
    // draw is at the total; the last index then stands. No weights give -1.
    return static_cast<int>(weight.size()) - 1;
}

// Turns the up vector clockwise, so a draw of 90 gives (1, 0) up to rounding.
engine::Vector2 Expand::GetRandomOnCircle(bool bySeedStatic) {
    return RotateAngle({0, 1}, GetRandom(0.0f, 360.0f, bySeedStatic));
}

// 3725 gives "62:05" without hours and "01:02:05" with them. Each field takes away what the larger
// fields already hold: 3725 - 2 × 60 - 1 × 3600 = 5.
std::string Expand::GetTime(int time, bool haveHour) {
    const float t = static_cast<float>(time);
    if (!haveHour) {
        float minutes = std::floor(t / 60);
        float seconds = std::floor(t - minutes * 60);
        return TwoDigits(minutes) + ":" + TwoDigits(seconds);
    }
    float hours = std::floor(t / 3600);
    float minutes = std::floor(t / 60 - hours * 60);
    float seconds = std::floor(t - minutes * 60 - hours * 3600);
    return TwoDigits(hours) + ":" + TwoDigits(minutes) + ":" + TwoDigits(seconds);
}

// Anything below 60, negative values included, goes into the seconds field unchanged.
std::string Expand::FormatSecondMS(int second) {
    int minutes = second >= 60 ? second / 60 : 0;
    int seconds = second >= 60 ? second % 60 : second;
    return std::to_string(minutes) + ":" + std::to_string(seconds);
}

std::string Expand::FormatSecondHMS(int second) {
    return std::to_string(second / 3600) + ":" + std::to_string(second / 60 % 60) + ":" +
           std::to_string(second % 60);
}

// Each of the last two parts has three decimal digits of room, so they must stay below 1000 for
// the text and the number to match both ways.
std::string Expand::NumberToStringVersion(int version) {
    return std::to_string(version / 1000000) + "." + std::to_string(version % 1000000 / 1000) + "." +
           std::to_string(version % 1000);
}

engine::Result<int> Expand::StringToNumberVersion(std::string_view version) {
    int32_t parts[3];
    std::size_t start = 0;
    for (int i = 0; i < 3; ++i) {
        // After a part that ends the text, `start` is one past the size. "1.2" has size 3 and
        // reaches 4 before the third part, which fails here; substr would throw at that position.
        if (start > version.size())
            return engine::Result<int>::Failure("version \"" + std::string(version) +
                                                "\" has fewer than three parts");
        // A missing dot gives npos, which is cut to the text's end so that `dot + 1` cannot wrap
        // to 0.
        std::size_t dot = std::min(version.find('.', start), version.size());
        auto part = engine::ParseInt(version.substr(start, dot - start));
        if (!part)
            return engine::Result<int>::Failure("version \"" + std::string(version) + "\": " + part.error());
        parts[i] = *part;
        start = dot + 1;
    }
    return AddWrap(AddWrap(MulWrap(parts[0], 1000000), MulWrap(parts[1], 1000)), parts[2]);
}

int Expand::ToTimeStamp(engine::DateTime value) {
    // Shifts the epoch by the local offset at the epoch itself, not by the offset in force at
    // `value`.
    const int64_t localEpoch = engine::DateTime::kUnixEpochTicks +
                               engine::DateTime::LocalOffsetSeconds(0) * engine::DateTime::kTicksPerSecond;
    return TruncToInt32(static_cast<double>((value.ticks - localEpoch) / engine::DateTime::kTicksPerSecond));
}

engine::DateTime Expand::ConvertTimestamp(int timestamp) {
    return engine::DateTime::FromUnix(timestamp, true);
}

double Expand::GetTimeStamp(engine::DateTime time) {
    // The subtraction is done on whole ticks before the conversion to double; 10000 ticks make a
    // millisecond, and fractions are kept.
    return static_cast<double>(time.ticks - 621356256000000000) / 10000;
}

bool Expand::IsSameDay(engine::DateTime t1, engine::DateTime t2) {
    return t1.Year() == t2.Year() && t1.Month() == t2.Month() && t1.Day() == t2.Day();
}

std::string Expand::SetColor(std::string_view text, engine::Color color) {
    auto byte = [](float channel) {
        // Written as a negation so that NaN also becomes 0 and does not reach lround. A channel of
        // 0.5 gives 127.5, rounds to 128 and prints as "80".
        if (!(channel > 0)) return 0;
        return static_cast<int>(std::lround(std::min(channel, 1.0f) * 255));
    };
    // Six hex digits and the terminator need seven bytes; `byte` keeps each channel within two
    // digits.
    char hex[8];
    std::snprintf(hex, sizeof hex, "%02X%02X%02X", byte(color.r), byte(color.g), byte(color.b));
    return SetColor(text, std::string_view(hex));
}

std::string Expand::SetColor(std::string_view text, std::string_view colorStr) {
    return *engine::Format(setColorFormat, colorStr, text);  // a constant, valid format
}

std::string Expand::SetSize(std::string_view org, float size) {
    return "<size=" + engine::ToString(size) + ">" + std::string(org) + "</size>";
}

std::string Expand::SetBlod(std::string_view org) {
    return "<b>" + std::string(org) + "</b>";
}

// With "C:\proj\a\b.png" and "C:/proj" the scan leaves "/a/b.png", and the result is "a/b.png".
std::string Expand::RelativePath(std::string_view absolutePath, std::string_view relativeTo) {
    std::string path(absolutePath), base(relativeTo);
    std::replace(path.begin(), path.end(), '\\', '/');
    std::replace(base.begin(), base.end(), '\\', '/');
    // An empty base would match everywhere; it removes nothing.
    if (!base.empty()) {
        std::string kept;
        // Matches are looked for in the original path, not in what is kept: removing "ab" from
        // "aabb" leaves "ab", which is not removed again.
        for (std::size_t at = 0; at < path.size();) {
            if (path.compare(at, base.size(), base) == 0) {
                at += base.size();
            } else {
                kept += path[at++];
            }
        }
        path = std::move(kept);
    }
    if (!path.empty() && path.front() == '/') path.erase(0, 1);
    return path;
}

// Doubles lose their fraction towards zero; strings, booleans and other kinds give 0 without a log
// entry.
int Expand::ToInt(const engine::JsonValue* data) {
    if (!data) return 0;
    if (data->isInt32()) return data->asInt32();
    if (data->isDouble()) return TruncToInt32(data->asDouble());
    return 0;
}

int64_t Expand::ToLong(const engine::JsonValue* data) {
    if (!data) return 0;
    if (data->isInt32() || data->isInt64()) return data->asInt64();
    if (data->isDouble()) return TruncToInt32(data->asDouble());
    return 0;
}

float Expand::ToFloat(const engine::JsonValue* data) {
    if (!data || !(data->isInt32() || data->isDouble())) return 0;
    return static_cast<float>(data->asDouble());
}

// Missing values and JSON null give 0 silently. Strings are parsed, so "2.5" gives 2.5; booleans,
// arrays and objects are turned into text that is no number and end in the error log.
double Expand::ToDouble(const engine::JsonValue* data) {
    if (!data || data->isNull()) return 0;
    // A number's shortest text reads back as the number itself.
    if (data->isNumber()) return data->asDouble();
    std::string text;
    if (data->isString())
        text = data->asString();
    else if (data->isBool())
        text = data->asBool() ? "True" : "False";
    else
        text = engine::ToJson(*data);
    auto parsed = engine::ParseDouble(text);
    if (parsed) return *parsed;
    engine::Log::Error("ToDouble ERROR" + text);
    return 0;
}

engine::Vector2 Expand::ToVector2(const engine::JsonValue& data) {
    return {ToFloat(Element(data, 0)), ToFloat(Element(data, 1))};
}

engine::Vector3 Expand::ToVector3(const engine::JsonValue& data) {
    return {ToFloat(Element(data, 0)), ToFloat(Element(data, 1)), ToFloat(Element(data, 2))};
}

engine::Vector2Int Expand::ToVector2Int(const engine::JsonValue& data) {
    return {ToInt(Element(data, 0)), ToInt(Element(data, 1))};
}

// Writes integers, which ToVector2Int reads back without going through floating point.
engine::JsonValue Expand::ToJsonData(engine::Vector2Int v) {
    return engine::JsonArray{engine::JsonValue(int32_t{v.x}), engine::JsonValue(int32_t{v.y})};
}

engine::JsonValue Expand::ToJson(engine::Vector2 v) {
    return engine::JsonArray{engine::JsonValue(double{v.x}), engine::JsonValue(double{v.y})};
}

// Only two elements are written, so IsVector is false for the result and ToVector3 reads its z as
// 0.
engine::JsonValue Expand::ToJson(engine::Vector3 v) {
    return ToJson(To2D(v));
}

// Needs at least three elements but checks the type of the first one alone.
bool Expand::IsVector(const engine::JsonValue& data) {
    const engine::JsonArray* a = data.arrayPtr();
    return a && a->size() >= 3 && ((*a)[0].isInt32() || (*a)[0].isDouble());
}

// Clockwise for positive angles: (0, 1) turned by 90 becomes (1, 0), up to rounding.
engine::Vector2 Expand::RotateByAngle(engine::Vector2 v, float angle) {
    float a = Angle2PiAngle(angle);
    float c = std::cos(a), s = std::sin(a);
    return {v.x * c + v.y * s, v.y * c - v.x * s};
}

engine::Vector2 Expand::RotateByAngle(engine::Vector3 v, float angle) {
    return RotateByAngle(To2D(v), angle);
}

engine::Vector3 Expand::VectorRotate(engine::Vector3 ori, float angle, engine::Vector3 axe) {
    return engine::Quaternion::AngleAxis(angle, axe) * ori;
}

engine::Vector2 Expand::GetProjection(engine::Vector3 org, engine::Vector3 target) {
    return ProjectionOf(To2D(org), org.Magnitude(), target);
}

engine::Vector2 Expand::GetProjection(engine::Vector2 org, engine::Vector3 target) {
    return ProjectionOf(org, org.Magnitude(), target);
}

float Expand::GetProjectionValue(engine::Vector3 org, engine::Vector3 target) {
    return ProjectionFactor(To2D(org), org.Magnitude(), target);
}

float Expand::GetProjectionValue(engine::Vector2 org, engine::Vector3 target) {
    return ProjectionFactor(org, org.Magnitude(), target);
}

int Expand::Round(float value) {
    // The cast cuts towards zero, so the half is added away from zero first: 2.5 becomes 3 and
    // -2.5 becomes -3.
    return TruncToInt32(value > 0 ? value + 0.5f : value - 0.5f);
}

int Expand::GetFloor(float value) {
    // Floor comes before the cast because the cast alone would turn -1.2 into -1 instead of -2.
    return TruncToInt32(std::floor(value));
}

int Expand::GetCeil(float value) {
    return TruncToInt32(std::ceil(value));
}

float Expand::GetAbs(float value) {
    return std::fabs(value);
}

float Expand::GetAbs(int value) {
    return std::fabs(static_cast<float>(value));
}

bool Expand::IsInt(float value) {
    return std::fabs(value - std::trunc(value)) < 0.00001f;
}

bool Expand::IsDistanceLess(engine::Vector2 a, engine::Vector2 b, float distance) {
    // Comparing squares avoids a root. `distance` must not be negative, as its sign is lost, and
    // points exactly that far apart do not count as less.
    return (a - b).SqrMagnitude() < distance * distance;
}

engine::Color Expand::AddLight(engine::Color color, float value) {
    return color * std::exp2(value);
}

void Expand::SetUp(engine::Transform& transform, engine::Vector3 up) {
    float angle = UnsignedAngle({up.x, up.y}, {0, 1});
    // The angle is unsigned, while a positive z rotation turns up towards the left. An `up` of (1,
    // 0) therefore needs -90, and (-1, 0) needs 90.
    if (up.x > 0) angle = -angle;
    engine::Vector3 euler = transform.eulerAngles();
    transform.SetEulerAngles({euler.x, euler.y, angle});
}

engine::Vector3 Expand::GetRelativePosition(const engine::Transform& origin, engine::Vector3 position) {
    engine::Vector3 d = position - origin.position();
    // Projecting on unit axes undoes the origin's rotation but not its scale: a point 4 units to
    // the right gives x = 4 even if the origin is scaled by 2.
    return {engine::Vector3::Dot(d, origin.right().Normalized()),
            engine::Vector3::Dot(d, origin.up().Normalized()),
            engine::Vector3::Dot(d, origin.forward().Normalized())};
}

std::vector<engine::GameObject*> Expand::GetAllChild(engine::GameObject& parent) {
    std::vector<engine::GameObject*> all;
    parent.ForEachInHierarchy([&](engine::GameObject& go) { all.push_back(&go); });
    return all;
}

std::shared_ptr<engine::Texture2D> Expand::ReSetTextureSize(const engine::Texture2D& tex, int width,
                                                            int height) {
    auto rescaled = engine::TextureScaler::Current().Rescale(tex, width, height);
    if (!rescaled) {
        engine::Log::Error("ReSetTextureSize: " + rescaled.error());
        return nullptr;
    }
    return *rescaled;
}

float Expand::GetClipLength(const engine::Animator* animator, const std::string& clip) {
    if (!animator || clip.empty()) return 0;
    return animator->GetClipLength(clip);
}

void Expand::SetAnimProgress(engine::Animator* anim, const std::string& name, float progress) {
    if (anim) anim->Play(name, 0, std::min(progress, 1.0f));
}

}  // namespace splurge
