/*
 * Turns the UI's drawing list into textured quads on the CPU and sends them to OpenGL once per
 * frame. Render empties the vertex, index and batch lists, walks the graphics in order and lets
 * each drawing method append through Quad, which starts a new batch when the texture or the clip
 * changes; Flush then uploads everything and draws the batches in that same order. SetClip sets
 * the state that later quads take over, so it has to come before them. Text layouts are kept
 * between frames per Text object, and Init must succeed before the first Render.
 */
#include "platform/sdl/UIRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Texture2D.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextMetrics.h"
#include "engine/ui/Utf8.h"
#include "platform/sdl/UIShaders.h"

namespace platform::sdl {
namespace {

using engine::Color;
using engine::Rect;

constexpr Color kSelection{0.3f, 0.55f, 1.0f, 0.45f};
constexpr Color kFocus{1.0f, 0.82f, 0.15f, 1.0f};

// Rectangles that don't meet give one of zero size, not a negative one, because the far corner is
// held at or beyond the near one.
Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
    const float x1 = std::max(x0, std::min(a.xMax(), b.xMax())),
                y1 = std::max(y0, std::min(a.yMax(), b.yMax()));
    return Rect::MinMax(x0, y0, x1, y1);
}

// The screen rectangle `r` scaled about `pivot` back to its object's own scale where that scale is
// above 1 on an axis.
Rect AtRestIfGrown(const Rect& r, engine::Vector2 pivot, engine::Vector3 ownScale) {
    // An object shrunk by its own scale keeps its rectangle, as the divisor is at least 1. At
    // scale 1.2 an edge 60 pixels from the pivot comes back to 50.
    const float gx = std::max(1.0f, std::fabs(ownScale.x)), gy = std::max(1.0f, std::fabs(ownScale.y));
    return Rect::MinMax(pivot.x + (r.xMin() - pivot.x) / gx, pivot.y + (r.yMin() - pivot.y) / gy,
                        pivot.x + (r.xMax() - pivot.x) / gx, pivot.y + (r.yMax() - pivot.y) / gy);
}

}  // namespace

// Sizes above 32 snap to 32 times a power of 1.06, so 100 and 105 pixels both give 103. DrawText
// makes up the difference with its drawScale.
int UIRenderer::RasterSize(float pixels) {
    // Written as a negation so that a NaN also ends up here and doesn't reach the logarithm.
    if (!(pixels > 1)) return 1;
    if (pixels <= 32) return static_cast<int>(std::lround(pixels));
    // Steps of about 6 % above 32 pixels.
    const double step = std::log(1.06);
    const double k = std::round(std::log(pixels / 32.0) / step);
    return static_cast<int>(std::lround(32.0 * std::exp(k * step)));
}

// Looks at the text's own object and up to two levels above it. Having a field up there is not
// enough: the field must name this very text as its text component, so another text inside the
// same field gives null.
engine::InputField* FieldOf(const engine::Text& text) {
    const engine::GameObject* g = &text.gameObject();
    for (int depth = 0; g && depth < 3; ++depth, g = g->parent())
        if (auto* field = g->GetComponent<engine::InputField>(); field && field->textComponent() == &text)
            return field;
    return nullptr;
}

engine::InputField* FocusedFieldOf(const engine::Text& text) {
    engine::InputField* field = FieldOf(text);
    return field && field->isFocused() ? field : nullptr;
}

// The GL context must still be current here. OpenGL ignores the name 0, which the members hold
// until Init creates them.
UIRenderer::~UIRenderer() {
    glDeleteVertexArrays(1, &vao_);
    glDeleteBuffers(1, &vbo_);
    glDeleteBuffers(1, &ebo_);
}

engine::Status UIRenderer::Init(GpuCache& cache) {
    // Only the pointer is kept, so the cache must outlive every later Render.
    cache_ = &cache;
    if (auto s = program_.Build(shaders::kUIVertex, shaders::kUIFragment); !s) return s;
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ebo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // The vertex array remembers this element buffer binding, as it does the attribute pointers
    // below.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo_);
    const GLsizei stride = sizeof(Vertex);
    // Float counts of the attributes, in the order of Vertex's fields and of the shader's
    // locations 0 to 5. They add up to 14 floats, the size of a Vertex; a change to one of the
    // three places needs the same change in the others.
    const int sizes[] = {2, 2, 4, 2, 2, 2};
    std::size_t offset = 0;
    for (GLuint i = 0; i < 6; ++i) {
        glEnableVertexAttribArray(i);
        glVertexAttribPointer(i, sizes[i], GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offset));
        offset += static_cast<std::size_t>(sizes[i]) * sizeof(float);
    }
    glBindVertexArray(0);
    // A missing font doesn't fail Init: the result is kept for fontStatus() and the renderer goes
    // on without it.
    fontStatus_ = atlas_.Open();
    return {};
}

