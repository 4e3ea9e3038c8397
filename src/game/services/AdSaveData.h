#pragma once

#include <cstdint>

#include "engine/json/FieldTable.h"

namespace splurge {

class SaveManager;

// The stored advertising record: file "AD", key "Data".
class AdSaveData {
public:
    int32_t VideoAdPlayCount = 0;  // rewarded videos that finished, whatever their outcome
    int64_t freeAdCardDate = 0;    // travels with the record; nothing sets it

    static const engine::FieldTable& Fields();
    void Save(SaveManager& save) const;
};

}  // namespace splurge
