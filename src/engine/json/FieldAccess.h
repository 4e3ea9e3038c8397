#pragma once

#include <cassert>
#include <concepts>
#include <string_view>
#include <typeinfo>

#include "engine/json/FieldTable.h"

namespace engine {

// A record type that lists its fields: `static const FieldTable& Fields()`, built for that very type.
template <class T>
concept FieldRecord = requires {
    { T::Fields() } -> std::same_as<const FieldTable&>;
};

// The field table of T; a derived class that lists no fields of its own would reach its base's
// table here, which the assertion catches.
template <FieldRecord T>
const FieldTable& FieldsOf() {
    const FieldTable& table = T::Fields();
    assert(table.owner() == typeid(T) && "the record type lists no fields of its own");
    return table;
}

template <FieldRecord T>
JsonValue ToJsonValue(const T& record) {
    return FieldsOf<T>().ToJsonValue(&record);
}

template <FieldRecord T>
Status FromJsonValue(const JsonValue& json, T& record) {
    return FieldsOf<T>().FromJsonValue(json, &record);
}

template <FieldRecord T>
Result<FieldValue> ReadField(const T& record, std::string_view name) {
    return FieldsOf<T>().Read(&record, name);
}

template <FieldRecord T>
Status WriteField(T& record, std::string_view name, const FieldValue& value) {
    return FieldsOf<T>().Write(&record, name, value);
}

// Copies every listed field of `from` into `to`; what the table does not list (an event) stays.
template <FieldRecord T>
void CopyFields(const T& from, T& to) {
    const FieldTable& table = FieldsOf<T>();
    for (const FieldDescriptor& field : table.fields()) {
        if (field.kind() == FieldKind::Null) continue;
        Result<FieldValue> value = table.Read(&from, field.name());
        assert(value && "a listed field can be read");
        [[maybe_unused]] const Status written = table.Write(&to, field.name(), *value);
        assert(written && "a field takes a value of its own kind");
    }
}

// A record bound to its field table. A base class reaches the fields of its concrete derived class
// through a virtual function that returns `FieldAccess(*this)` from the derived class.
class FieldAccess {
public:
    template <FieldRecord T>
    explicit FieldAccess(T& record) : table_(&FieldsOf<T>()), record_(&record) {}

    const FieldTable& table() const { return *table_; }
    const FieldDescriptor* Find(std::string_view name) const { return table_->Find(name); }
    Result<FieldValue> Read(std::string_view name) const { return table_->Read(record_, name); }
    Status Write(std::string_view name, const FieldValue& value) const {
        return table_->Write(record_, name, value);
    }
    JsonValue ToJsonValue() const { return table_->ToJsonValue(record_); }
    Status FromJsonValue(const JsonValue& json) const { return table_->FromJsonValue(json, record_); }

private:
    const FieldTable* table_;
    void* record_;
};

}  // namespace engine
