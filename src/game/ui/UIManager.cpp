/*
 * Opens panels by name, loading each prefab on first use and showing the existing copy again
 * afterwards. While a load runs, panelDic holds a null entry and the request's arguments and
 * callback wait in argsDic and callbackDic. OnLoadComplet creates the copy, takes those out and
 * shows it; a failed load clears all three through ForgetFailedLoad.
 */
#include "game/ui/UIManager.h"

#include <memory>
#include <utility>

#include "engine/assets/Prefab.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/text/Format.h"
#include "game/context/GameContext.h"
#include "game/pool/AssetsManager.h"

namespace splurge {

std::string UIManager::PanelPath(std::string_view panelName) {
    // If the pattern cannot be formatted, the bare panel name serves as the path.
    auto path = engine::Format(uiPath, panelName);
    return path ? *path : std::string(panelName);
}

void UIManager::Init() {
    context_->uiManager = *this;
    if (CanvasFixer) {
        CanvasFixer->Init();
        CanvasFixer->Refresh();
    }
}

void UIManager::ShowUIPanel(const std::string& panelName, ShowUICallBack callback,
                            const std::vector<std::any>& args) {
    engine::Log::Info("Show UI Call" + panelName);
    if (auto it = panelDic.find(panelName); it != panelDic.end()) {
        if (UIPanelBase* panel = it->second.get()) {
            panel->Show(false, args);
            if (callback) callback(*panel);
            return;
        }
        // Both cases read as null, but only a handle that never pointed at a panel has a null id;
        // one whose panel was destroyed keeps its id.
        if (it->second.id().IsNull()) return;  // still loading: this request is dropped
        // The panel was destroyed behind the manager's back: load it again below.
    }
    // Marks the panel as loading, which is what makes later requests drop out above.
    panelDic[panelName] = nullptr;
    argsDic[panelName] = args;
    LoadUIPanelAsy(panelName);
    if (callback) callbackDic[panelName] = std::move(callback);
}

void UIManager::LoadUIPanelAsy(const std::string& name) {
    context_->assets->LoadAssets<engine::Prefab>(
        PanelPath(name),
        [self = engine::Handle<UIManager>(this), name](std::shared_ptr<engine::Prefab> prefab) {
            // The manager may be gone by the time the prefab arrives.
            if (!self) return;
            if (!prefab || !prefab->gameObject())
                self->ForgetFailedLoad(name, "cannot be loaded");
            else
                self->OnLoadComplet(*prefab->gameObject());
        },
        false);
}

void UIManager::OnLoadComplet(const engine::GameObject& prefab) {
    // The three dictionaries are looked up by the prefab's own name, so it must equal the panel
    // name that was requested.
    const std::string name = prefab.name();
    engine::Log::Info("Show UI  " + name);
    engine::GameObject& copy = prefab.scene().Instantiate(prefab, canvas ? &canvas->transform() : nullptr);
    // Gives the copy the plain prefab name, the same as its key in panelDic.
    copy.SetName(name);
    UIPanelBase* panel = copy.GetComponent<UIPanelBase>();
    if (!panel) {
        copy.scene().Destroy(copy);
        ForgetFailedLoad(name, "has no panel component");
        return;
    }
    panelDic[name] = panel;
    // The arguments and callback are moved out before Show runs, so nothing stale stays behind if
    // Show opens or closes panels.
    std::vector<std::any> args = std::move(argsDic[name]);
    argsDic.erase(name);
    ShowUICallBack callback;
    if (auto it = callbackDic.find(name); it != callbackDic.end()) {
        callback = std::move(it->second);
        callbackDic.erase(it);
    }
    // Show may destroy the panel; the handle then turns null and the callback is skipped.
    engine::Handle<UIPanelBase> shown(panel);
    panel->Show(true, args);
    if (callback && shown) callback(*shown);
}

void UIManager::CloseUIByName(const std::string& panelName) {
    auto it = panelDic.find(panelName);
    // A name that is unknown, still loading or already destroyed is ignored.
    if (it != panelDic.end() && it->second) it->second->Close();
}

void UIManager::DestroyUI(const std::string& panelName) {
    auto it = panelDic.find(panelName);
    if (it == panelDic.end()) return;
    // Copied because erasing the entry invalidates the iterator. With the entry gone first, a new
    // request for this name during the destruction starts a fresh load.
    engine::Handle<UIPanelBase> panel = it->second;
    panelDic.erase(it);
    if (!panel) return;
    panel->gameObject().scene().Destroy(panel->gameObject());
    panel->OnDestoryUI();
}

void UIManager::PreLoadUIPanel(const std::string& panelname) {
    context_->assets->LoadAssets<engine::Prefab>(PanelPath(panelname), nullptr, true);
}

engine::GameObject* UIManager::SelectImageGo() {
    // One selection image is created on demand and shared; it is made again if the earlier one was
    // destroyed.
    if (!selectImageGo && selectImagePrefab) {
        engine::Transform* parent = canvas ? &canvas->transform() : nullptr;
        selectImageGo = selectImagePrefab->scene().Instantiate(*selectImagePrefab, parent);
    }
    // Handed out inactive on each call, even if it was showing, so the caller has to activate it.
    // The result is null without a prefab.
    if (selectImageGo) selectImageGo->SetActive(false);
    return selectImageGo.get();
}

void UIManager::ForgetFailedLoad(const std::string& name, const std::string& reason) {
    engine::Log::Error("panel template " + name + " " + reason);
    // Without this the null entry would keep counting as loading, and later requests for the panel
    // would be dropped instead of retried.
    panelDic.erase(name);
    argsDic.erase(name);
    callbackDic.erase(name);
}

}  // namespace splurge
