#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <ranges>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Result.h"
#include "engine/core/Scene.h"
#include "engine/json/JsonValue.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine {
class Animator;
class Texture2D;
}  // namespace engine

namespace splurge {

// The game's static helper library: two random streams, weighted choice, time and version texts,
// JSON conversions, rich-text markup and small geometry and scene helpers. Main thread only.
class Expand {
public:
    Expand() = delete;

    // Two random streams over the engine's one global generator. A draw loads the chosen stream's
    // state into the generator, draws once and stores the new state back; the generator's earlier
    // state is not restored, so direct users of engine::Random continue from there.
    // `bySeedStatic` true selects staticRandomState, false trueRandomState.
    static inline engine::Random::State staticRandomState{};
    static inline engine::Random::State trueRandomState{};

    static void SetRandomSeed(int seed);
    static void SetRandomSeed2TrueRandom(int seed);

    static int GetRandom(int min, int max, bool bySeedStatic);        // [min, max); min when equal
    static float GetRandom(float min, float max, bool bySeedStatic);  // [min, max]
    // False without a draw when `value` < 0; otherwise a draw in [0, 1] below `value`.
    static bool GetProbability(float value, bool bySeedStatic);
    // A draw in [0, 100] below `weight`.
    static bool Probability(float weight, bool bySeedStatic);
    // Index chosen with the given relative weights; -1 for no weights.
    static int GetRandomByWeight(std::span<const int> weight, bool bySeedStatic);
    static int GetRandomByWeight(std::span<const float> weight, bool bySeedStatic);
    // The element of `list` at the index chosen over `weights`; T{} when that index is not in `list`.
    template <std::ranges::random_access_range R>
    static std::ranges::range_value_t<R> GetRandomByWeight(const R& list, std::span<const float> weights,
                                                           bool isStatic) {
        return At(list, GetRandomByWeight(weights, isStatic));
    }
    // An element at a draw in [0, count); T{} for an empty collection (after the draw).
    template <std::ranges::random_access_range R>
    static std::ranges::range_value_t<R> GetRandom(const R& arr, bool isStatic) {
        return At(arr, GetRandom(0, static_cast<int>(std::ranges::size(arr)), isStatic));
    }
    // As GetRandom, but an empty collection gives T{} without a draw.
    template <std::ranges::random_access_range R>
    static std::ranges::range_value_t<R> GetRandomArray(const R& array, bool isStatic) {
        if (std::ranges::empty(array)) return {};
        return GetRandom(array, isStatic);
    }
    // Unit vector at a random angle a in [0, 360] degrees: (sin a, cos a).
    static engine::Vector2 GetRandomOnCircle(bool bySeedStatic);

    // "mm:ss" (minutes not wrapped) or "hh:mm:ss", every field at least two digits.
    static std::string GetTime(int time, bool haveHour);
    static std::string FormatSecondMS(int second);          // "1:5"
    static std::string FormatSecondHMS(int second);         // "1:0:5"
    static std::string NumberToStringVersion(int version);  // 1002003 gives "1.2.3"
    // "1.2.3" gives 1002003; fewer than three parts or a part that is no integer is a failure.
    static engine::Result<int> StringToNumberVersion(std::string_view version);
    // Whole seconds from the Unix epoch (taken as local time) to the local `value`.
    static int ToTimeStamp(engine::DateTime value);
    static engine::DateTime ConvertTimestamp(int timestamp);  // local date-time
    // Milliseconds since 1970-01-01 08:00:00 on the clock of `time`.
    static double GetTimeStamp(engine::DateTime time);
    static bool IsSameDay(engine::DateTime t1, engine::DateTime t2);

