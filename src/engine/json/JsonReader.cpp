#include "engine/json/JsonReader.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Excerpt.h"

namespace engine {
namespace {

// Builds a JsonValue from nlohmann's SAX events. Containers being filled wait on a stack, so the
// depth is bounded by kMaxJsonDepth rather than by the call stack.
constexpr std::size_t kMaxErrorBytes = 300;

class TreeBuilder {
public:
    using json = nlohmann::json;

    bool null() { return Add(JsonValue()); }
    bool boolean(bool b) { return Add(JsonValue(b)); }
    bool number_integer(json::number_integer_t i) {
        if (i >= std::numeric_limits<int32_t>::min() && i <= std::numeric_limits<int32_t>::max())
            return Add(JsonValue(static_cast<int32_t>(i)));
        return Add(JsonValue(static_cast<int64_t>(i)));
    }
    bool number_unsigned(json::number_unsigned_t u) {
        if (u <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max()))
            return Add(JsonValue(static_cast<int32_t>(u)));
        if (u <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
            return Add(JsonValue(static_cast<int64_t>(u)));
        return Add(JsonValue(static_cast<double>(u)));
    }
    bool number_float(json::number_float_t d, const json::string_t& text) {
        if (!std::isfinite(d)) return Fail("number out of range: " + Excerpt(text, kMaxErrorBytes));
        return Add(JsonValue(d));
    }
    bool string(json::string_t& s) { return Add(JsonValue(std::move(s))); }
    bool binary(json::binary_t&) { return Fail("binary values are not JSON text"); }
    bool start_object(std::size_t) { return Open(JsonObject()); }
    bool key(json::string_t& k) {
        keys_.back() = std::move(k);
        return true;
    }
    bool end_object() { return Close(); }
    bool start_array(std::size_t) { return Open(JsonArray()); }
    bool end_array() { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
        // nlohmann's text starts with its own exception id in brackets; the rest is the reason. It
        // quotes the token last read, which may be long or not UTF-8.
        std::string_view what = e.what();
        const auto close = what.find("] ");
        return Fail(Excerpt(close == std::string::npos ? what : what.substr(close + 2), kMaxErrorBytes));
    }

    JsonValue& root() { return root_; }
    const std::string& error() const { return error_; }

private:
    bool Fail(std::string error) {
        if (error_.empty()) error_ = std::move(error);
        return false;
    }
    bool Open(JsonValue container) {
        if (open_.size() >= static_cast<std::size_t>(kMaxJsonDepth))
            return Fail("nesting deeper than " + std::to_string(kMaxJsonDepth) + " levels");
        open_.push_back(std::move(container));
        keys_.emplace_back();
        return true;
    }
    bool Close() {
        JsonValue done = std::move(open_.back());
        open_.pop_back();
        keys_.pop_back();
        return Add(std::move(done));
    }
    bool Add(JsonValue v) {
        if (open_.empty()) {
            root_ = std::move(v);
        } else if (JsonArray* a = open_.back().arrayPtr()) {
            a->push_back(std::move(v));
        } else {
            open_.back().objectPtr()->Set(std::move(keys_.back()), std::move(v));
        }
        return true;
    }

    std::vector<JsonValue> open_;
    std::vector<std::string> keys_;  // the pending member name of each open container
    JsonValue root_;
    std::string error_;
};

}  // namespace

Result<JsonValue> ParseJson(std::string_view text) {
    // nlohmann takes a NUL byte for the end of the input; in JSON text it is never valid.
    if (const auto nul = text.find('\0'); nul != std::string_view::npos)
        return Result<JsonValue>::Failure("NUL byte at offset " + std::to_string(nul));
    TreeBuilder builder;
    bool ok = false;
    try {
        ok = nlohmann::json::sax_parse(text.data(), text.data() + text.size(), &builder);
    } catch (const std::exception& e) {
        return Result<JsonValue>::Failure(std::string("JSON reader failed: ") + e.what());
    }
    if (!ok) return Result<JsonValue>::Failure(builder.error().empty() ? "invalid JSON" : builder.error());
    return std::move(builder.root());
}

}  // namespace engine