void UIRenderer::SetClip(bool on, const Rect& rect) {
    clipOn_ = on;
    clip_ = rect;
}

// `r` is the area covered and `shape` the rectangle whose corners are rounded. They differ where a
// quad covers just a part of its control, as in a partly filled image.
void UIRenderer::Quad(Rect r, float u0, float v0, float u1, float v1, Color c, GLuint texture, float mode,
                      const Rect& shape, float radius) {
    // Callers rely on this to drop empty pieces, such as an image filled to 0 or the middle of a
    // nine-slice that has no room left.
    if (r.width <= 0 || r.height <= 0 || c.a <= 0) return;
    // Quads join only the latest batch, never an earlier one with the same texture, since that
    // would change what lies on top. The clip rectangle counts only while clipping is on.
    if (batches_.empty() || batches_.back().texture != texture || batches_.back().scissor != clipOn_ ||
        (clipOn_ && !(batches_.back().clip == clip_)))
        batches_.push_back({texture, clipOn_, clip_, indices_.size(), 0});
    const auto base = static_cast<std::uint32_t>(vertices_.size());
    const engine::Vector2 centre = shape.center();
    const float hw = shape.width * 0.5f, hh = shape.height * 0.5f;
    auto vertex = [&](float x, float y, float u, float v) {
        vertices_.push_back(
            {x, y, u, v, c.r, c.g, c.b, c.a, x - centre.x, y - centre.y, hw, hh, radius, mode});
    };
    // Screen y grows upwards while v grows down the picture, so the bottom corners take v1 and the
    // top corners v0.
    vertex(r.xMin(), r.yMin(), u0, v1);
    vertex(r.xMax(), r.yMin(), u1, v1);
    vertex(r.xMax(), r.yMax(), u1, v0);
    vertex(r.xMin(), r.yMax(), u0, v0);
    indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    batches_.back().count += 6;
}

void UIRenderer::DrawImage(const engine::Image& image, const engine::UISystem::DrawItem& item, Color color) {
    const Rect r = item.screenRect;
    const GLuint texture = cache_->Texture(image.picture());
    const engine::RectTransform::Frame frame = engine::RectTransform::FrameOf(image.gameObject());
    const float scale = (std::fabs(frame.scale.x) + std::fabs(frame.scale.y)) * 0.5f;
    // Limited to half the shorter side, where the ends become half circles: a radius of 30 on a
    // 200 by 40 rectangle becomes 20.
    const float radius = std::min(image.cornerRadius() * scale, std::min(r.width, r.height) * 0.5f);
    switch (image.type()) {
        case engine::Image::Type::Filled: {
            const float f = image.fillAmount();
            // The picture is cut, not squeezed: at 0.5 a 200 pixel wide image covers 100 pixels
            // and samples u from 0 to 0.5. The shape stays the whole rectangle, so the cut edge is
            // straight and the left corners keep their rounding.
            Quad(Rect(r.x, r.y, r.width * f, r.height), 0, 0, f, 1, color, texture, 0, r, radius);
            return;
        }
        case engine::Image::Type::Sliced:
            // Without a picture there are no borders to keep, and the image is drawn as one plain
            // quad below.
            if (image.picture()) {
                const float tw = static_cast<float>(image.picture()->width());
                const float th = static_cast<float>(image.picture()->height());
                const engine::Image::Border b = image.sliceBorder();
                // Borders keep their size on screen, shrunk only where the rectangle is too small.
                const float fitX =
                    std::min(1.0f, r.width / std::max(1e-3f, (b.left + b.right) * std::fabs(frame.scale.x)));
                const float fitY =
                    std::min(1.0f, r.height / std::max(1e-3f, (b.bottom + b.top) * std::fabs(frame.scale.y)));
                // Two borders of 20 at scale 1 in a rectangle 30 wide give a fit of 0.75: each
                // takes 15 pixels and the middle column has no width. The texture coordinates
                // below still span the whole border, so it is squeezed rather than cropped.
                const float xs[4] = {r.xMin(), r.xMin() + b.left * std::fabs(frame.scale.x) * fitX,
                                     r.xMax() - b.right * std::fabs(frame.scale.x) * fitX, r.xMax()};
                const float ys[4] = {r.yMin(), r.yMin() + b.bottom * std::fabs(frame.scale.y) * fitY,
                                     r.yMax() - b.top * std::fabs(frame.scale.y) * fitY, r.yMax()};
                const float us[4] = {0, b.left / tw, 1 - b.right / tw, 1};
                const float vs[4] = {1, 1 - b.bottom / th, b.top / th, 0};  // from the bottom up
                for (int row = 0; row < 3; ++row)
                    for (int col = 0; col < 3; ++col)
                        Quad(Rect::MinMax(xs[col], ys[row], xs[col + 1], ys[row + 1]), us[col], vs[row + 1],
                             us[col + 1], vs[row], color, texture, 0, r, 0);
                return;
            }
            break;
        case engine::Image::Type::Simple:
            break;
    }
    Quad(r, 0, 0, 1, 1, color, texture, 0, r, radius);
}

