/*
 * Reads and writes the fields of a record through untyped pointers, guided by a table of
 * descriptors. A descriptor gives a field's name, its kind and a function that finds its address
 * in a record; the kind picks the C++ type used there. Values travel as FieldValue between memory,
 * JSON and callers, so kinds are checked before anything is stored. The record passed in must be
 * of the type the table was built for, as nothing here can check it.
 */
#include "engine/json/FieldTable.h"

#include <cmath>
#include <limits>
#include <utility>

namespace engine {
namespace {

// The pointer must lead to an object of exactly the kind's type. For Null it is not touched and
// may be null.
FieldValue ReadAt(FieldKind kind, const void* at) {
    switch (kind) {
        case FieldKind::Null:
            break;
        case FieldKind::Int32:
            return *static_cast<const int32_t*>(at);
        case FieldKind::Int64:
            return *static_cast<const int64_t*>(at);
        case FieldKind::Float:
            return *static_cast<const float*>(at);
        case FieldKind::Double:
            return *static_cast<const double*>(at);
        case FieldKind::Bool:
            return *static_cast<const bool*>(at);
        case FieldKind::String:
            return *static_cast<const std::string*>(at);
    }
    return std::monostate();
}

// The type held by the value decides what is written, so callers first make sure that it matches
// the field's kind. An empty value writes nothing.
void WriteAt(void* at, FieldValue value) {
    std::visit(
        [at](auto&& v) {
            using V = std::decay_t<decltype(v)>;
            if constexpr (!std::is_same_v<V, std::monostate>) *static_cast<V*>(at) = std::move(v);
        },
        std::move(value));
}

JsonValue FieldToJson(const FieldValue& value) {
    return std::visit(
        [](const auto& v) -> JsonValue {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::monostate>)
                return JsonValue();
            else if constexpr (std::is_same_v<V, float>)
                return JsonValue(static_cast<double>(v));
            else
                return JsonValue(v);
        },
        value);
}

// Doubles up to half a unit beyond the largest float still round to it.
bool RoundsToFiniteFloat(double d) {
    // The largest float is 2^128 - 2^104, and half its unit is 2^103. The comparison is strict
    // because the exact midpoint rounds to even, which is infinity. A NaN fails it too.
    return std::fabs(d) < std::numeric_limits<float>::max() + 0x1p103;
}

std::string WrongKind(const FieldDescriptor& field, const JsonValue& json) {
    return "member \"" + field.name() + "\": a " + FieldKindName(field.kind()) +
           " field cannot take a JSON " + JsonKindName(json.kind());
}

// The JSON member converted to the field's kind.
Result<FieldValue> FromJson(const FieldDescriptor& field, const JsonValue& json) {
    // Conversion is strict: no text to number, no number to bool, and an integer too wide for
    // int32 is refused, not cut. A case that does not return falls out of the switch to the common
    // error.
    switch (field.kind()) {
        case FieldKind::Null:
            return FieldValue();
        case FieldKind::Int32:
            if (json.isInt32()) return FieldValue(json.asInt32());
            break;
        case FieldKind::Int64:
            // A small integer may be held as int32 in the JSON value, so both widths are accepted.
            if (json.isInt32() || json.isInt64()) return FieldValue(json.asInt64());
            break;
        case FieldKind::Float:
            if (json.isNumber()) {
                const double d = json.asDouble();
                // Checked before the cast, which is undefined for values outside the float range:
                // 1e39 fails here, while 0.1 passes and is merely rounded.
                if (!RoundsToFiniteFloat(d))
                    return Result<FieldValue>::Failure("member \"" + field.name() +
                                                       "\": beyond the float range");
                return FieldValue(static_cast<float>(d));
            }
            break;
        case FieldKind::Double:
            if (json.isNumber()) return FieldValue(json.asDouble());
            break;
        case FieldKind::Bool:
            if (json.isBool()) return FieldValue(json.asBool());
            break;
        case FieldKind::String:
            if (json.isString()) return FieldValue(json.asString());
            break;
    }
    return Result<FieldValue>::Failure(WrongKind(field, json));
}

}  // namespace

const char* FieldKindName(FieldKind kind) {
    switch (kind) {
        case FieldKind::Null:
            return "null";
        case FieldKind::Int32:
            return "int32";
        case FieldKind::Int64:
            return "int64";
        case FieldKind::Float:
            return "float";
        case FieldKind::Double:
            return "double";
        case FieldKind::Bool:
            return "bool";
        case FieldKind::String:
            return "string";
    }
    return "unknown";
}

// Searches in table order, so the first of two fields with the same name would be found.
const FieldDescriptor* FieldTable::Find(std::string_view name) const {
    for (const FieldDescriptor& f : fields_)
        if (f.name() == name) return &f;
    return nullptr;
}

JsonValue FieldTable::ToJsonValue(const void* record) const {
    JsonObject out;
    for (const FieldDescriptor& f : fields_) {
        // The address function takes a mutable pointer, hence the cast; the record is only read
        // through it.
        void* at = f.address_ ? f.address_(const_cast<void*>(record)) : nullptr;
        out.Set(f.name(), FieldToJson(ReadAt(f.kind(), at)));
    }
    return out;
}

Status FieldTable::FromJsonValue(const JsonValue& json, void* record) const {
    const JsonObject* object = json.objectPtr();
    if (!object)
        return Status::Failure(std::string("expected a JSON object, found ") + JsonKindName(json.kind()));
    // Everything is converted before anything is stored, so that a failure leaves the record as it was.
    std::vector<std::pair<const FieldDescriptor*, FieldValue>> values;
    for (const FieldDescriptor& f : fields_) {
        // The loop follows the table, not the JSON: unknown members are ignored, and a field
        // without a member keeps its value. Null fields are passed over even if a member has their
        // name.
        const JsonValue* member = f.kind() == FieldKind::Null ? nullptr : object->Find(f.name());
        if (!member) continue;
        auto value = FromJson(f, *member);
        if (!value) return Status::Failure(value.error());
        values.emplace_back(&f, std::move(value).value());
    }
    // No conversion can fail from here on, and each value has its field's own kind, as WriteAt
    // needs.
    for (auto& [f, value] : values) WriteAt(f->address_(record), std::move(value));
    return Status();
}

Result<FieldValue> FieldTable::Read(const void* record, std::string_view name) const {
    const FieldDescriptor* f = Find(name);
    if (!f) return Result<FieldValue>::Failure("no field named \"" + std::string(name) + "\"");
    // A field without an address reads as the empty value, which is a success and not an error.
    if (!f->address_) return FieldValue();
    return ReadAt(f->kind(), f->address_(const_cast<void*>(record)));
}

Status FieldTable::Write(void* record, std::string_view name, const FieldValue& value) const {
    const FieldDescriptor* f = Find(name);
    if (!f) return Status::Failure("no field named \"" + std::string(name) + "\"");
    // Refused before the address function is used, since such a field may have none.
    if (f->kind() == FieldKind::Null) return Status::Failure("field \"" + f->name() + "\" holds no value");
    // The kinds must be equal, without the widening that JSON input gets: an int32 value is
    // refused by an int64 field.
    if (KindOf(value) != f->kind())
        return Status::Failure("field \"" + f->name() + "\" is " + FieldKindName(f->kind()) + ", not " +
                               FieldKindName(KindOf(value)));
    WriteAt(f->address_(record), value);
    return Status();
}

}  // namespace engine
