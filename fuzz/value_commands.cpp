// The command text of the tunable values: any text parsed against the shooting mode's values and
// against a set with a field of every kind, then applied, kept as a temporary change and refreshed.
#include "FuzzSupport.h"
#include "engine/json/FieldAccess.h"
#include "game/shoot/ShootValue.h"

namespace {

using splurge::ValueChangeCommand;

// One field of every kind that commands meet.
struct EveryKind : splurge::ValueBase {
    int count = 10;
    float speed = 15;
    bool flag = false;
    double ratio = 2;
    int64_t big = 5;
    std::string label = "a";
    float bonus_NotChange = 1;

    static const engine::FieldTable& Fields() {
        // The table is built on the first call and shared by every instance, so a field added to
        // the struct is unknown to it until it is added here as well.
        static const engine::FieldTable table = engine::FieldTable::For<EveryKind>()
                                                    .Add<&EveryKind::count>("count")
                                                    .Add<&EveryKind::speed>("speed")
                                                    .Add<&EveryKind::flag>("flag")
                                                    .Add<&EveryKind::ratio>("ratio")
                                                    .Add<&EveryKind::big>("big")
                                                    .Add<&EveryKind::label>("label")
                                                    .Add<&EveryKind::bonus_NotChange>("bonus_NotChange")
                                                    .AddNull("OnChanged");
        return table;
    }

protected:
    engine::FieldAccess ValueFields() override { return engine::FieldAccess(*this); }
};

// Init comes first, then the text is parsed, and text that does not parse ends the run without a
// failure. Each parsed command is applied in order, and the refresh runs while the temporary
// changes are still in place; they are taken back only at the end.
void Exercise(splurge::ValueBase& values, std::string_view text) {
    values.dontRevertValueList = {"speed", "bonus_NotChange"};
    values.Init();
    engine::Result<std::vector<ValueChangeCommand>> commands = values.GetValueCommadByString(text);
    if (!commands) return;
    // The address of this one object goes to each temporary change and to the revert at the end,
    // so both must name the same variable.
    int changer = 0;
    for (const ValueChangeCommand& command : *commands) {
        fuzz::Require(values.ApplyValueCmd(command).ok(), "a parsed command names a field");
        // An add command is thus made twice, once as a plain command above and once as a temporary
        // change.
        if (command.type == splurge::ValueChangeType::add)
            (void)values.ChangeValueTemporary(command.valueName, command.valueFloat(), command.type, &changer,
                                              false);
    }
    fuzz::Require(values.RefreshValue().ok(), "a refresh with parsed commands succeeds");
    (void)values.RevertValueTemporaty(&changer, true);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Both sets are made anew for each input, so no value or command carries over from one input
    // to the next.
    splurge::ShootValue shoot;
    Exercise(shoot, fuzz::Text(data, size));
    EveryKind every;
    Exercise(every, fuzz::Text(data, size));
    return 0;
}