// There is one entry per Text, so the returned reference stays valid but its contents change with
// the next call for the same text under another size, width or string.
const TextLayout& UIRenderer::Layout(const engine::Text& text, const std::u32string& chars, int rasterSize,
                                     float maxWidth) {
    CachedText& cached = texts_[&text];
    cached.usedFrame = frame_;
    if (cached.rasterSize != rasterSize || cached.maxWidth != maxWidth || cached.text != chars) {
        cached.text = chars;
        cached.rasterSize = rasterSize;
        cached.maxWidth = maxWidth;
        const float size = static_cast<float>(rasterSize);
        cached.layout = TextLayout::Make(chars, maxWidth, atlas_.LineHeight(size),
                                         [&](char32_t c) { return atlas_.Advance(c, size); });
    }
    return cached.layout;
}

void UIRenderer::DrawText(const engine::Text& text, const engine::UISystem::DrawItem& item, Color color,
                          double seconds) {
    engine::InputField* const label = FieldOf(text);
    engine::InputField* const field = label && label->isFocused() ? label : nullptr;
    std::string shown = text.text();
    std::size_t compositionStart = 0, compositionLength = 0;
    // The composition isn't part of the field's text yet, so it is inserted into this copy for
    // drawing. The caret counts characters while insert needs bytes, hence the length of the
    // prefix before the caret.
    if (field && !field->composition().empty()) {
        compositionStart = field->caretPosition();
        compositionLength = engine::Utf8::Length(field->composition());
        const std::size_t at = engine::Utf8::Prefix(shown, compositionStart).size();
        shown.insert(at, field->composition());
    }
    // An empty text goes on when its field is focused, because the caret still has to be drawn.
    if (shown.empty() && !field) return;
    const std::u32string chars = DecodeUtf8(shown);
    const engine::RectTransform::Frame frame = engine::RectTransform::FrameOf(text.gameObject());
    const float scaleY = std::fabs(frame.scale.y);
    // With no height scale drawScale would be 0, and the wrap width below is divided by it.
    if (scaleY <= 0 || item.screenRect.width <= 0) return;
    // A best-fit text scaled up by its own scale (a pulse) still fits its rectangle at rest: it grows
    // only as far as that rectangle lets it.
    const Rect r = text.bestFit()
                       ? AtRestIfGrown(item.screenRect, frame.origin, text.transform().localScale())
                       : item.screenRect;
    // A field's text stays on one line. Other texts wrap at their rectangle's width, except a text
    // whose lines the layout measured as fitting that width and the font draws at most 10 % wider:
    // its lines stay as they are, a little smaller, since the font's advances may add a few pixels
    // to the layout's.
    bool wrap = label == nullptr;
    // Lays out at the raster size and returns the factor from there to the screen. Size 50 at
    // scale 2 wants 100 pixels, is rasterised at 103 and drawn at about 0.97; the wrap width is
    // divided by that factor because the layout counts in raster pixels.
    auto layoutAt = [&](float fontSize, float& drawScale) -> const TextLayout& {
        const int raster = RasterSize(fontSize * scaleY);
        drawScale = fontSize * scaleY / static_cast<float>(raster);
        return Layout(text, chars, raster, wrap ? r.width / drawScale : 0);
    };
    float fontSize = static_cast<float>(text.fontSize());
    float drawScale = 1;
    const TextLayout* layout = nullptr;
    if (wrap && !text.bestFit() &&
        engine::TextMetrics::Measure(shown, fontSize).x <= frame.rect.width + 0.5f) {
        wrap = false;
        layout = &layoutAt(fontSize, drawScale);
        // In a rectangle 200 wide, lines drawn 210 wide are scaled by 200/210, while 225 is over
        // the limit of 220 and goes back to wrapping.
        const float drawn = layout->width() * drawScale;
        if (drawn > r.width * 1.1f) {
            wrap = true;
            layout = nullptr;
        } else if (drawn > r.width) {
            drawScale *= r.width / drawn;
        }
    }
    if (!layout) layout = &layoutAt(fontSize, drawScale);
    if (text.bestFit()) {
        auto fits = [&](const TextLayout& l, float s) {
            return l.width() * s <= r.width + 0.5f && l.height() * s <= r.height + 0.5f;
        };
        if (!fits(*layout, drawScale)) {
            // Binary search for the largest whole size that fits. The full size has just failed,
            // so the range ends one below it; if nothing fits, the minimum is used and the text
            // may overflow.
            int lo = text.bestFitMinSize(), hi = text.fontSize() - 1;
            int best = lo;
            while (lo <= hi) {
                const int mid = (lo + hi) / 2;
                // The layout sets the scale: measure before reading it.
                float s = 1;
                const TextLayout& candidate = layoutAt(static_cast<float>(mid), s);
                if (fits(candidate, s)) {
                    best = mid;
                    lo = mid + 1;
                } else {
                    hi = mid - 1;
                }
            }
            fontSize = static_cast<float>(best);
            // Needed even when the size was already tried: all candidates share the text's one
            // cache entry, which now holds the last one measured, not the best.
            layout = &layoutAt(fontSize, drawScale);
        }
    }
    // Must give the same raster size as layoutAt did for this fontSize, or the glyph pictures
    // would not match the advances in the layout.
    const int raster = RasterSize(fontSize * scaleY);
    const float lineHeight = layout->lineHeight * drawScale;
    const float blockHeight = layout->height() * drawScale;
    // Factor 0 puts the block against the top edge and factor 1 against the bottom. A block taller
    // than the rectangle sticks out by the same rule.
    const float top = r.yMax() - (r.height - blockHeight) * engine::VerticalFactor(text.alignment());
    const float hFactor = engine::HorizontalFactor(text.alignment());
    auto lineLeft = [&](int line) {
        const float w =
            line < static_cast<int>(layout->lineWidths.size()) ? layout->lineWidths[line] * drawScale : 0;
        return r.xMin() + (r.width - w) * hFactor;
    };

    const bool clipField = field != nullptr;
    const bool wasClipped = clipOn_;
    const Rect wasClip = clip_;
    // Inside a scroll view the field may show only where both rectangles overlap, so its own clip
    // narrows the outer one.
    if (clipField) SetClip(true, wasClipped ? Intersect(wasClip, r) : r);

    // Drawn before the glyphs so that it lies behind them. Its opacity follows the text's, so it
    // fades along with its group.
    if (field && field->hasSelection()) {
        const std::size_t a = std::min(field->caretPosition(), field->selectionAnchor());
        const std::size_t b = std::max(field->caretPosition(), field->selectionAnchor());
        const auto [lineA, xA] = layout->CaretAt(a);
        const auto [lineB, xB] = layout->CaretAt(b);
        if (lineA == lineB) {
            const float y = top - static_cast<float>(lineA + 1) * lineHeight;
            Quad(Rect(lineLeft(lineA) + xA * drawScale, y, (xB - xA) * drawScale, lineHeight), 0, 0, 1, 1,
                 Color{kSelection.r, kSelection.g, kSelection.b, kSelection.a * color.a}, cache_->white(), 0,
                 r, 0);
        }
    }
    for (const TextLayout::Glyph& g : layout->glyphs) {
        const GlyphAtlas::Glyph* glyph = atlas_.Get(g.c, raster);
        // A character without a glyph is skipped, but its advance is in the layout, so the gap
        // stays.
        if (!glyph) continue;
        float x = lineLeft(g.line) + g.x * drawScale;
        float y = top - static_cast<float>(g.line) * lineHeight;
        // Glyphs drawn at their raster size are put on whole pixels to stay sharp. Scaled ones
        // keep their fractions, so a growing text moves smoothly.
        if (std::fabs(drawScale - 1) < 1e-3f) {
            x = std::round(x);
            y = std::round(y);
        }
        const float w = static_cast<float>(glyph->width) * drawScale,
                    h = static_cast<float>(glyph->height) * drawScale;
        Quad(Rect(x, y - h, w, h), glyph->u0, glyph->v0, glyph->u1, glyph->v1, color, atlas_.texture(), 1, r,
             0);
    }
    if (field) {
        const float stroke = std::max(1.0f, std::round(2 * scaleY));
        if (compositionLength > 0) {
            // The layout holds the text with the composition inserted, so its characters run from
            // the caret's index for compositionLength places. The underline sits on the bottom
            // edge of the line.
            const auto [line0, x0] = layout->CaretAt(compositionStart);
            const auto [line1, x1] = layout->CaretAt(compositionStart + compositionLength);
            if (line0 == line1)
                Quad(Rect(lineLeft(line0) + x0 * drawScale, top - static_cast<float>(line0 + 1) * lineHeight,
                          (x1 - x0) * drawScale, stroke),
                     0, 0, 1, 1, color, cache_->white(), 0, r, 0);
        }
        // The caret blinks twice a second and sits after the composition.
        if (std::fmod(seconds, 1.0) < 0.55) {
            const auto [line, x] = layout->CaretAt(field->caretPosition() + compositionLength);
            Quad(Rect(lineLeft(line) + x * drawScale, top - static_cast<float>(line + 1) * lineHeight, stroke,
                      lineHeight),
                 0, 0, 1, 1, color, cache_->white(), 0, r, 0);
        }
        // Read by focusedFieldRect after the frame. Render clears the flag first, so it is set
        // only when a focused field was drawn in the latest frame.
        haveFocusRect_ = true;
        focusRect_ = r;
    }
    if (clipField) SetClip(wasClipped, wasClip);
}

