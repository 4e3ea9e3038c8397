#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/json/JsonReader.h"
#include "engine/runtime/Engine.h"
#include "game/services/LoggerLibrary.h"
#include "game/services/StatisticalSdkManager.h"
#include "sdk/desktop/DesktopServices.h"
#include "support/AnalyticsFile.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace splurge::testing {

// A new process with an engine and the desktop stand-ins but no game, whose analytics library
// writes into the fixture's data directory from the start; `analytics` is the run's front of it.
class ServicesFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::EngineConfig config;
        config.dataDir = dir.str();
        config.assetsDir = SPLURGE_SOURCE_ASSETS_DIR;
        engine = std::make_unique<engine::Engine>(std::move(config));
        services = std::make_unique<sdk::DesktopServices>(*engine, sdk::DesktopServices::Options{});
        ASSERT_EQ((Korvane::LoggerLibrary::Call<int32_t(const char*)>(Korvane::LoggerFunction::setStorageDir,
                                                                      dir.str().c_str())),
                  0);
    }
    void TearDown() override {
        services.reset();
        engine.reset();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine->RunFrame(1.0 / 60);
    }
    std::vector<std::string> Lines() const { return testsupport::AnalyticsLines(dir.path()); }
    // The functions of the analytics lines, in order.
    std::vector<std::string> Functions() const {
        std::vector<std::string> out;
        for (const std::string& line : Lines()) {
            auto json = engine::ParseJson(line);
            out.push_back(json && json->isObject() ? json->asObject().Find("fn")->asString() : "?" + line);
        }
        return out;
    }

    testsupport::LogCapture log;
    testsupport::TempDir dir{"splurge-services"};
    StatisticalSdkManager analytics;
    Korvane::AppLogger& logger = analytics.appLogger;
    Korvane::CrashHandler& crashHandler = analytics.appLogger.crashHandler;
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<sdk::DesktopServices> services;
};

}  // namespace splurge::testing
