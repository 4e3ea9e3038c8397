/*
 * Moves the totals between memory and the save manager. Load and Save share one file name and key,
 * so what one writes the other finds; changing either constant would leave existing totals behind.
 * Fields pairs the stored names with the members.
 */
#include "game/context/StatisticsData.h"

#include "game/save/SaveManager.h"

namespace splurge {
namespace {

const char* const kFile = "Statistics";
const char* const kKey = "Data";

}  // namespace

const engine::FieldTable& StatisticsData::Fields() {
    static const engine::FieldTable table = engine::FieldTable::For<StatisticsData>()
                                                .Add<&StatisticsData::notesThrown>("notesThrown")
                                                .Add<&StatisticsData::bestSurvivalTime>("bestSurvivalTime")
                                                .Add<&StatisticsData::gamesPlayed>("gamesPlayed")
                                                .Add<&StatisticsData::kills>("kills");
    return table;
}

StatisticsData StatisticsData::Load(SaveManager& save) {
    // An empty result becomes a default record, with each total at 0.
    return save.LoadObject<StatisticsData>(kFile, kKey).value_or(StatisticsData{});
}

void StatisticsData::Save(SaveManager& save) const {
    save.SaveObject(kFile, kKey, *this);
}

}  // namespace splurge