void UIRenderer::DrawFocus(const Rect& r, int screenHeight) {
    // A frame just outside the control, a little thicker on a larger screen.
    const float t = std::max(3.0f, std::round(static_cast<float>(screenHeight) / 240.0f));
    // At a height of 1080 the bars are 5 pixels thick and the outer edge lies 10 pixels out, which
    // leaves a gap of 5 around the control. The side bars stop short of the top and bottom ones,
    // so the corners aren't drawn twice.
    const Rect o = Rect::MinMax(r.xMin() - 2 * t, r.yMin() - 2 * t, r.xMax() + 2 * t, r.yMax() + 2 * t);
    const GLuint white = cache_->white();
    Quad(Rect(o.xMin(), o.yMin(), o.width, t), 0, 0, 1, 1, kFocus, white, 0, o, 0);
    Quad(Rect(o.xMin(), o.yMax() - t, o.width, t), 0, 0, 1, 1, kFocus, white, 0, o, 0);
    Quad(Rect(o.xMin(), o.yMin() + t, t, o.height - 2 * t), 0, 0, 1, 1, kFocus, white, 0, o, 0);
    Quad(Rect(o.xMax() - t, o.yMin() + t, t, o.height - 2 * t), 0, 0, 1, 1, kFocus, white, 0, o, 0);
}

