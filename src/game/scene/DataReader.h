#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/JsonValue.h"
#include "engine/math/Vector.h"

namespace splurge {

// Metres: no position or size of the scene reaches this; the readers' bound for them.
inline constexpr float kFar = 10000;

// Reads members of one object of a designer data file into values that keep their defaults when a
// member is absent or bad; each bad member is logged with the file and its path.
class DataReader {
public:
    DataReader(const engine::JsonValue* object, std::string file, std::string path);

    DataReader Child(const char* name) const { return {Find(name), file_, path_ + name + "."}; }
    // The objects of the list `name`, each with its index in the path; empty when absent or bad.
    std::vector<DataReader> Objects(const char* name) const;
    bool present() const { return object_ != nullptr; }
    bool Has(const char* name) const { return Find(name) != nullptr; }

    void Number(const char* name, float& out, float min, float max) const;
    void Integer(const char* name, int& out, int min, int max) const;
    void Vector(const char* name, engine::Vector3& out, float limit) const;
    void Size(const char* name, engine::Vector3& out, float limit) const;
    // A layer mask written as its list of layers.
    void Layers(const char* name, uint32_t& out) const;
    void String(const char* name, std::string& out) const;
    void Strings(const char* name, std::vector<std::string>& out) const;
    // A list of lists of numbers, each of `width` numbers within ±`limit`.
    void Rows(const char* name, std::vector<std::vector<float>>& out, std::size_t width, float limit) const;
    void Bad(const std::string& name, const std::string& want) const;

private:
    const engine::JsonValue* Find(const char* name) const;

    const engine::JsonValue* object_;
    std::string file_;
    std::string path_;
};

}  // namespace splurge
