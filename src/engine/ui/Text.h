#pragma once

#include <string>

#include "engine/math/Vector.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

// A UTF-8 label. Its preferred size (what layout groups give it) comes from TextMetrics, so it is the
// same headless and windowed; the platform draws the string inside the rectangle with the alignment.
class Text final : public ComponentT<Text, Graphic> {
public:
    Text() = default;
    explicit Text(std::string text) : text_(std::move(text)) {}

    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    int fontSize() const { return fontSize_; }
    void SetFontSize(int size) { fontSize_ = size > 0 ? size : 1; }
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor a) { alignment_ = a; }

    Vector2 preferredSize() const;
    float preferredWidth() const { return preferredSize().x; }
    float preferredHeight() const { return preferredSize().y; }

private:
    std::string text_;
    int fontSize_ = 32;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
};

}  // namespace engine