void UIRenderer::DrawLabel(const engine::GUILabel& label, int screenHeight) {
    if (label.text.empty() || label.style.textColor.a <= 0.002f) return;
    // Immediate-mode rectangles count from the top edge downwards.
    const Rect r(label.position.x,
                 static_cast<float>(screenHeight) - label.position.y - label.position.height,
                 label.position.width, label.position.height);
    constexpr int kDefaultFontSize = 14;
    const int raster =
        RasterSize(static_cast<float>(label.style.fontSize > 0 ? label.style.fontSize : kDefaultFontSize));
    const float size = static_cast<float>(raster);
    // Laid out anew for each call, without the cache. The width 0 turns wrapping off, so lines end
    // only at '\n'. Labels have no drawScale and appear at the raster size itself: a font size of
    // 50 is drawn at 51.
    const TextLayout layout = TextLayout::Make(DecodeUtf8(label.text), 0, atlas_.LineHeight(size),
                                               [&](char32_t c) { return atlas_.Advance(c, size); });
    const float top = r.yMax() - (r.height - layout.height()) * engine::VerticalFactor(label.style.alignment);
    const float hFactor = engine::HorizontalFactor(label.style.alignment);
    for (const TextLayout::Glyph& g : layout.glyphs) {
        const GlyphAtlas::Glyph* glyph = atlas_.Get(g.c, raster);
        if (!glyph) continue;
        const float w = layout.lineWidths.empty() ? 0 : layout.lineWidths[static_cast<std::size_t>(g.line)];
        const float x = std::round(r.xMin() + (r.width - w) * hFactor + g.x);
        const float y = std::round(top - static_cast<float>(g.line) * layout.lineHeight);
        const float gw = static_cast<float>(glyph->width), gh = static_cast<float>(glyph->height);
        Quad(Rect(x, y - gh, gw, gh), glyph->u0, glyph->v0, glyph->u1, glyph->v1, label.style.textColor,
             atlas_.texture(), 1, Rect(x, y - gh, gw, gh), 0);
    }
}

