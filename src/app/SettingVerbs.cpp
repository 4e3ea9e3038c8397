/*
 * Adds the `setting` verb to the script runner, turning the verb's text into a value of the kind
 * the named field has. The verb is two functions that share one conversion: the first only reports
 * whether NAME and VALUE are acceptable, and the second converts them again, writes the field,
 * applies the settings and plays a frame. The field list comes from the settings record's own
 * descriptors, so the accepted names and kinds follow the record.
 */
#include "app/SettingVerbs.h"

#include <cmath>

#include "app/ScenarioRunner.h"
#include "engine/json/FieldAccess.h"
#include "engine/text/Parse.h"
#include "game/context/SettingData.h"

namespace splurge {
namespace {

using engine::Status;
using Args = std::vector<std::string>;

// VALUE read as the kind of the settings field NAME.
engine::Result<engine::FieldValue> SettingValue(const std::string& name, const std::string& text) {
    using R = engine::Result<engine::FieldValue>;
    const engine::FieldDescriptor* field = SettingData::Fields().Find(name);
    // A field of kind Null counts as unknown, and the message below leaves such fields out of its
    // list too.
    if (!field || field->kind() == engine::FieldKind::Null) {
        std::string names;
        for (const engine::FieldDescriptor& f : SettingData::Fields().fields())
            if (f.kind() != engine::FieldKind::Null) names += (names.empty() ? "" : ", ") + f.name();
        return R::Failure("no setting " + Quoted(name) + "; the settings are: " + names);
    }
    switch (field->kind()) {
        case engine::FieldKind::Int32: {
            auto v = engine::ParseInt(text);
            if (!v) return R::Failure(name + " wants a whole number, got " + Quoted(text));
            return engine::FieldValue(*v);
        }
        case engine::FieldKind::Double: {
            auto v = engine::ParseDouble(text);
            // A stored record holds finite numbers only.
            if (!v || !std::isfinite(*v)) return R::Failure(name + " wants a number, got " + Quoted(text));
            return engine::FieldValue(*v);
        }
        case engine::FieldKind::Bool: {
            auto v = engine::ParseBool(text);
            if (!v) return R::Failure(name + " wants true or false, got " + Quoted(text));
            return engine::FieldValue(*v);
        }
        case engine::FieldKind::String:
            return engine::FieldValue(text);
        // Any other kind has no text form here, so a script naming such a field fails.
        default:
            return R::Failure(name + " cannot be set from a script");
    }
}

}  // namespace

// Both `runner` and `game` are captured by reference and must outlive the verb.
void AddSettingVerbs(ScenarioRunner& runner, const RunningGame& game) {
    runner.AddVerb("setting", {2, 2, "setting NAME VALUE",
                               [](const Args& a) {
                                   auto value = SettingValue(a[0], a[1]);
                                   return value ? Status() : Status::Failure(value.error());
                               },
                               [&runner, &game](const Args& a) {
                                   // Read at each call, since the context may still be null when
                                   // the verb is added.
                                   GameContext* context = game.context;
                                   if (!context) return Status::Failure("the game is not running");
                                   auto value = SettingValue(a[0], a[1]);
                                   if (!value) return Status::Failure(value.error());
                                   // The value is already converted here, so bad text returns
                                   // earlier and leaves the record untouched.
                                   if (Status set = engine::WriteField(context->settingData, a[0], *value);
                                       !set)
                                       return set;
                                   context->ApplySetting(true);
                                   // One frame passes before the verb ends, so the script's next
                                   // line meets the game after a frame with the new setting.
                                   runner.RunFrames(1);
                                   return Status();
                               }});
}

}  // namespace splurge
