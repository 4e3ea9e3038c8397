/*
 * Exercises the asset loader through a real Engine and a temporary directory, covering both queued
 * loads and immediate ones. Load only queues a request, and its callback runs during a later
 * Frame, while LoadNow returns an asset or an error text at once. Addresses go through the
 * loader's path map before a file is read, and the tests rely on one asset object being shared for
 * as long as somebody holds it. Prefabs come from registered builder functions instead of files.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "AssetTestSupport.h"
#include "engine/assets/AssetLoader.h"
#include "engine/core/Scene.h"
#include "engine/runtime/Engine.h"
#include "support/FifoReleaser.h"

using namespace engine;
using namespace engine::testing;

namespace {

EngineConfig ConfigFor(const TempDir& dir) {
    EngineConfig config;
    config.assetsDir = dir.path().string();
    return config;
}

class AssetLoaderTest : public ::testing::Test {
protected:
    // The engine already exists when these files are written, which works because they are read
    // only when a test loads them. The mapping makes "Assets/Art/pic.png" read textures/pic.png;
    // addresses under "Assets/" without a mapping just lose that prefix.
    AssetLoaderTest() {
        dir.Write("textures/pic.png", Png(1, 1, 4, {1, 2, 3, 4}));
        dir.Write("audio/click.wav", Wav(1, 1, 8000, 16, Pcm16({0, 16384})));
        dir.Write("lang/lang.txt", std::string("hello 你好"));
        dir.Write("broken.png", std::string("\x89PNG but not really"));
        EXPECT_TRUE(loader.paths().MapPrefix("Assets/Art/", "textures/"));
    }
    void Frame() { engine.RunFrame(1.0 / 60); }

    // Declaration order matters: the directory must exist before the engine is configured with it,
    // and the engine is constructed before Current() is asked for the loader. Destruction runs the
    // other way, so the files outlive the engine.
    TempDir dir;
    Engine engine{ConfigFor(dir)};
    AssetLoader& loader = AssetLoader::Current();
};

}  // namespace

// The callbacks hold references to done, so it must live until the last of them has run, two
// frames on.
TEST_F(AssetLoaderTest, CompletesNextFrameInRequestOrder) {
    std::vector<std::string> done;
    loader.Load<Texture2D>("Assets/Art/pic.png", [&](std::shared_ptr<Texture2D> t) {
        done.push_back("texture " + (t ? t->name() : "null"));
        // A load requested by a completion completes one frame later.
        loader.Load<TextAsset>("Assets/lang/lang.txt",
                               [&](std::shared_ptr<TextAsset> a) { done.push_back("text " + a->text()); });
    });
    loader.Load<AudioClip>("Assets/audio/click.wav", [&](std::shared_ptr<AudioClip> c) {
        done.push_back("clip " + c->name() + " " + std::to_string(c->frames()));
    });
    // Load must not call back from inside itself, even for a file that could be read at once.
    EXPECT_TRUE(done.empty());
    Frame();
    // The clip reports 2 frames because the WAV written by the fixture holds two mono samples. The
    // nested text load is not in the list yet.
    EXPECT_EQ(done, (std::vector<std::string>{"texture pic", "clip click 2"}));
    Frame();
    EXPECT_EQ(done.back(), "text hello 你好");
    EXPECT_EQ(done.size(), 3u);
    EXPECT_EQ(loader.pendingCount(), 0u);
}

TEST_F(AssetLoaderTest, FailuresPassNullAndWarn) {
    loader.RegisterPrefab("Assets/UI/Panel.prefab",
                          [](Scene& s) -> GameObject& { return s.CreateTemplate("Panel"); });
    LogCapture log;
    int failures = 0;
    // Generic, so that one callback serves loads of different asset types; each null it receives
    // adds one to failures.
    auto expectNull = [&](auto asset) { failures += asset == nullptr; };
    loader.Load<Texture2D>("Assets/Art/missing.png", expectNull);
    loader.Load<Texture2D>("Assets/broken.png", expectNull);
    // A PNG starts with the byte 0x89, which is a continuation byte in UTF-8 and cannot begin a
    // character.
    loader.Load<TextAsset>("Assets/Art/pic.png", expectNull);                     // binary is not UTF-8 text
    loader.Load<AudioClip>("Assets/lang/lang.txt", expectNull);                   // text is not a WAV
    loader.Load<Texture2D>("Assets/UI/Panel.prefab", expectNull);                 // a prefab is not a texture
    loader.Load<Prefab>("Assets/UI/Other.prefab", expectNull);                    // nothing registered
    loader.Load<TextAsset>("Assets/../outside.txt", expectNull);                  // escapes the directory
    loader.Load<TextAsset>((dir.path() / "lang/lang.txt").string(), expectNull);  // absolute
    loader.Load<TextAsset>("Assets/lang", expectNull);                            // a directory
    Frame();
    EXPECT_EQ(failures, 9);
    // One warning for each failed load. This is an ASSERT because the next check indexes the first
    // entry.
    ASSERT_EQ(log.Texts(LogType::Warning).size(), 9u);
    EXPECT_NE(log.Texts(LogType::Warning)[0].find("Assets/Art/missing.png"), std::string::npos)
        << log.Texts(LogType::Warning)[0];
}

TEST_F(AssetLoaderTest, LoadNowReportsErrorsAsValues) {
    // The "Assets/" prefix is optional. The asset's name is the file name without directory or
    // extension, so lang/lang.txt gives "lang".
    auto text = loader.LoadNow<TextAsset>("lang/lang.txt");
    ASSERT_TRUE(text) << text.error();
    EXPECT_EQ((*text)->name(), "lang");
    auto missing = loader.LoadNow<TextAsset>("Assets/nothing.txt");
    ASSERT_FALSE(missing);
    EXPECT_NE(missing.error().find("nothing.txt"), std::string::npos);
}

TEST_F(AssetLoaderTest, SharesAnAssetWhileItIsHeld) {
    auto a = *loader.LoadNow<Texture2D>("Assets/Art/pic.png");
    // Equal pointers show that sharing goes by the file an address resolves to, not by the address
    // text.
    auto b = *loader.LoadNow<Texture2D>("textures/pic.png");  // same file by another address
    EXPECT_EQ(a, b);
    // Observes the texture without keeping it alive. If the loader held an owning reference of its
    // own, the pointer would not expire after the two resets.
    std::weak_ptr<Texture2D> weak = a;
    a.reset();
    b.reset();
    EXPECT_TRUE(weak.expired());
    // The new picture is two pixels wide where the old one had one, so the width tells a fresh
    // read from a stale cached texture.
    dir.Write("textures/pic.png", Png(2, 1, 4, Bytes(8, 0)));
    EXPECT_EQ((*loader.LoadNow<Texture2D>("Assets/Art/pic.png"))->width(), 2);  // read again once released
}

TEST_F(AssetLoaderTest, PrefabIsBuiltOnceAsATemplate) {
    int builds = 0;
    // The builder counts its calls. Both loads below are queued before a frame runs, yet they must
    // end up with the same Prefab from a single build.
    loader.RegisterPrefab("Assets/ABOriginal/UI/Panel/TextTipPanel.prefab", [&](Scene& s) -> GameObject& {
        ++builds;
        GameObject& root = s.CreateTemplate("TextTipPanel");
        s.CreateGameObject("Text", &root.transform());
        return root;
    });
    std::shared_ptr<Prefab> first, second;
    loader.Load<Prefab>("Assets/ABOriginal/UI/Panel/TextTipPanel.prefab", [&](auto p) { first = p; });
    loader.Load<Prefab>("Assets/ABOriginal/UI/Panel/TextTipPanel.prefab", [&](auto p) { second = p; });
    Frame();
    ASSERT_TRUE(first && first->gameObject());
    EXPECT_EQ(first, second);
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(first->name(), "TextTipPanel");
    // A template stays out of the scene, so Find must not see it; only the copy made by
    // Instantiate becomes active there.
    EXPECT_FALSE(first->gameObject()->inScene());
    EXPECT_EQ(engine.scene().Find("TextTipPanel"), nullptr);

    GameObject& copy = engine.scene().Instantiate(*first->gameObject());
    EXPECT_TRUE(copy.activeInHierarchy());
    EXPECT_EQ(copy.transform().childCount(), 1);

    // A destroyed template is built again on the next load.
    engine.scene().Destroy(*first->gameObject());
    Frame();
    // The variable first still holds the old Prefab here, so being held is not enough for reuse:
    // once its template object is gone, the loader has to run the builder again.
    auto again = loader.LoadNow<Prefab>("Assets/ABOriginal/UI/Panel/TextTipPanel.prefab");
    ASSERT_TRUE(again && (*again)->gameObject());
    EXPECT_EQ(builds, 2);
}

TEST_F(AssetLoaderTest, RefusesFilesThatAreNotRegularOrTooLarge) {
    // Sparse, so that the large file costs no disk.
    std::filesystem::resize_file(dir.path() / "textures/pic.png", kMaxFileBytes + 1);
    ASSERT_EQ(::mkfifo((dir.path() / "lang/pipe.txt").c_str(), 0600), 0);
    // A link to a device whose data never ends, so reading it up to an end of file would not
    // finish.
    std::filesystem::create_symlink("/dev/zero", dir.path() / "lang/zero.txt");
    dir.Write("lang/small.txt", std::string("eleven byte"));
    testsupport::FifoReleaser releaser((dir.path() / "lang/pipe.txt").string());
    struct Case {
        const char* address;
        std::size_t limit;
        const char* reason;
    } cases[] = {
        {"Assets/Art/pic.png", kMaxFileBytes, "is larger than 67108864 bytes"},
        {"Assets/lang/pipe.txt", kMaxFileBytes, "is not a regular file"},
        {"Assets/lang/zero.txt", kMaxFileBytes, "is not a regular file"},
        {"Assets/lang/small.txt", 10, "is larger than 10 bytes"},
    };
    // Each file is asked for as text, whatever it contains, and the error must name the size or
    // the kind of file. A complaint about the content would not match the expected reason.
    for (const Case& c : cases) {
        auto loaded = loader.LoadNow<TextAsset>(c.address, c.limit);
        ASSERT_FALSE(loaded) << c.address;
        EXPECT_NE(loaded.error().find(c.reason), std::string::npos) << c.address << ": " << loaded.error();
    }
    // The limit is inclusive: the file has exactly 11 bytes, so it was refused at 10 and loads at
    // 11.
    EXPECT_TRUE(loader.LoadNow<TextAsset>("Assets/lang/small.txt", 11));
}
