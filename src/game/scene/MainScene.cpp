#include "game/scene/MainScene.h"

#include "engine/assets/AssetLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/flow/IconPanel.h"
#include "game/flow/MainUI.h"
#include "game/flow/SelectMode.h"
#include "game/flow/TitlePanel.h"
#include "game/scatter/Behavior.h"
#include "game/scene/SceneData.h"
#include "game/shoot/ShootMode.h"
#include "game/ui/UIManager.h"

namespace splurge {
namespace {

// A fallback when the designer data cannot be read, so that the game still starts.
OfferData DefaultOffers() {
    OfferData d;
    d.systemPayDatas.push_back({"头发", 1, "根"});
    d.baipiaoData = {"白嫖！没有任何代价", 0, ""};
    return d;
}

}  // namespace

engine::Handle<GameManager> BuildMainScene(engine::Engine& engine, const ChannelConfig& channel,
                                           const std::string& assetsDir) {
    engine::Scene& scene = engine.scene();

    // The root stays inactive while the scene is put together; its activation starts the game.
    engine::GameObject& root = scene.CreateGameObject("GameManager");
    root.SetActive(false);

    engine::GameObject& ui = scene.CreateGameObject("UIManager", &root.transform());
    auto& uiManager = ui.AddComponent<UIManager>();
    engine::GameObject& canvas = scene.CreateGameObject("MainCanvas");

    engine::GameObject& splash = scene.CreateGameObject("IconPanel", &canvas.transform());
    splash.SetActive(false);
    auto& iconPanel = splash.AddComponent<IconPanel>();

    engine::GameObject& select = scene.CreateGameObject("SelectMode", &canvas.transform());
    select.SetActive(false);
    auto& selectMode = select.AddComponent<SelectMode>();

    engine::GameObject& title = scene.CreateGameObject("TitlePanel", &canvas.transform());
    auto& titlePanel = title.AddComponent<TitlePanel>();

    engine::GameObject& counter = scene.CreateGameObject("MainUI", &canvas.transform());
    counter.SetActive(false);
    auto& mainUI = counter.AddComponent<MainUI>();

    engine::GameObject& desk = scene.CreateGameObject("Behavior");
    auto& behavior = desk.AddComponent<Behavior>();

    engine::GameObject& shoot = scene.CreateGameObject("ShootMode");
    auto& shootMode = shoot.AddComponent<ShootMode>();
    engine::GameObject& shootUI = scene.CreateGameObject("ShootUI", &canvas.transform());
    shootMode.shootUIGo = engine::Handle<engine::GameObject>(shootUI);

    auto offers = LoadOfferData(assetsDir);
    if (!offers) engine::Log::Error(offers.error());
    OfferData data = offers ? *offers : DefaultOffers();

    auto& loader = engine.assets();
    // The game's addresses and the folders of the assets directory that hold them.
    for (auto [address, folder] : {std::pair{"Assets/Art/", "textures/"}, std::pair{"Assets/Audio/", "audio/"},
                                   std::pair{"Assets/Lang/", "lang/"}, std::pair{"Assets/Words/", "words/"},
                                   std::pair{"Assets/Data/", "data/"}})
        loader.paths().MapPrefix(address, folder);
    auto text = [&](const char* path) -> std::shared_ptr<engine::TextAsset> {
        auto asset = loader.LoadNow<engine::TextAsset>(path);
        if (!asset) {
            engine::Log::Error(asset.error());
            return nullptr;
        }
        return *asset;
    };

    auto& gm = root.AddComponent<GameManager>();
    gm.channel = channel;
    gm.uiManager = uiManager;
    gm.mainCanvas = canvas;
    gm.usefulAssets.iconPanel = iconPanel;
    gm.usefulAssets.langAsset = text("Assets/Lang/lang.json");
    gm.usefulAssets.minganci = text("Assets/Words/minganci.txt");
    gm.selectModePanel = selectMode;
    gm.titlePanel = titlePanel;
    gm.mainUI = mainUI;
    gm.behavior = behavior;
    gm.shootMode = shootMode;
    gm.systemPayDatas = data.systemPayDatas;
    gm.baipiaoData = data.baipiaoData;

    root.SetActive(true);
    return engine::Handle<GameManager>(gm);
}

}  // namespace splurge
