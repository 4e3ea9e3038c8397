#include "game/ui/TextTipPanel.h"

#include "engine/core/CloneMap.h"
#include "engine/core/Log.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/TextMetrics.h"
#include "engine/ui/Utf8.h"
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
    // The item keeps the message as given; its text shows it broken into lines that fit the screen.
    item->message = TextArg(args, 0).value_or("");
    if (!item->texts.empty() && item->texts[0]) {
        engine::Text& text = *item->texts[0];
        text.SetText(BreakLines(item->message, static_cast<float>(text.fontSize()), kMaxMessageWidth));
    }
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

std::string TextTipPanel::BreakLines(std::string_view message, float fontSize, float maxWidth) {
    using engine::TextMetrics;
    if (TextMetrics::Measure(message, fontSize).x <= maxWidth) return std::string(message);
    std::string out, word;
    float lineWidth = 0, wordWidth = 0;
    bool space = false;
    // Puts the word gathered so far on the line, or on a new one when it would run past the width.
    auto place = [&] {
        if (word.empty()) return;
        const float gap = space && lineWidth > 0 ? TextMetrics::Advance(' ', fontSize) : 0;
        if (lineWidth > 0 && lineWidth + gap + wordWidth > maxWidth) {
            out += '\n';
            lineWidth = 0;
        } else if (gap > 0) {
            out += ' ';
            lineWidth += gap;
        }
        out += word;
        lineWidth += wordWidth;
        word.clear();
        wordWidth = 0;
        space = false;
    };
    for (std::size_t pos = 0; pos < message.size();) {
        const std::size_t start = pos;
        const char32_t c = engine::Utf8::Decode(message, pos);
        if (c == ' ') {
            place();
            space = true;
        } else if (c == '\n') {
            place();
            out += '\n';
            lineWidth = 0;
            space = false;
        } else {
            // A wide character is a word of its own: lines may break on either side of it.
            if (TextMetrics::IsWide(c)) place();
            word.append(message.substr(start, pos - start));
            wordWidth += TextMetrics::Advance(c, fontSize);
            if (TextMetrics::IsWide(c)) place();
        }
    }
    place();
    return out;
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
        tips.push_back(item->message);
    }
    return tips;
}

}  // namespace splurge