    static constexpr std::string_view setColorFormat = "<color=#{0}>{1}</color>";
    static std::string SetColor(std::string_view text, engine::Color color);  // alpha dropped
    static std::string SetColor(std::string_view text, std::string_view colorStr);
    static std::string SetSize(std::string_view org, float size);
    static std::string SetBlod(std::string_view org);
    // `absolutePath` with every occurrence of `relativeTo` removed and one leading "/" dropped,
    // after turning backslashes into "/" in both.
    static std::string RelativePath(std::string_view absolutePath, std::string_view relativeTo);
    static bool NotNullOrEmpty(std::string_view s) { return !s.empty(); }
    static bool NotNullOrEmpty(const std::string* s) { return s && !s->empty(); }
    static bool IsNullOrEmpty(std::string_view s) { return s.empty(); }
    static bool IsNullOrEmpty(const std::string* s) { return !s || s->empty(); }

    // JSON conversions: a null pointer or a JSON null is a missing value.
    static int ToInt(const engine::JsonValue* data);
    static int ToInt(const engine::JsonValue& data) { return ToInt(&data); }
    static int64_t ToLong(const engine::JsonValue* data);
    static int64_t ToLong(const engine::JsonValue& data) { return ToLong(&data); }
    static float ToFloat(const engine::JsonValue* data);
    static float ToFloat(const engine::JsonValue& data) { return ToFloat(&data); }
    // The value's text parsed as a number; text that is no number logs "ToDouble ERROR" and gives 0.
    static double ToDouble(const engine::JsonValue* data);
    static double ToDouble(const engine::JsonValue& data) { return ToDouble(&data); }
    // Array elements that are absent read as 0.
    static engine::Vector2 ToVector2(const engine::JsonValue& data);
    static engine::Vector2 ToVector(const engine::JsonValue& data) { return ToVector2(data); }
    static engine::Vector3 ToVector3(const engine::JsonValue& data);
    static engine::Vector2Int ToVector2Int(const engine::JsonValue& data);
    static engine::JsonValue ToJsonData(engine::Vector2Int v);
    static engine::JsonValue ToJson(engine::Vector2 v);
    static engine::JsonValue ToJson(engine::Vector3 v);  // z is not written
    static bool IsVector(const engine::JsonValue& data);

    // Geometry: angles in degrees.
    static constexpr float kPi = 3.1415927f;
    // Turns the vector clockwise by `angle`; the 3D form drops z.
    static engine::Vector2 RotateByAngle(engine::Vector2 v, float angle);
    static engine::Vector2 RotateByAngle(engine::Vector3 v, float angle);
    static engine::Vector2 RotateAngle(engine::Vector2 v, float angle) { return RotateByAngle(v, angle); }
    static engine::Vector3 VectorRotate(engine::Vector3 ori, float angle, engine::Vector3 axe);
    // The xy part of unit(target) scaled by the length of `org` along it.
    static engine::Vector2 GetProjection(engine::Vector3 org, engine::Vector3 target);
    static engine::Vector2 GetProjection(engine::Vector2 org, engine::Vector3 target);
    static float GetProjectionValue(engine::Vector3 org, engine::Vector3 target);
    static float GetProjectionValue(engine::Vector2 org, engine::Vector3 target);
    static float Angle2PiAngle(float angle) { return angle * kPi / 180; }
    static float PiAngle2Angle(float angle) { return angle / kPi * 180; }
    static engine::Vector2 To2D(engine::Vector3 v) { return {v.x, v.y}; }
    static engine::Vector3 To3D(engine::Vector2 v) { return {v.x, v.y, 0}; }
    static engine::Vector3 To3D(engine::Vector2Int v) {
        return {static_cast<float>(v.x), static_cast<float>(v.y), 0};
    }
    static int Round(float value);  // halves away from zero
    static engine::Vector2Int ToInt(engine::Vector2 v) { return {Round(v.x), Round(v.y)}; }
    static engine::Vector3Int ToInt(engine::Vector3 v) { return {Round(v.x), Round(v.y), Round(v.z)}; }
    static int GetFloor(float value);
    static int GetCeil(float value);
    static float GetAbs(float value);
    static float GetAbs(int value);
    static bool IsInt(float value);
    static bool IsDistanceLess(engine::Vector2 a, engine::Vector2 b, float distance);
    // Both strictly positive or both strictly negative.
    static bool IsSameSymbol(float a, float b) { return (a > 0 && b > 0) || (a < 0 && b < 0); }
    static bool IsSameSymbol(int a, int b) { return (a > 0 && b > 0) || (a < 0 && b < 0); }
    static engine::Color AddLight(engine::Color color, float value);  // every channel × 2^value
    static engine::Color SetColorAlpha(engine::Color color, float a) {
        return {color.r, color.g, color.b, a};
    }
    static bool Incloud(uint32_t mask, int layer) { return (mask >> (layer & 31)) & 1u; }

