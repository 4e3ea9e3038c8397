#include "game/scene/MainScene.h"

#include <algorithm>

#include "engine/assets/AssetLoader.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/ReadWholeFile.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "game/audio/AudioManager.h"
#include "game/audio/MenuMusic.h"
#include "game/flow/IconPanel.h"
#include "game/flow/MainUI.h"
#include "game/flow/PauseMenu.h"
#include "game/flow/SelectMode.h"
#include "game/flow/TitlePanel.h"
#include "game/lang/MutilangManager.h"
#include "game/online/InterfaceToOnlineConfigMng.h"
#include "game/online/panels/OnlinePanelTemplates.h"
#include "game/pool/AssetsManager.h"
#include "game/scatter/Behavior.h"
#include "game/scene/DeskData.h"
#include "game/scene/DeskScene.h"
#include "game/scene/FlowPanels.h"
#include "game/scene/SceneData.h"
#include "game/scene/ShootPanels.h"
#include "game/scene/ShootScene.h"
#include "game/services/DeviceShake.h"
#include "game/services/StatisticalSdkManager.h"
#include "game/services/TCKButtonController.h"
#include "game/services/ThreadManager.h"
#include "game/shoot/ShootMode.h"
#include "game/ui/CanvasFixer.h"
#include "game/ui/QuitConfirm.h"
#include "game/ui/TextTipPanel.h"
#include "game/ui/UIManager.h"
#include "game/ui/panels/PanelTemplates.h"
#include "game/ui/panels/UiParts.h"
#include "game/util/FPSDisplay.h"

