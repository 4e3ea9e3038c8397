#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Result.h"
#include "engine/json/FieldAccess.h"
#include "game/shoot/ValueChangeCommand.h"
#include "game/util/Callbacks.h"

namespace splurge {

// Base of a set of tunable values: the public fields of the concrete class, changed at run time by
// value-change commands such as "maxBullet+5". A refresh puts every field back to the default
// recorded by Init and replays all commands in force, additions first, then multiplications, then
// assignments, so the result does not depend on the order in which changes were made.
// Commands reach the fields by exact name through the concrete class's field table.
class ValueBase {
public:
    ValueBase() = default;
    virtual ~ValueBase() = default;

    // Fields listed here get no recorded default and so keep what commands did to them across
    // refreshes, unless their name contains "_NotChange". Fill it before Init.
    std::vector<std::string> dontRevertValueList;
    VoidNullFunction OnValueRefreshEvent;  // raised at the end of every refresh

    // Records the current values of the int32, float and bool fields as their defaults. Must come
    // before any parse or refresh.
    void Init();
    void InitDefaultField();
    void RevertValueToDefault();
    std::optional<engine::FieldValue> GetDefaultValue(std::string_view valueKey) const;

    // Parses a command text, one command a line; changes no field. A line without an operator is
    // logged and skipped; an unknown field or an operand that does not fit the field's kind is a
    // failure of the whole text.
    engine::Result<std::vector<ValueChangeCommand>> GetValueCommadByString(std::string_view dataStr);
    // Applies one command to its field now. An operation that the field's kind does not support is
    // logged and changes nothing; a name that is no field is a failure.
    engine::Status ApplyValueCmd(const ValueChangeCommand& data);
    // The permanent commands of the concrete set.
    virtual std::vector<ValueChangeCommand> GetAllCommand() const { return {}; }
    // Recomputes every field from its default and the commands in force, then raises
    // OnValueRefreshEvent. A command naming no field is skipped and makes the refresh a failure.
    engine::Status RefreshValue();

    // Replaces the one temporary change of `whoChangeValue` (which must not be null).
    engine::Status ChangeValueTemporary(std::string valueName, float value, ValueChangeType changeType,
                                        const void* whoChangeValue, bool refreshValue);
    engine::Status ChangeValueTemporary(std::string valueName, int32_t value, ValueChangeType changeType,
                                        const void* whoChangeValue, bool refreshValue);
    bool GetValueTemporary(const void* whoChangeValue, ValueChangeCommand& cmd) const;
    // Drops the changer's temporary change; a changer without one causes nothing, not even a refresh.
    engine::Status RevertValueTemporaty(const void* whoChangeValue, bool refreshValue);

    // One field's value before and after a change.
    struct ValueChange {
        std::string valueName;
        engine::FieldValue before;
        engine::FieldValue after;
    };
    // What taking `commands` would change: each field they touch once, in the order first touched.
    // Computed with one temporary change per command on top of the commands in force, all dropped
    // again (and the values refreshed) before it returns.
    engine::Result<std::vector<ValueChange>> PreviewChange(const std::vector<ValueChangeCommand>& commands);

    // A speed bonus in percent as a cooldown factor: 0 gives 1, 100 gives 0.5, 300 gives 0.25.
    static float Fast2Cd(float fast) { return 1 / (fast / 100 + 1); }

protected:
    // The concrete class's own fields: `return engine::FieldAccess(*this);`.
    virtual engine::FieldAccess ValueFields() = 0;

private:
    engine::Status StoreTemporary(ValueChangeCommand cmd, bool refreshValue);
    engine::Status ReadOperand(ValueChangeCommand& cmd, std::string_view operand);

    std::vector<ValueChangeCommand> setData;
    std::vector<ValueChangeCommand> addData;
    std::vector<ValueChangeCommand> multiData;
    std::map<std::string, engine::FieldValue, std::less<>> defaultValues;
    // At most one temporary change per changer, in the order added; a replacement keeps its place.
    std::vector<std::pair<const void*, ValueChangeCommand>> ChangeValueTemporaryDic;
};

}  // namespace splurge
