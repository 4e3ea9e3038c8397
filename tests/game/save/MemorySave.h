#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/save/ISave.h"

namespace splurge::test {

// Storage shared by every back-end a test's save manager creates, so it survives a re-Init.
struct MemoryStorage {
    std::map<std::string, std::string> texts;
    std::set<std::string> unreadable;  // Load of these names fails
    std::vector<std::string> calls;    // "Save NAME", "Delete NAME", "DeletAll", "BeginBatch", "CommitBatch"
};

// An in-memory back-end that records the calls that change storage.
class MemorySave final : public ISave {
public:
    explicit MemorySave(std::shared_ptr<MemoryStorage> storage) : storage_(std::move(storage)) {}

    void Save(const std::string& file, const std::string& value) override {
        storage_->calls.push_back("Save " + file);
        storage_->texts[file] = value;
    }
    engine::Result<std::optional<std::string>> Load(const std::string& file) override {
        if (storage_->unreadable.contains(file))
            return engine::Result<std::optional<std::string>>::Failure("cannot read " + file);
        auto it = storage_->texts.find(file);
        if (it == storage_->texts.end()) return std::optional<std::string>();
        return std::optional<std::string>(it->second);
    }
    engine::Status Delete(const std::string& file) override {
        storage_->calls.push_back("Delete " + file);
        storage_->texts.erase(file);
        return {};
    }
    engine::Status DeletAll() override {
        storage_->calls.push_back("DeletAll");
        storage_->texts.clear();
        return {};
    }
    // Names in the order of the map, like a back-end that lists its files sorted.
    engine::Result<std::vector<std::string>> StoredNames() override {
        std::vector<std::string> names;
        for (const auto& entry : storage_->texts) names.push_back(entry.first);
        return names;
    }
    // Memory has no crash to survive: a batch is only recorded.
    void BeginBatch() override { storage_->calls.push_back("BeginBatch"); }
    engine::Status CommitBatch() override {
        storage_->calls.push_back("CommitBatch");
        return {};
    }

private:
    std::shared_ptr<MemoryStorage> storage_;
};

}  // namespace splurge::test
