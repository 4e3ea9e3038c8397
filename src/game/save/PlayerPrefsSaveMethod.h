#pragma once

#include "game/save/ISave.h"

namespace splurge {

// Keeps each text as a string under its storage name in the engine's preference store. Main thread
// only, as the store is.
class PlayerPrefsSaveMethod final : public ISave {
public:
    // Every save is one flush of the store to disk (outside a batch).
    void Save(const std::string& file, const std::string& value) override;
    // An existing empty string is an empty text, not nothing.
    engine::Result<std::optional<std::string>> Load(const std::string& file) override;
    engine::Status Delete(const std::string& file) override;
    // Empties the whole store, the keys other subsystems keep there included; not flushed.
    engine::Status DeletAll() override;
    // The store's keys in order of first insertion.
    engine::Result<std::vector<std::string>> StoredNames() override;
    // A batch changes the store in memory only; the commit is one flush.
    void BeginBatch() override { batching_ = true; }
    engine::Status CommitBatch() override;

private:
    bool batching_ = false;
};

}  // namespace splurge
