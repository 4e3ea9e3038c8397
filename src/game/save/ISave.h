#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Result.h"

namespace splurge {

// A storage back-end: one opaque text per storage name (a base name plus a slot suffix).
class ISave {
public:
    virtual ~ISave() = default;

    virtual void Save(const std::string& file, const std::string& value) = 0;
    // The stored text, or nothing when none is stored; a failure when the text cannot be read.
    virtual engine::Result<std::optional<std::string>> Load(const std::string& file) = 0;
    // Deleting a name that holds nothing is logged and succeeds.
    virtual engine::Status Delete(const std::string& file) = 0;
    virtual engine::Status DeletAll() = 0;

    // Every name that holds a text (and, for the preference store, every other key of the store).
    virtual engine::Result<std::vector<std::string>> StoredNames() = 0;

    // Between BeginBatch and CommitBatch, Save, Delete and DeletAll change only what Load sees;
    // CommitBatch puts the result on disk in one step, so that a crash leaves storage as it was
    // before the batch or as the batch left it. Every batch ends with CommitBatch.
    virtual void BeginBatch() = 0;
    virtual engine::Status CommitBatch() = 0;

    // Waits until every text saved so far is in storage; a back-end that stores at once has nothing
    // to wait for.
    virtual void Flush() {}

    // Told of each text that Save has put in storage for good (not of those a batch stores), on the
    // thread that stored it: the caller's for the preference store, the writer's for files.
    using StoredListener = std::function<void(const std::string& file, const std::string& value)>;
    void SetStoredListener(StoredListener listener) { stored_ = std::move(listener); }

protected:
    void ReportStored(const std::string& file, const std::string& value) const {
        if (stored_) stored_(file, value);
    }

private:
    StoredListener stored_;
};

}  // namespace splurge
