/*
 * A small value set for tests of ValueBase and the command parser, covering field kinds that
 * commands can change and kinds they cannot. A test fills the permanent list, and ValueBase
 * fetches it through GetAllCommand at a refresh. The static field table gives each member the name
 * that command texts use.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/FieldAccess.h"
#include "game/shoot/ValueBase.h"

namespace splurge::shoottest {

// A value set with one field of every kind, and permanent commands set by the test.
struct TestValues : ValueBase {
    int count = 10;
    float speed = 15;
    bool flag = false;
    double ratio = 2;
    int64_t big = 5;
    std::string label = "a";
    float bonus_NotChange = 1;

    // Editing this list changes no field by itself; the new commands take effect at the next
    // RefreshValue.
    std::vector<ValueChangeCommand> permanent;
    std::vector<ValueChangeCommand> GetAllCommand() const override { return permanent; }

    static const engine::FieldTable& Fields() {
        // Built once, at the first call, and shared by all instances. The last entry, OnChanged,
        // is a name without a value behind it.
        static const engine::FieldTable table = engine::FieldTable::For<TestValues>()
                                                    .Add<&TestValues::count>("count")
                                                    .Add<&TestValues::speed>("speed")
                                                    .Add<&TestValues::flag>("flag")
                                                    .Add<&TestValues::ratio>("ratio")
                                                    .Add<&TestValues::big>("big")
                                                    .Add<&TestValues::label>("label")
                                                    .Add<&TestValues::bonus_NotChange>("bonus_NotChange")
                                                    .AddNull("OnChanged");
        return table;
    }

protected:
    // Created here because *this has the type TestValues at this point, while the base class sees
    // a plain ValueBase.
    engine::FieldAccess ValueFields() override { return engine::FieldAccess(*this); }
};

}  // namespace splurge::shoottest
