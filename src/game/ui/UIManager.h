#pragma once

#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Members.h"
#include "game/ui/CanvasFixer.h"
#include "game/ui/UIPanelBase.h"

namespace splurge {

class GameContext;

// Loads panels by name: the first request loads the panel's template asynchronously and places a
// copy under the main canvas; later requests show that copy again. Each request's arguments go to
// the panel's Show. A name is absent, loading (known, no panel yet) or loaded.
class UIManager final : public engine::ComponentT<UIManager> {
public:
    using ShowUICallBack = std::function<void(UIPanelBase& panel)>;

    // Address format of panel templates; {0} is the panel name.
    static inline const std::string uiPath = "Assets/ABOriginal/UI/Panel/{0}.prefab";

    explicit UIManager(GameContext& context) : context_(&context) {}

    engine::Handle<engine::GameObject> canvas;  // parent of loaded panels
    engine::Handle<splurge::CanvasFixer> CanvasFixer;
    // An empty handle marks a panel whose template is still loading.
    std::unordered_map<std::string, engine::Handle<UIPanelBase>> panelDic;
    std::unordered_map<std::string, std::vector<std::any>> argsDic;  // first request's, until loaded
    std::unordered_map<std::string, ShowUICallBack> callbackDic;     // first request's, until loaded
    std::vector<engine::Handle<UIPanelBase>> selectablePanelStack;   // never popped
    engine::Handle<engine::GameObject> selectImagePrefab;
    engine::Handle<engine::GameObject> selectImageGo;

    // uiPath filled with `panelName`.
    static std::string PanelPath(std::string_view panelName);

    // Registers this manager in the context and fits the screen.
    void Init();
    // Shows the named panel, loading it on its first request; `callback` gets the shown panel.
    // Requests made while the panel is loading are dropped.
    void ShowUIPanel(const std::string& panelName, ShowUICallBack callback = nullptr,
                     const std::vector<std::any>& args = {});
    // Starts loading the template of `name` without caching; OnLoadComplet receives it.
    void LoadUIPanelAsy(const std::string& name);
    void OnLoadComplet(const engine::GameObject& prefab);
    void CloseUIByName(const std::string& panelName);
    // Destroys the named panel and forgets it.
    void DestroyUI(const std::string& panelName);
    // The named panel when it is loaded and a T; null otherwise. Use it at once, do not keep it.
    template <class T>
    T* GetUIPanel(const std::string& panelName) const;
    // Loads the template into the asset cache without showing anything.
    void PreLoadUIPanel(const std::string& panelname);
    // The one selection frame, made from selectImagePrefab on first use; switched off on every read.
    engine::GameObject* SelectImageGo();

private:
    // Forgets a panel whose template could not be loaded, so that a later request tries again.
    void ForgetFailedLoad(const std::string& name, const std::string& reason);

    GameContext* context_;

public:
    using Definition = UIManager;
    // The members of the definition, in order (engine/core/Members.h).
    static constexpr auto Members() {
        return std::tuple{engine::Member{"canvas", &UIManager::canvas},
                          engine::Member{"CanvasFixer", &UIManager::CanvasFixer},
                          engine::Member{"selectImagePrefab", &UIManager::selectImagePrefab},
                          engine::Member{"selectImageGo", &UIManager::selectImageGo}};
    }
};

template <class T>
T* UIManager::GetUIPanel(const std::string& panelName) const {
    auto it = panelDic.find(panelName);
    return it == panelDic.end() ? nullptr : dynamic_cast<T*>(it->second.get());
}

}  // namespace splurge