namespace splurge {
namespace {

// A fallback when the designer data cannot be read, so that the game still starts.
OfferData DefaultOffers() {
    OfferData d;
    d.systemPayDatas.push_back({"头发", 1, "根"});
    d.baipiaoData = {"白嫖！没有任何代价", 0, ""};
    return d;
}

// The black bands above and below the 16:9 interface on a narrower screen, sized for the screen at
// start-up (the canvas is 1080 units high; the fitted interface is as wide as the canvas). They are
// drawn after the interface root and fade with the game state (CanvasFixer).
void AddMasks(engine::GameObject& canvas, CanvasFixer& fixer, const engine::Screen& screen) {
    const float canvasWidth =
        1080.0f * static_cast<float>(screen.width()) / static_cast<float>(screen.height());
    const float band = std::max(0.0f, (1080.0f - canvasWidth * 9 / 16) / 2);
    for (bool top : {true, false}) {
        engine::GameObject& mask = engine::uibuild::Child(canvas, top ? "MaskTop" : "MaskBottom");
        auto& rect = engine::RectTransform::Ensure(mask);
        const float edge = top ? 1.0f : 0.0f;
        rect.SetAnchors({0, edge}, {1, edge});
        rect.SetPivot({0.5f, edge});
        rect.SetAnchoredPosition({0, 0});
        rect.SetSizeDelta({0, band});
        fixer.masks.emplace_back(engine::uibuild::Fill(mask, engine::Color::black(), true));
        mask.SetActive(false);
    }
}

}  // namespace

engine::Handle<GameManager> BuildMainScene(engine::Engine& engine, GameContext& context,
                                           const std::string& assetsDir) {
    engine::Scene& scene = engine.scene();
    auto& loader = engine.assets();
    auto text = [&](const char* path, std::size_t maxBytes) -> std::shared_ptr<engine::TextAsset> {
        auto asset = loader.LoadNow<engine::TextAsset>(path, maxBytes);
        if (!asset) {
            engine::Log::Error(asset.error());
            return nullptr;
        }
        return *asset;
    };

    // The dispatcher comes first, so that it is there before anything can post to it.
    scene.CreateGameObject("ThreadManager").AddComponent<ThreadManager>(context);

    // The root stays inactive while the scene is put together; its activation starts the game.
    engine::GameObject& root = scene.CreateGameObject("GameManager");
    root.SetActive(false);
    context.host = root;

    engine::GameObject& ui = scene.CreateGameObject("UIManager", &root.transform());
    auto& uiManager = ui.AddComponent<UIManager>(context);
    // The game's addresses and the folders of the assets directory that hold them.
    for (auto [address, folder] : {std::pair{"Assets/Art/", "textures/"},
                                   std::pair{"Assets/Audio/", "audio/"}, std::pair{"Assets/Lang/", "lang/"},
                                   std::pair{"Assets/Words/", "words/"}, std::pair{"Assets/Data/", "data/"}})
        if (auto mapped = loader.paths().MapPrefix(address, folder); !mapped)
            engine::Log::Error(mapped.error());
    // Texts and sounds of the scene's components reach these two from the start.
    auto langAsset = text("Assets/Lang/lang.json", MutilangManager::kMaxTableBytes);
    context.lang = MakeOwned<MutilangManager>(context, langAsset);
    context.assets = MakeOwned<AssetsManager>();
    context.analytics = MakeOwned<StatisticalSdkManager>();
    context.deviceShake = MakeOwned<DeviceShake>();
    context.touchButtons = MakeOwned<TCKButtonController>(*context.deviceShake);
    context.audioManager = MakeOwned<AudioManager>(context);
    RegisterPanelTemplates(loader, context);
    uiManager.selectImagePrefab = BuildSelectFrame(scene);

    // Every scene panel sits under one stretched interface root, which the fixer keeps 16:9; panels
    // loaded by name go straight under the canvas, above the masks.
    engine::GameObject& canvas = scene.CreateGameObject("MainCanvas");
    canvas.AddComponent<engine::Canvas>();
    engine::GameObject& interfaceRoot = engine::uibuild::Child(canvas, "InterfaceRoot");
    auto& fixer = canvas.AddComponent<CanvasFixer>(context);
    fixer.canvasRoot = engine::uibuild::Stretch(interfaceRoot);
    AddMasks(canvas, fixer, engine.screen());
    uiManager.CanvasFixer = fixer;
    uiManager.canvas = canvas;

    const DeskData deskData = LoadDeskData(assetsDir);
    DeskScene desk = BuildDeskScene(engine, context, deskData);
    auto& selectMode = BuildSelectMode(context, interfaceRoot);
    auto& titlePanel = BuildTitlePanel(context, interfaceRoot);
    auto& mainUI = BuildMainUI(context, interfaceRoot, *desk.behavior);
    auto& iconPanel = BuildSplash(context, interfaceRoot);

    ShootMode& shootMode = BuildShootScene(engine, context, LoadShootData(assetsDir), *desk.behavior,
                                           desk.behavior->cameraAnim.get(), deskData.moneyLayer);
    BuildShootUI(context, interfaceRoot, shootMode);

    // The money-scatter mode's own tip panel, a copy of the loaded one that is part of the scene; it
    // switches itself on with its first tip.
    TextTipPanel* sceneTips = nullptr;
    if (auto tips = loader.LoadNow<engine::Prefab>(UIManager::PanelPath("TextTipPanel"));
        tips && (*tips)->gameObject()) {
        engine::GameObject& copy = scene.Instantiate(*(*tips)->gameObject(), &interfaceRoot.transform());
        copy.SetName("SceneTextTipPanel");
        copy.SetActive(false);
        sceneTips = copy.GetComponent<TextTipPanel>();
    }

    auto& quitConfirm =
        scene.CreateGameObject("QuitConfirm", &root.transform()).AddComponent<QuitConfirm>(context);
    auto& pauseMenu = scene.CreateGameObject("PauseMenu", &root.transform()).AddComponent<PauseMenu>(context);
    pauseMenu.quitConfirm = quitConfirm;
    quitConfirm.onBack = [menu = engine::Handle<PauseMenu>(pauseMenu)] { return menu && menu->OnBack(); };
    auto& menuMusic = scene.CreateGameObject("MenuMusic", &root.transform()).AddComponent<MenuMusic>();
    menuMusic.selectMode = selectMode.gameObject();
    menuMusic.shootMode = shootMode.gameObject();
    menuMusic.music.audioManager = context.audioManager.get();
    if (auto clip = loader.LoadNow<engine::AudioClip>("Assets/Audio/menu_music.wav"))
        menuMusic.music.audioClip = *clip;
    else
        engine::Log::Error(clip.error());
    menuMusic.music.audioType = AudioType::Music;
    menuMusic.music.loopType = AudioLoopType::Loop;
    menuMusic.music.volume = 0.6f;
    menuMusic.music.fadeStopTime = 0.4f;
    engine::GameObject& fps = scene.CreateGameObject("FPSDisplay", &root.transform());
    fps.AddComponent<FPSDisplay>();
    fps.SetActive(false);

    // The online module, when the channel record or the command line gives its address.
    InterfaceToOnlineConfigMng* onlineConfig = nullptr;
    if (!context.channel.onlineConfigURL.empty()) {
        onlineConfig = &scene.CreateGameObject("OnlineConfig", &root.transform())
                            .AddComponent<InterfaceToOnlineConfigMng>();
        onlineConfig->onlineConfigURL = context.channel.onlineConfigURL;
        titlePanel.mutiApp = BuildRecommendButton(titlePanel.gameObject(), *onlineConfig);
    }

    auto offers = LoadOfferData(assetsDir);
    if (!offers) engine::Log::Error(offers.error());
    OfferData data = offers ? *offers : DefaultOffers();

    auto& gm = root.AddComponent<GameManager>(context);
    context.fpsDisplay = fps;
    context.textTipPanel = sceneTips;
    gm.uiManager = uiManager;
    gm.usefulAssets.iconPanel = iconPanel;
    gm.usefulAssets.langAsset = langAsset;
    gm.usefulAssets.minganci = text("Assets/Words/minganci.txt", engine::kMaxFileBytes);
    gm.usefulAssets.buttonClickCommon.audioManager = context.audioManager.get();
    if (auto click = loader.LoadNow<engine::AudioClip>("Assets/Audio/click.wav"))
        gm.usefulAssets.buttonClickCommon.audioClip = *click;
    else
        engine::Log::Error(click.error());
    context.buttonClickCommon = &gm.usefulAssets.buttonClickCommon;
    gm.selectModePanel = selectMode;
    gm.titlePanel = titlePanel;
    gm.mainUI = mainUI;
    gm.behavior = desk.behavior;
    gm.moneyMats = desk.moneyMats;
    gm.moneyTextures = desk.moneyTextures;
    gm.onlineConfig = onlineConfig;
    gm.shootMode = shootMode;
    gm.systemPayDatas = data.systemPayDatas;
    gm.baipiaoData = data.baipiaoData;
    engine::Handle<GameManager> game(gm);
    selectMode.gameManager = game;
    titlePanel.gameManager = game;
    mainUI.gameManager = game;
    pauseMenu.gameManager = game;
    gm.pauseMenu = pauseMenu;

    root.SetActive(true);
    return engine::Handle<GameManager>(gm);
}

}  // namespace splurge
