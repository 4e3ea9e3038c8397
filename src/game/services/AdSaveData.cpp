/*
 * Names the stored fields of the advertising record and writes it under the same file and key that
 * ADManagerBase::Init reads.
 */
#include "game/services/AdSaveData.h"

#include "game/save/SaveManager.h"

namespace splurge {

const engine::FieldTable& AdSaveData::Fields() {
    // Built once, on first use.
    static const engine::FieldTable table = engine::FieldTable::For<AdSaveData>()
                                                .Add<&AdSaveData::VideoAdPlayCount>("VideoAdPlayCount")
                                                .Add<&AdSaveData::freeAdCardDate>("freeAdCardDate");
    return table;
}

void AdSaveData::Save(SaveManager& save) const {
    save.SaveObject("AD", "Data", *this);
}

}  // namespace splurge