void UIRenderer::Render(const engine::UISystem& ui, int width, int height, double seconds) {
    ++frame_;
    vertices_.clear();
    indices_.clear();
    batches_.clear();
    haveFocusRect_ = false;
    // Cleared before any glyph is fetched, so that textStale() speaks of this frame alone.
    atlas_.ClearOverflow();
    // Read before the drawing list, which finding the focus makes anew.
    const engine::Selectable* focus = ui.focusedControl();
    const Rect focusRect = focus ? engine::RectTransform::FrameOf(focus->gameObject()).ScreenRect() : Rect();
    for (const engine::UISystem::DrawItem& item : ui.DrawList()) {
        Color color = item.graphic->color();
        color.a *= item.groupAlpha;
        // Skipping nearly invisible graphics here also spares their layout and glyph work.
        if (color.a <= 0.002f) continue;
        SetClip(item.clipped, item.clipRect);
        if (auto* image = dynamic_cast<const engine::Image*>(item.graphic))
            DrawImage(*image, item, color);
        else if (auto* text = dynamic_cast<const engine::Text*>(item.graphic))
            DrawText(*text, item, color, seconds);
        else
            Quad(item.screenRect, 0, 0, 1, 1, color, cache_->white(), 0, item.screenRect, 0);
    }
    // The last item's clip would otherwise cut the focus frame and the labels.
    SetClip(false, {});
    if (focus) DrawFocus(focusRect, height);
    for (const engine::GUILabel& label : ui.guiLabels()) DrawLabel(label, height);
    Flush(width, height);
    // Drops layouts not used for more than 300 frames, among them those of texts that are gone;
    // the key is just an address and isn't followed. At frame 900 an entry last used in 599 goes
    // and one from 600 stays.
    if (frame_ % 300 == 0)
        std::erase_if(texts_, [&](const auto& e) { return e.second.usedFrame + 300 < frame_; });
}

void UIRenderer::Flush(int width, int height) {
    // With nothing to draw, the GL state is left as it was.
    if (batches_.empty()) return;
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own source factor of one, so the target's alpha builds up as a + d(1 - a)
    // instead of having the source alpha multiplied by itself.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    program_.Use();
    glUniform2f(program_.Uniform("uScreen"), static_cast<float>(width), static_cast<float>(height));
    glUniform1i(program_.Uniform("uTexture"), 0);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
                 vertices_.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices_.size() * sizeof(std::uint32_t)),
                 indices_.data(), GL_STREAM_DRAW);
    glActiveTexture(GL_TEXTURE0);
    for (const Batch& b : batches_) {
        if (b.count == 0) continue;
        if (b.scissor) {
            glEnable(GL_SCISSOR_TEST);
            // Rounded outwards so that partly covered pixels stay visible: a clip from 10.4 to
            // 20.2 becomes 10 to 21. Scissor coordinates start at the bottom left like the UI's,
            // so no flip is needed.
            const int x0 = static_cast<int>(std::floor(b.clip.xMin())),
                      y0 = static_cast<int>(std::floor(b.clip.yMin()));
            const int x1 = static_cast<int>(std::ceil(b.clip.xMax())),
                      y1 = static_cast<int>(std::ceil(b.clip.yMax()));
            glScissor(x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        glBindTexture(GL_TEXTURE_2D, b.texture);
        // With an element buffer bound, the last argument is a byte offset into it, hence the
        // index position times the index size.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(b.count), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(b.first * sizeof(std::uint32_t)));
    }
    // A scissor left on would also limit later clears and draws. The depth test and face culling
    // stay off on return, so a pass that needs them must turn them on itself.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

// `out` keeps its old value when the result is false.
bool UIRenderer::focusedFieldRect(Rect& out) const {
    if (haveFocusRect_) out = focusRect_;
    return haveFocusRect_;
}

}  // namespace platform::sdl
