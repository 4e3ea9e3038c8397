#include "game/ui/TextTipPanel.h"

#include "engine/core/CloneMap.h"
#include "engine/core/Log.h"
#include "engine/ui/LayoutRebuilder.h"
#include "game/context/GameContext.h"
#include "game/pool/PoolManager.h"
#include "game/ui/PanelArgs.h"

namespace splurge {

void TextTipPanel::Show(bool, const std::vector<std::any>& args) {
    UIPanelBase::Show(false, args);
    PoolManager* pool = context().poolManager.get();
    if (!pool) return;
    engine::GameObject* go = pool->Get(textItemPrefab, &transform(), {0, 0, 0});
    if (!go) return;
    CommonUIItem* item = go->GetComponent<CommonUIItem>();
    if (!item) {
        engine::Log::Error("tip item without a CommonUIItem: " + go->name());
        pool->Recycle(textItemPrefab, *go);
        return;
    }
    go->SetActive(true);
    if (!item->texts.empty() && item->texts[0]) item->texts[0]->SetText(TextArg(args, 0).value_or(""));
    if (!item->animators.empty() && item->animators[0]) item->animators[0]->Play("TextTipPanelAnim");
    if (!item->images.empty() && item->images[0]) {
        engine::Image& image = *item->images[0];
        image.gameObject().SetActive(false);
        if (auto picture = PictureArg(args, 1)) {
            image.gameObject().SetActive(true);
            image.SetPicture(std::move(picture));
        }
        // The item takes its size from its content now, not at the end of the frame.
        if (engine::Transform* holder = image.transform().parent())
            engine::LayoutRebuilder::ForceRebuildLayoutImmediate(
                engine::RectTransform::Ensure(holder->gameObject()));
    }
    pool->Recycle(textItemPrefab, *go, kTipSeconds);
}

void TextTipPanel::Close() {
    RealClose(false);
}

std::vector<std::string> TextTipPanel::VisibleTips() const {
    std::vector<std::string> tips;
    if (!gameObject().activeInHierarchy()) return tips;
    // A tip taken from the pool becomes the panel's last child, so sibling order is age order.
    for (const auto& child : gameObject().children()) {
        const CommonUIItem* item = child->GetComponent<CommonUIItem>();
        if (!item || !child->activeInHierarchy() || item->texts.empty() || !item->texts[0]) continue;
        tips.push_back(item->texts[0]->text());
    }
    return tips;
}

}  // namespace splurge