    // Sets the z Euler angle so that the transform's up axis points along (up.x, up.y).
    static void SetUp(engine::Transform& transform, engine::Vector3 up);
    // `position` in the unit axes of `origin`, scale ignored.
    static engine::Vector3 GetRelativePosition(const engine::Transform& origin, engine::Vector3 position);
    // `parent` first, then its descendants depth-first in pre-order, inactive ones included.
    static std::vector<engine::GameObject*> GetAllChild(engine::GameObject& parent);
    // Seconds of the first clip named `clip` of the animator's controller; 0 when there is none.
    static float GetClipLength(const engine::Animator* animator, const std::string& clip);
    // Plays state `name` from normalised time min(progress, 1); nothing without an animator.
    static void SetAnimProgress(engine::Animator* anim, const std::string& name, float progress);
    // A copy of `tex` drawn into width × height pixels (engine::TextureScaler: on the graphics card
    // in the window, on the CPU headless); null, with the reason logged, when it cannot be made.
    static std::shared_ptr<engine::Texture2D> ReSetTextureSize(const engine::Texture2D& tex, int width,
                                                               int height);

    // Item `index` of a list of interface items, grown by copies of the first item's object under
    // the same parent. An empty list (or a destroyed first item) logs an error and gives null.
    template <class T>
    static T* GetOrCreatUIItem(std::vector<T*>& list, int index) {
        return GrowItems<T>(list, index);
    }
    template <class T>
    static T* GetOrCreatUIItem(std::vector<engine::Handle<T>>& list, int index) {
        return GrowItems<T>(list, index);
    }

    // The element at `index` clamped into the collection; T{} for an empty one.
    template <std::ranges::random_access_range R>
    static std::ranges::range_value_t<R> GetValueInRange(const R& list, int index) {
        const auto count = static_cast<int>(std::ranges::size(list));
        if (count == 0) return {};
        return At(list, std::clamp(index, 0, count - 1));
    }
    template <std::ranges::input_range R, class T>
    static bool Contains(const R& arr, const T& obj) {
        return std::find(std::ranges::begin(arr), std::ranges::end(arr), obj) != std::ranges::end(arr);
    }

private:
    template <class R>
    static std::ranges::range_value_t<R> At(const R& list, int index) {
        if (index < 0 || static_cast<std::size_t>(index) >= std::ranges::size(list)) return {};
        return std::ranges::begin(list)[index];
    }

    static auto* ItemPointer(auto* item) { return item; }
    template <class T>
    static T* ItemPointer(const engine::Handle<T>& item) {
        return item.get();
    }

    template <class T, class Item>
    static T* GrowItems(std::vector<Item>& list, int index) {
        T* first = list.empty() ? nullptr : ItemPointer(list.front());
        if (!first) {
            engine::Log::Error("数组没有成员 无法创建");
            return nullptr;
        }
        if (index < 0) return nullptr;
        while (list.size() <= static_cast<std::size_t>(index)) {
            T& copy = first->gameObject().scene().Instantiate(*first, first->transform().parent());
            list.push_back(Item(&copy));
        }
        return ItemPointer(list[static_cast<std::size_t>(index)]);
    }
};

}  // namespace splurge
