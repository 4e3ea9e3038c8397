#pragma once

#include <string>
#include <string_view>

#include "engine/core/LayoutVersion.h"
#include "engine/math/Vector.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

// A UTF-8 label. Its preferred size (what layout groups give it) comes from TextMetrics, so it is the
// same headless and windowed; the platform draws the string inside the rectangle with the alignment,
// breaking lines at '\n' and where a line would leave the rectangle (a line that TextMetrics says fits
// stays one line, drawn a little smaller where the font is a little wider). With best fit on, the
// platform draws at the largest size from bestFitMinSize to fontSize at which the whole text fits,
// in the rectangle at rest when the text's own scale is above 1.
class Text final : public ComponentT<Text, Graphic> {
public:
    Text() = default;
    explicit Text(std::string text) : text_(std::move(text)) {}

    const std::string& text() const { return text_; }
    // A new text (or size) measures anew in layout groups; the same text again changes nothing.
    void SetText(std::string_view text) {
        if (text == text_) return;
        text_.assign(text);
        LayoutVersion::Bump();
    }
    int fontSize() const { return fontSize_; }
    void SetFontSize(int size) {
        fontSize_ = size > 0 ? size : 1;
        LayoutVersion::Bump();
    }
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor a) { alignment_ = a; }
    bool bestFit() const { return bestFit_; }
    int bestFitMinSize() const { return bestFitMinSize_; }
    void SetBestFit(bool on, int minSize = 10) {
        bestFit_ = on;
        bestFitMinSize_ = minSize > 0 ? minSize : 1;
    }

    Vector2 preferredSize() const;
    float preferredWidth() const { return preferredSize().x; }
    float preferredHeight() const { return preferredSize().y; }

private:
    std::string text_;
    int fontSize_ = 32;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool bestFit_ = false;
    int bestFitMinSize_ = 10;
};

}  // namespace engine
