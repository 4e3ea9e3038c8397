/*
 * Computes an object's tunable fields from their defaults and a set of commands, reaching the
 * fields by name through ValueFields. Init records the defaults and has to come before the first
 * refresh. GetValueCommadByString turns text into commands, StoreTemporary keeps those that belong
 * to a changer, and GetAllCommand supplies the permanent ones. RefreshValue does not adjust
 * incrementally: it puts the defaults back and applies the whole set again, so dropping a command
 * and refreshing is enough to undo it. PreviewChange borrows that cycle to measure an effect and
 * take it back.
 */
#include "game/shoot/ValueBase.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/text/Parse.h"
#include "game/util/WrapInt.h"

namespace splurge {
namespace {

using engine::FieldKind;
using engine::FieldValue;

// Only fields of these kinds get a recorded default, and so only they are put back at the start of
// a refresh.
bool HasDefault(FieldKind kind) {
    return kind == FieldKind::Int32 || kind == FieldKind::Float || kind == FieldKind::Bool;
}

template <class T>
std::optional<FieldValue> Arithmetic(T field, T operand, ValueChangeType type) {
    switch (type) {
        case ValueChangeType::add:
            return FieldValue(static_cast<T>(field + operand));
        case ValueChangeType::multi:
            return FieldValue(static_cast<T>(field * operand));
        case ValueChangeType::set:
            return FieldValue(operand);
    }
    return std::nullopt;
}

// The field's new value, or nothing when the operation does not apply to the field's kind.
std::optional<FieldValue> Changed(const FieldValue& current, const ValueChangeCommand& cmd) {
    switch (engine::KindOf(current)) {
        case FieldKind::Int32: {
            int32_t field = std::get<int32_t>(current);
            switch (cmd.type) {
                case ValueChangeType::add:
                    // Signed overflow of a plain + or * is undefined in C++, hence the helpers for
                    // integers.
                    return FieldValue(AddWrap(field, cmd.valueInt()));
                case ValueChangeType::multi:
                    return FieldValue(MulWrap(field, cmd.valueInt()));
                case ValueChangeType::set:
                    return FieldValue(cmd.valueInt());
            }
            break;
        }
        case FieldKind::Float:
            return Arithmetic(std::get<float>(current), cmd.valueFloat(), cmd.type);
        case FieldKind::Double:
            return Arithmetic(std::get<double>(current), static_cast<double>(cmd.valueFloat()), cmd.type);
        // A switch can only be assigned; add and multi fall through to the empty result, which
        // ApplyValueCmd logs.
        case FieldKind::Bool:
            if (cmd.type == ValueChangeType::set) return FieldValue(cmd.valueBool);
            break;
        case FieldKind::String:
            if (cmd.type == ValueChangeType::add)
                return FieldValue(std::get<std::string>(current) + cmd.valueString);
            if (cmd.type == ValueChangeType::set) return FieldValue(cmd.valueString);
            break;
        default:
            break;
    }
    return std::nullopt;
}

bool IsKnownType(ValueChangeType type) {
    return type == ValueChangeType::add || type == ValueChangeType::multi || type == ValueChangeType::set;
}

}  // namespace

// Call it on the finished object while its fields still hold their starting values. It goes
// through the virtual ValueFields, which a base constructor could not dispatch to the derived
// class.
void ValueBase::Init() {
    InitDefaultField();
}

void ValueBase::InitDefaultField() {
    // A second call takes whatever the fields hold now as the new defaults, including the effect
    // of commands already applied.
    defaultValues.clear();
    engine::FieldAccess fields = ValueFields();
    for (const engine::FieldDescriptor& f : fields.table().fields()) {
        if (!HasDefault(f.kind())) continue;
        bool listed = std::find(dontRevertValueList.begin(), dontRevertValueList.end(), f.name()) !=
                      dontRevertValueList.end();
        // A listed field is left without a default, so a refresh does not put it back; one whose
        // name contains "_NotChange" is recorded even when listed.
        if (listed && f.name().find("_NotChange") == std::string::npos) continue;
        defaultValues[f.name()] = *fields.Read(f.name());
    }
}

void ValueBase::RevertValueToDefault() {
    engine::FieldAccess fields = ValueFields();
    for (const auto& [name, value] : defaultValues) {
        // A failed write is logged and the loop goes on, so one bad field does not keep the others
        // from their defaults.
        engine::Status written = fields.Write(name, value);
        if (!written) engine::Log::Error(written.error());
    }
}

std::optional<engine::FieldValue> ValueBase::GetDefaultValue(std::string_view valueKey) const {
    // Empty for a name that was not recorded: an unknown field, a kind without defaults, or
    // anything before Init.
    auto it = defaultValues.find(valueKey);
    if (it == defaultValues.end()) return std::nullopt;
    return it->second;
}

// The kind of the named field, not the look of the text, decides the parser: "2" is read as an
// integer for passCount and as a float for damage. An unknown name fails here, before anything is
// parsed.
engine::Status ValueBase::ReadOperand(ValueChangeCommand& cmd, std::string_view operand) {
    engine::Result<FieldValue> current = ValueFields().Read(cmd.valueName);
    if (!current) return engine::Status::Failure(current.error());
    switch (engine::KindOf(*current)) {
        case FieldKind::Int32: {
            auto v = engine::ParseInt(operand);
            if (!v) return engine::Status::Failure(v.error());
            cmd.SetValueInt(*v);
            break;
        }
        case FieldKind::Float:
        case FieldKind::Double: {
            auto v = engine::ParseFloat(operand);
            if (!v) return engine::Status::Failure(v.error());
            cmd.SetValueFloat(*v);
            break;
        }
        case FieldKind::Bool: {
            auto v = engine::ParseBool(operand);
            if (!v) return engine::Status::Failure(v.error());
            cmd.valueBool = *v;
            break;
        }
        case FieldKind::String:
            cmd.valueString = std::string(operand);
            break;
        default:
            break;  // a kind that commands cannot change: the operand stays unset
    }
    return {};
}

// One command per line, with blanks removed everywhere, even inside a string operand. A line
// without an operator is logged and skipped, whereas an unknown field or unreadable operand fails
// the whole text and discards the commands already read.
engine::Result<std::vector<ValueChangeCommand>> ValueBase::GetValueCommadByString(std::string_view dataStr) {
    using ListResult = engine::Result<std::vector<ValueChangeCommand>>;
    std::string text;
    for (char c : dataStr)
        if (c != ' ') text += c;

    std::vector<ValueChangeCommand> commands;
    // The last line needs no newline: find returns npos, min turns that into the text's size, and
    // start then lands one past it, ending the loop. Empty text passes through once as an empty
    // line.
    for (std::size_t start = 0; start <= text.size();) {
        std::size_t end = std::min(text.find('\n', start), text.size());
        std::string_view line = std::string_view(text).substr(start, end - start);
        start = end + 1;
        if (line.empty()) continue;

        // The first operator present wins, in this order: "maxBullet=-2" assigns -2.
        ValueChangeCommand cmd;
        char op;
        if (line.find('+') != line.npos) {
            op = '+';
            cmd.type = ValueChangeType::add;
        } else if (line.find('*') != line.npos) {
            op = '*';
            cmd.type = ValueChangeType::multi;
        } else if (line.find('=') != line.npos) {
            op = '=';
            cmd.type = ValueChangeType::set;
        } else if (line.find('-') != line.npos) {
            op = '-';
            cmd.type = ValueChangeType::add;
        } else {
            engine::Log::Info("未找到操作符" + std::string(line));
            continue;
        }
        // Name before the first operator, operand up to the next one; further pieces are ignored.
        std::size_t at = line.find(op);
        cmd.valueName = std::string(line.substr(0, at));
        std::string_view rest = line.substr(at + 1);
        // Without a second operator find gives npos and substr takes the whole rest. "damage+1+2"
        // gives the operand "1".
        std::string_view operand = rest.substr(0, rest.find(op));

        engine::Status read = ReadOperand(cmd, operand);
        if (!read) {
            engine::Log::Error(line);
            engine::Log::Error(read.error());
            return ListResult::Failure("\"" + std::string(line) + "\": " + read.error());
        }
        // Subtraction is stored as adding the negated operand: "maxBullet-3" adds -3, turning 15
        // into 12. Both numeric forms are negated because the field's kind decides which one
        // Changed reads.
        if (op == '-') {
            cmd.SetValueFloat(-cmd.valueFloat());
            cmd.SetValueInt(NegWrap(cmd.valueInt()));
        }
        commands.push_back(std::move(cmd));
    }
    return commands;
}

// Changes the live field once, on top of its present value, so calling it twice with an add adds
// twice. Fails for an unknown name or a refused write; an operation that does not suit the field's
// kind is logged but still counts as success.
engine::Status ValueBase::ApplyValueCmd(const ValueChangeCommand& data) {
    engine::FieldAccess fields = ValueFields();
    engine::Result<FieldValue> current = fields.Read(data.valueName);
    if (!current) return engine::Status::Failure(current.error());
    if (!IsKnownType(data.type)) return {};
    std::optional<FieldValue> next = Changed(*current, data);
    if (!next) {
        engine::Log::Error("未找到数据类型");
        return {};
    }
    return fields.Write(data.valueName, *next);
}

// Applies all adds, then all multiplications, then all assignments, whatever order the commands
// arrived in. With maxBullet at its default 15, "maxBullet*2" and "maxBullet+5" give (15 + 5) * 2
// = 40 either way round, and a "maxBullet=10" among them makes it 10.
engine::Status ValueBase::RefreshValue() {
    RevertValueToDefault();
    addData.clear();
    multiData.clear();
    setData.clear();
    auto AddCommandToList = [this](const ValueChangeCommand& cmd) {
        switch (cmd.type) {
            case ValueChangeType::set:
                setData.push_back(cmd);
                break;
            case ValueChangeType::multi:
                multiData.push_back(cmd);
                break;
            case ValueChangeType::add:
                addData.push_back(cmd);
                break;
        }
    };
    // Permanent commands are listed before temporary ones, so where both assign the same field the
    // temporary value is written last and stays.
    for (const ValueChangeCommand& cmd : GetAllCommand()) AddCommandToList(cmd);
    for (const auto& [who, cmd] : ChangeValueTemporaryDic) AddCommandToList(cmd);

    // A command naming no field is skipped rather than ending the refresh half-way, so that every
    // other field still ends up consistent with its commands.
    engine::Status result;
    for (const auto* list : {&addData, &multiData, &setData}) {
        for (const ValueChangeCommand& cmd : *list) {
            engine::Status applied = ApplyValueCmd(cmd);
            if (applied) continue;
            engine::Log::Error(applied.error());
            // The first failure is the one returned; later ones are only logged.
            if (result) result = applied;
        }
    }
    // Raised once all lists are applied, even after a failure, so handlers do not see
    // half-computed fields.
    if (OnValueRefreshEvent.HasHandlers()) OnValueRefreshEvent.Raise();
    return result;
}

// A changer holds one command at a time: a second one replaces the first in place, even if it
// names another field. The pointer serves only as an identity and is not dereferenced. With
// refreshValue false the fields keep their values until the next refresh.
engine::Status ValueBase::StoreTemporary(ValueChangeCommand cmd, bool refreshValue) {
    const void* who = cmd.whoChangeValue;
    if (!who) return engine::Status::Failure("a temporary change needs a changer");
    auto it = std::find_if(ChangeValueTemporaryDic.begin(), ChangeValueTemporaryDic.end(),
                           [&](const auto& entry) { return entry.first == who; });
    if (it != ChangeValueTemporaryDic.end())
        it->second = std::move(cmd);
    else
        ChangeValueTemporaryDic.emplace_back(who, std::move(cmd));
    return refreshValue ? RefreshValue() : engine::Status();
}

engine::Status ValueBase::ChangeValueTemporary(std::string valueName, float value, ValueChangeType changeType,
                                               const void* whoChangeValue, bool refreshValue) {
    ValueChangeCommand cmd;
    cmd.valueName = std::move(valueName);
    cmd.SetValueFloat(value);
    cmd.type = changeType;
    cmd.whoChangeValue = whoChangeValue;
    return StoreTemporary(std::move(cmd), refreshValue);
}

// An int argument selects this overload and a float the other; Changed reads the integer form for
// Int32 fields and the float form for Float and Double.
engine::Status ValueBase::ChangeValueTemporary(std::string valueName, int32_t value,
                                               ValueChangeType changeType, const void* whoChangeValue,
                                               bool refreshValue) {
    ValueChangeCommand cmd;
    cmd.valueName = std::move(valueName);
    cmd.SetValueInt(value);
    cmd.type = changeType;
    cmd.whoChangeValue = whoChangeValue;
    return StoreTemporary(std::move(cmd), refreshValue);
}

bool ValueBase::GetValueTemporary(const void* whoChangeValue, ValueChangeCommand& cmd) const {
    for (const auto& [who, stored] : ChangeValueTemporaryDic) {
        if (who == whoChangeValue) {
            cmd = stored;
            return true;
        }
    }
    // On a miss the caller's command is reset, so nothing from an earlier lookup lingers in it.
    cmd = ValueChangeCommand();
    return false;
}

engine::Status ValueBase::RevertValueTemporaty(const void* whoChangeValue, bool refreshValue) {
    auto removed = std::erase_if(ChangeValueTemporaryDic,
                                 [&](const auto& entry) { return entry.first == whoChangeValue; });
    // A changer with nothing stored is no error, and costs neither a refresh nor an event. After a
    // removal without a refresh, the fields still show the dropped change.
    if (removed == 0 || !refreshValue) return {};
    return RefreshValue();
}

// Works on the live fields: the commands are stored as temporary changes, a refresh yields the
// values after, and a second refresh restores the state. With damage at 1, previewing "damage+1"
// reports 1 and 2 and leaves 1. OnValueRefreshEvent is raised both times, so its handlers see the
// previewed values in between.
engine::Result<std::vector<ValueBase::ValueChange>> ValueBase::PreviewChange(
    const std::vector<ValueChangeCommand>& commands) {
    using R = engine::Result<std::vector<ValueChange>>;
    std::vector<ValueChange> changes;
    engine::FieldAccess fields = ValueFields();
    for (const ValueChangeCommand& c : commands) {
        // Two commands on one field share a single entry, whose `after` holds their combined
        // effect.
        if (std::any_of(changes.begin(), changes.end(),
                        [&](const ValueChange& v) { return v.valueName == c.valueName; }))
            continue;
        auto value = fields.Read(c.valueName);
        // Returning here needs no undoing, since no temporary change has been stored yet.
        if (!value) return R::Failure(value.error());
        changes.push_back({c.valueName, *value, *value});
    }
    // Each command is its own changer (its place in the list), so none replaces another.
    for (const ValueChangeCommand& c : commands) {
        ValueChangeCommand temporary = c;
        temporary.whoChangeValue = &c;
        if (engine::Status s = StoreTemporary(std::move(temporary), false); !s) return R::Failure(s.error());
    }
    // The status is kept rather than returned at once, because the temporary changes must be
    // dropped before a failure is reported.
    const engine::Status refreshed = RefreshValue();
    for (ValueChange& change : changes)
        if (auto after = fields.Read(change.valueName); after && refreshed) change.after = *after;
    // Without a refresh, dropping a temporary change cannot fail.
    for (const ValueChangeCommand& c : commands) static_cast<void>(RevertValueTemporaty(&c, false));
    // Recomputes the fields without the previewed commands; until this runs they still hold the
    // preview.
    if (engine::Status s = RefreshValue(); !s) return R::Failure(s.error());
    if (!refreshed) return R::Failure(refreshed.error());
    return changes;
}

}  // namespace splurge
