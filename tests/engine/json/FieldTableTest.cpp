/*
 * Checks that a record's field table can write it to JSON, read it back and reach single fields by
 * name. Records list their members once in a static Fields(), and the free functions and
 * FieldAccess work from that list. JSON reading and access by name follow different rules: JSON
 * lets an integer into a floating-point field, while WriteField wants the exact kind. The last
 * part shows a base class changing fields that only its derived class declares.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Event.h"
#include "engine/json/FieldAccess.h"
#include "engine/json/JsonReader.h"
#include "engine/json/JsonWriter.h"

using namespace engine;

namespace {

struct SettingRecord {
    double soundVolume = 0.5;
    double musicVolume = 0.5;
    std::string language = "cn";
    int resolution = 2;
    int targetFps = 60;
    bool openScreenEffect = true;
    bool shake = false;
    // A float literal in a double: the nearest float to 0.8 is kept, which is why the text below
    // has 0.800000011920929 and not 0.8.
    double inputTransparent = 0.8f;
    double inputSize = 0.5;
    double inputPosition = 0.5;
    bool alreadySetLanguage = false;
    // Has no JSON form. The table lists it with AddNull, so it is written as null and skipped on
    // reading.
    Event<> OnRefreshSettingEvent;

    // The table is built on the first call and shared by all records of this type. The order of
    // the Add calls is the order of the members in the JSON text.
    static const FieldTable& Fields() {
        static const FieldTable table = FieldTable::For<SettingRecord>()
                                            .Add<&SettingRecord::soundVolume>("soundVolume")
                                            .Add<&SettingRecord::musicVolume>("musicVolume")
                                            .Add<&SettingRecord::language>("language")
                                            .Add<&SettingRecord::resolution>("resolution")
                                            .Add<&SettingRecord::targetFps>("targetFps")
                                            .Add<&SettingRecord::openScreenEffect>("openScreenEffect")
                                            .Add<&SettingRecord::shake>("shake")
                                            .Add<&SettingRecord::inputTransparent>("inputTransparent")
                                            .Add<&SettingRecord::inputSize>("inputSize")
                                            .Add<&SettingRecord::inputPosition>("inputPosition")
                                            .Add<&SettingRecord::alreadySetLanguage>("alreadySetLanguage")
                                            .AddNull("OnRefreshSettingEvent");
        return table;
    }
};

// Covers the two field kinds that SettingRecord lacks, int64_t and float.
struct Wide {
    int64_t stamp = 0;
    float ratio = 1;

    static const FieldTable& Fields() {
        static const FieldTable table =
            FieldTable::For<Wide>().Add<&Wide::stamp>("stamp").Add<&Wide::ratio>("ratio");
        return table;
    }
};

// Bad text fails the test but does not stop it: the caller goes on with a null value, which a
// record refuses to read.
JsonValue Parse(const char* text) {
    auto v = ParseJson(text);
    EXPECT_TRUE(v) << v.error();
    return v ? *v : JsonValue();
}

// Must match the defaults of SettingRecord and the order of its table character for character; a
// new field has to be added in all three places.
constexpr const char* kDefaultSettings =
    R"({"soundVolume":0.5,"musicVolume":0.5,"language":"cn","resolution":2,"targetFps":60,)"
    R"("openScreenEffect":true,"shake":false,"inputTransparent":0.800000011920929,"inputSize":0.5,)"
    R"("inputPosition":0.5,"alreadySetLanguage":false,"OnRefreshSettingEvent":null})";

}  // namespace

TEST(FieldTable, RecordIsWrittenInListedOrder) {
    EXPECT_EQ(ToJson(ToJsonValue(SettingRecord())), kDefaultSettings);
    // 1 << 40 does not fit in 32 bits, so this also shows that the stamp is not cut down on the
    // way.
    EXPECT_EQ(ToJson(ToJsonValue(Wide{int64_t{1} << 40, 0.8f})),
              R"({"stamp":1099511627776,"ratio":0.800000011920929})");
}

TEST(FieldTable, ReadingKeepsDefaultsOfMissingMembersAndIgnoresTheNullMember) {
    SettingRecord s;
    ASSERT_TRUE(
        FromJsonValue(Parse(R"({"language":"en","targetFps":30,"OnRefreshSettingEvent":[1],"other":1})"), s));
    EXPECT_EQ(s.language, "en");
    EXPECT_EQ(s.targetFps, 30);
    EXPECT_EQ(s.resolution, 2);
    EXPECT_EQ(s.soundVolume, 0.5);

    SettingRecord back;
    // The text is compared with itself after a read and a write, so a member lost or rounded on
    // the way would show.
    ASSERT_TRUE(FromJsonValue(Parse(kDefaultSettings), back));
    EXPECT_EQ(ToJson(ToJsonValue(back)), kDefaultSettings);
}

TEST(FieldTable, MemberKindsThatEachFieldKindTakes) {
    const struct {
        const char* json;
        bool accepted;
    } cases[] = {
        {R"({"resolution":3})", true},
        {R"({"resolution":3.0})", false},
        {R"({"resolution":"3"})", false},
        {R"({"resolution":3000000000})", false},
        {R"({"soundVolume":1})", true},
        {R"({"soundVolume":3000000000})", true},
        {R"({"soundVolume":true})", false},
        {R"({"language":"en"})", true},
        {R"({"language":1})", false},
        {R"({"language":null})", false},
        {R"({"shake":true})", true},
        {R"({"shake":1})", false},
        {R"({"stamp":5})", true},
        {R"({"stamp":3000000000})", true},
        {R"({"stamp":1.0})", false},
        {R"({"ratio":2})", true},
        {R"({"ratio":0.25})", true},
        {R"({"ratio":3.4028235e38})", true},
        {R"({"ratio":3.5e38})", false},
        {R"([])", false},
        {R"(null)", false},
    };
    // The kind the parser gave the number decides, not its value: 3.0 is a Double and refused by
    // an int field, although it is whole. 3000000000 is above 2147483647, so an int refuses it
    // while int64_t and double take it. For the float, 3.4028235e38 rounds to the largest float
    // and 3.5e38 is beyond it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        SettingRecord s;
        Wide w;
        const JsonValue json = Parse(c.json);
        // The record is chosen by the field name in the text. Cases that name neither field,
        // including the array and the null, go to SettingRecord.
        const bool wide = std::string(c.json).find("stamp") != std::string::npos ||
                          std::string(c.json).find("ratio") != std::string::npos;
        const Status status = wide ? FromJsonValue(json, w) : FromJsonValue(json, s);
        EXPECT_EQ(status.ok(), c.accepted) << status.error();
        if (!c.accepted) {
            EXPECT_FALSE(status.error().empty());
        }
    }
}

TEST(FieldTable, AFailedReadLeavesTheRecordUnchanged) {
    SettingRecord s;
    // The first two members are valid and come before the bad one, so a reader that stored values
    // as it went would leave 0.1 and "en" behind.
    EXPECT_FALSE(
        FromJsonValue(Parse(R"({"soundVolume":0.1,"language":"en","alreadySetLanguage":"yes"})"), s));
    EXPECT_EQ(ToJson(ToJsonValue(s)), kDefaultSettings);
}

TEST(FieldTable, ByNameReadAndWrite) {
    SettingRecord s;
    EXPECT_EQ(ReadField(s, "targetFps").value(), FieldValue(60));
    EXPECT_EQ(ReadField(s, "language").value(), FieldValue(std::string("cn")));
    // The null member can be read and gives an empty FieldValue, yet below it refuses even that
    // same value on writing.
    EXPECT_EQ(ReadField(s, "OnRefreshSettingEvent").value(), FieldValue());
    // Names are matched with case.
    EXPECT_FALSE(ReadField(s, "targetfps"));

    EXPECT_TRUE(WriteField(s, "targetFps", 30));
    EXPECT_TRUE(WriteField(s, "inputSize", 0.25));
    EXPECT_TRUE(WriteField(s, "language", std::string("en")));
    EXPECT_EQ(s.targetFps, 30);
    EXPECT_EQ(s.inputSize, 0.25);
    EXPECT_EQ(s.language, "en");

    const struct {
        const char* name;
        FieldValue value;
    } refused[] = {
        {"targetFps", 30.0}, {"inputSize", 0.25f}, {"shake", 1}, {"OnRefreshSettingEvent", FieldValue()},
        {"missing", 1},
    };
    // Nothing is converted: a double for an int, a float for a double and an int for a bool all
    // fail.
    for (const auto& r : refused) {
        SCOPED_TRACE(r.name);
        EXPECT_FALSE(WriteField(s, r.name, r.value));
    }
    EXPECT_EQ(s.targetFps, 30);
}

namespace {

// A base class that works on the fields of whatever concrete set derives from it.
struct TunableBase {
    virtual ~TunableBase() = default;
    bool locked = false;
    // Returns access bound to the complete object, which is how code in this class gets at fields
    // it cannot name.
    virtual FieldAccess fields() = 0;

    // Reads a copy, adds to it and writes it back. An unknown name returns the error from Read,
    // and a field of another kind is refused before anything is written.
    Status AddToFloat(std::string_view name, float amount) {
        auto current = fields().Read(name);
        if (!current) return Status::Failure(current.error());
        // The pointer leads into current, so current has to stay alive until the sum is made.
        const float* f = std::get_if<float>(&*current);
        if (!f) return Status::Failure("not a float field");
        // float plus float stays a float, the kind that Write needs for this field.
        return fields().Write(name, *f + amount);
    }
};

// Another base first, so that the tunable base does not sit at the start of the object.
struct Padding {
    virtual ~Padding() = default;
    double padding[3] = {};
};

// Padding holds data and comes first, so a TunableBase pointer differs from the address of the
// whole object. Field access that started from the base pointer would hit the wrong bytes.
struct Tunables : Padding, TunableBase {
    float maxBullet = 15;
    int addBulletCount = 5;

    static const FieldTable& Fields() {
        static const FieldTable table = FieldTable::For<Tunables>()
                                            .Add<&Tunables::locked>("locked")
                                            .Add<&Tunables::maxBullet>("maxBullet")
                                            .Add<&Tunables::addBulletCount>("addBulletCount");
        return table;
    }
    // Here *this is a Tunables, so the table of this class is used together with the address of
    // the whole object.
    FieldAccess fields() override { return FieldAccess(*this); }
};

}  // namespace

TEST(FieldTable, ABaseClassReachesTheFieldsOfItsDerivedClass) {
    Tunables t;
    TunableBase& base = t;
    ASSERT_TRUE(base.AddToFloat("maxBullet", 5));
    EXPECT_EQ(t.maxBullet, 20);
    EXPECT_FALSE(base.AddToFloat("addBulletCount", 1));
    EXPECT_FALSE(base.AddToFloat("nope", 1));

    ASSERT_TRUE(base.fields().Write("locked", true));
    EXPECT_TRUE(t.locked);
    EXPECT_EQ(base.fields().Find("addBulletCount")->kind(), FieldKind::Int32);
    // A whole float keeps its ".0" in the text, so 20.0 stays apart from the int 5.
    EXPECT_EQ(ToJson(base.fields().ToJsonValue()), R"({"locked":true,"maxBullet":20.0,"addBulletCount":5})");
    ASSERT_TRUE(base.fields().FromJsonValue(Parse(R"({"addBulletCount":7})")));
    EXPECT_EQ(t.addBulletCount, 7);
    // Still zero, so the writes through the base did not land in the other base.
    EXPECT_EQ(t.padding[0], 0.0);
}
