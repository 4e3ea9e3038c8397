#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/save/ISave.h"
#include "game/save/SaveManager.h"

namespace fuzz {

// Storage in memory for the save manager's fuzz targets: a back-end over one shared map, so that
// what one Init's back-end stored the next one reads.
class MemoryStore final : public splurge::ISave {
public:
    using Texts = std::map<std::string, std::string>;

    explicit MemoryStore(std::shared_ptr<Texts> texts) : texts_(std::move(texts)) {}

    // Makes every new back-end of `save` one over `texts`.
    static void Install(splurge::SaveManager& save, const std::shared_ptr<Texts>& texts) {
        save.saveMethodFactory = [texts](splurge::SavingMethod) {
            return std::make_unique<MemoryStore>(texts);
        };
    }

    void Save(const std::string& file, const std::string& value) override { (*texts_)[file] = value; }
    engine::Result<std::optional<std::string>> Load(const std::string& file) override {
        auto it = texts_->find(file);
        if (it == texts_->end()) return std::optional<std::string>();
        return std::optional<std::string>(it->second);
    }
    engine::Status Delete(const std::string& file) override {
        texts_->erase(file);
        return {};
    }
    engine::Status DeletAll() override {
        texts_->clear();
        return {};
    }
    engine::Result<std::vector<std::string>> StoredNames() override {
        std::vector<std::string> names;
        for (const auto& entry : *texts_) names.push_back(entry.first);
        return names;
    }
    // Memory has no crash to survive: a batch changes it directly.
    void BeginBatch() override {}
    engine::Status CommitBatch() override { return {}; }

private:
    std::shared_ptr<Texts> texts_;
};

}  // namespace fuzz
