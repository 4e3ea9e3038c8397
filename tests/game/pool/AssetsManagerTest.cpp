/*
 * Checks when a load calls back and what the cache keeps. A cached asset is handed over before
 * LoadAssets returns, while anything else arrives in a later frame, so callers have to cope with
 * both timings. The fixture's helper starts a load, notes which of the two happened and runs a
 * frame if the callback is still due.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <optional>

#include "engine/runtime/Engine.h"
#include "game/pool/AssetsManager.h"
#include "support/GameFixture.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace splurge {
namespace {

// A bare engine over a temporary assets directory holding one text file.
class AssetsManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::ofstream(dir.path() / "note.txt") << "hello";
        engine::EngineConfig config;
        config.dataDir = dir.str();
        config.assetsDir = dir.str();
        engine = std::make_unique<engine::Engine>(std::move(config));
    }
    void TearDown() override { engine.reset(); }
    // Starts a load and reports whether the callback ran before LoadAssets returned.
    bool LoadIsSynchronous(const std::string& path, bool cache) {
        // The outer optional says whether the callback ran, the inner pointer whether the load
        // succeeded. A failed load therefore still counts as a result, and the reset keeps an
        // earlier one from being taken for this one.
        result.reset();
        assets.LoadAssets<engine::TextAsset>(
            path, [this](std::shared_ptr<engine::TextAsset> asset) { result = asset; }, cache);
        const bool synchronous = result.has_value();
        if (!synchronous) engine->RunFrame(1.0 / 60);
        EXPECT_TRUE(result.has_value()) << path;
        return synchronous;
    }

    testsupport::TempDir dir;
    std::unique_ptr<engine::Engine> engine;
    AssetsManager assets;
    std::optional<std::shared_ptr<engine::TextAsset>> result;
};

TEST_F(AssetsManagerTest, CachedAssetsCallBackAtOnceAndOthersInALaterFrame) {
    EXPECT_FALSE(LoadIsSynchronous("Assets/note.txt", true));
    std::shared_ptr<engine::TextAsset> first = *result;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->text(), "hello");

    EXPECT_TRUE(LoadIsSynchronous("Assets/note.txt", true));
    EXPECT_EQ(*result, first);
    EXPECT_FALSE(LoadIsSynchronous("Assets/note.txt", false));  // uncached loads never look

    // `first` still holds the asset here, so the load below is slow because the cache entry is
    // gone, not because the asset was freed.
    assets.UnloadCache();
    EXPECT_FALSE(LoadIsSynchronous("Assets/note.txt", true));
}

TEST_F(AssetsManagerTest, UncachedLoadsLeaveTheCacheEmpty) {
    EXPECT_FALSE(LoadIsSynchronous("Assets/note.txt", false));
    EXPECT_TRUE(assets.assetsCache.empty());
    // Asking with caching on is still asynchronous, which proves that the uncached load before it
    // stored nothing.
    EXPECT_FALSE(LoadIsSynchronous("Assets/note.txt", true));
}

TEST_F(AssetsManagerTest, AFailedCachedLoadIsCachedAsEmpty) {
    testsupport::LogCapture log;  // the loader's warning
    EXPECT_FALSE(LoadIsSynchronous("Assets/missing.txt", true));
    EXPECT_EQ(*result, nullptr);
    // The failure is answered from the cache, at once and with null, so the missing file is not
    // looked for again.
    EXPECT_TRUE(LoadIsSynchronous("Assets/missing.txt", true));
    EXPECT_EQ(*result, nullptr);
}

}  // namespace
}  // namespace splurge
