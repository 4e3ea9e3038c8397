#pragma once

#include <cassert>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Result.h"
#include "engine/json/FieldValue.h"
#include "engine/json/JsonValue.h"

namespace engine {

// One public field of a record: its name, its kind and where it sits in a record.
class FieldDescriptor {
public:
    const std::string& name() const { return name_; }
    FieldKind kind() const { return kind_; }

private:
    friend class FieldTable;
    template <class T>
    friend class FieldTableBuilder;
    using Address = void* (*)(void* record);

    FieldDescriptor(std::string name, FieldKind kind, Address address)
        : name_(std::move(name)), kind_(kind), address_(address) {}

    std::string name_;
    FieldKind kind_;
    Address address_;  // null for a Null field
};

template <class T>
class FieldTableBuilder;

// The list of a record type's public fields, in declaration order, built once per type:
//
//     static const FieldTable& Fields() {
//         static const FieldTable table = FieldTable::For<SettingData>()
//             .Add<&SettingData::soundVolume>("soundVolume")
//             .AddNull("OnRefreshSettingEvent");
//         return table;
//     }
//
// The table maps records to JSON objects and back and reaches fields by name. It is type-erased so
// that a base class can work on the fields of its concrete derived class (see FieldAccess).
class FieldTable {
public:
    template <class T>
    static FieldTableBuilder<T> For();

    const std::type_info& owner() const { return *owner_; }
    const std::vector<FieldDescriptor>& fields() const { return fields_; }
    // The field with exactly this name, or null.
    const FieldDescriptor* Find(std::string_view name) const;

    // The operations below take the address of a record of the owner type; FieldAccess and the
    // typed helpers of FieldAccess.h supply it.

    // A JSON object with one member per field, in table order (float fields widened to double).
    JsonValue ToJsonValue(const void* record) const;
    // Fills the record from a JSON object: members missing from it keep the record's values, members
    // without a field are ignored. An int32 field takes Int32, an int64 field Int32 or Int64, float
    // and double fields any number, bool and string fields their kind; anything else is a failure
    // that leaves the record unchanged.
    Status FromJsonValue(const JsonValue& json, void* record) const;
    // The current value of the named field (monostate for a Null field); a miss is a failure.
    Result<FieldValue> Read(const void* record, std::string_view name) const;
    // Stores a value of the field's own kind; a miss, a Null field or another kind is a failure.
    Status Write(void* record, std::string_view name, const FieldValue& value) const;

private:
    template <class T>
    friend class FieldTableBuilder;
    explicit FieldTable(const std::type_info& owner) : owner_(&owner) {}

    const std::type_info* owner_;
    std::vector<FieldDescriptor> fields_;
};

template <class T>
class FieldTableBuilder {
public:
    // Adds the field at member pointer `Member` (a field of T or of a base of T).
    template <auto Member>
    FieldTableBuilder& Add(std::string name) {
        using Value = std::remove_reference_t<decltype(std::declval<T&>().*Member)>;
        Append(FieldDescriptor(std::move(name), KindFor<Value>(),
                               [](void* record) -> void* { return &(static_cast<T*>(record)->*Member); }));
        return *this;
    }
    // Adds a field that has no value of its own (an event): written as null, ignored when read.
    FieldTableBuilder& AddNull(std::string name) {
        Append(FieldDescriptor(std::move(name), FieldKind::Null, nullptr));
        return *this;
    }

    operator FieldTable() const { return table_; }

private:
    template <class V>
    static constexpr FieldKind KindFor() {
        if constexpr (std::is_same_v<V, int32_t>)
            return FieldKind::Int32;
        else if constexpr (std::is_same_v<V, int64_t>)
            return FieldKind::Int64;
        else if constexpr (std::is_same_v<V, float>)
            return FieldKind::Float;
        else if constexpr (std::is_same_v<V, double>)
            return FieldKind::Double;
        else if constexpr (std::is_same_v<V, bool>)
            return FieldKind::Bool;
        else if constexpr (std::is_same_v<V, std::string>)
            return FieldKind::String;
        else
            static_assert(!sizeof(V), "field type without a FieldKind");
    }
    void Append(FieldDescriptor field) {
        assert(!table_.Find(field.name()) && "field listed twice");
        table_.fields_.push_back(std::move(field));
    }

    FieldTable table_{typeid(T)};
};

template <class T>
FieldTableBuilder<T> FieldTable::For() {
    return FieldTableBuilder<T>();
}

}  // namespace engine
