#pragma once

#include <gtest/gtest.h>
#include <stb/stb_image_write.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/net/HttpClient.h"
#include "engine/runtime/Engine.h"
#include "game/online/CheckVersionUpdate.h"
#include "game/online/InterfaceToOnlineConfigMng.h"
#include "game/online/OnlineConfigManager.h"
#include "game/online/OnlineConfigUIManager.h"
#include "support/HttpTestServer.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace splurge::testing {

// A version document for platform "Desktop" and language "cn" with the given versions; the notes
// list versions out of order, as a document may.
inline std::string VersionDocument(const std::string& latest, const std::string& minimum) {
    return R"({"最新版本": {"Tap": "9.9.9", "Desktop": ")" + latest + R"("},
  "最小版本": {"Desktop": ")" +
           minimum + R"("},
  "更新内容": {"en": {"1.1.0": "English notes"},
               "cn": {"1.0.0": "第一版", "1.1.0": "新的关卡", "1.0.5": "修复", "1.0.6": "更快的钞票", "1.0.10": "十"}},
  "更新路径": {"Desktop": "https://example.com/splurge/download", "Tap": "https://www.taptap.cn/"},
  "自定义参数": {"banner": 1, "ratio": 0.5, "on": true}})";
}

// A small PNG picture.
inline std::string Png(int width, int height) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width * height * 4), 0x80);
    std::string out;
    stbi_write_png_to_func(
        [](void* context, void* data, int size) {
            static_cast<std::string*>(context)->append(static_cast<char*>(data), size);
        },
        &out, width, height, 4, pixels.data(), width * 4);
    return out;
}

// An engine whose frames wait for their HTTP requests (as headless runs do), an assets directory
// holding only the module's catalogue, a loopback HTTP server and the module's host on an object.
class OnlineFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("no_proxy", "127.0.0.1", 1);
        WriteCatalogue(R"({"GameSelf": "Splurge", "AllGames": {}})");
        engine::EngineConfig config;
        config.dataDir = data.str();
        config.assetsDir = assets.str();
        engine = std::make_unique<engine::Engine>(std::move(config));
        engine->net().SetFrameWaitsForRequests(true);
        engine->application().SetUrlOpener([](const std::string&) { return true; });
        host = &engine->scene().CreateGameObject("OnlineConfig").AddComponent<InterfaceToOnlineConfigMng>();
    }
    void TearDown() override {
        ownRoot.reset();
        engine.reset();
    }

    void WriteCatalogue(const std::string& text) {
        std::filesystem::create_directories(assets.path() / "online");
        std::ofstream(assets.path() / "online" / "PropertiesYourself_MultiAppRecommendData.json") << text;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine->RunFrame(1.0 / 60);
    }
    // Starts the host on `url` for "Desktop" and `language`, and runs the frame that delivers it.
    void StartModule(const std::string& url, const std::string& language = "cn") {
        host->onlineConfigURL = url;
        host->Init("Desktop", language);
        Frames(1);
    }
    // A root of the module for "Desktop" and `language`, started at once with `document` and its
    // version check run, as the host does once its download has ended.
    void StartWith(const std::string& document, const std::string& language = "cn") {
        if (ownRoot) ownRoot->DestroyCanvas();
        ownRoot = std::make_unique<OnlineConfigMng::OnlineConfigManager>();
        ownRoot->Init("Desktop", language, document);
        ownRoot->checkVer->Init(document);
    }
    // A root started without a document, as after a failed download.
    void StartRoot(const std::string& language = "cn") {
        if (ownRoot) ownRoot->DestroyCanvas();
        ownRoot = std::make_unique<OnlineConfigMng::OnlineConfigManager>();
        ownRoot->Init("Desktop", language, std::nullopt);
    }
    // The root that runs: the test's own, else the host's.
    OnlineConfigMng::OnlineConfigManager* root() const {
        if (ownRoot) return ownRoot.get();
        return host ? host->onlineConfigManager() : nullptr;
    }
    std::vector<engine::Handle<OnlineConfigMng::OnlineConfigPanelBase>>& stack() {
        return root()->uiManager->panelStack;
    }
    template <class T>
    T* Top() {
        return stack().empty() ? nullptr : dynamic_cast<T*>(stack().back().get());
    }
    const std::vector<std::string>& opened() { return engine->application().openedUrls(); }
    std::filesystem::path IconFile(const std::string& name) const {
        return data.path() / "MultiAppRecommend" / name;
    }

    testsupport::TempDir data{"splurge-online-data"};
    testsupport::TempDir assets{"splurge-online-assets"};
    testsupport::HttpTestServer server;
    testsupport::LogCapture log;
    std::unique_ptr<engine::Engine> engine;
    InterfaceToOnlineConfigMng* host = nullptr;
    std::unique_ptr<OnlineConfigMng::OnlineConfigManager> ownRoot;
};

}  // namespace splurge::testing
