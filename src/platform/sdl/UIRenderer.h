#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Result.h"
#include "engine/math/Color.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UISystem.h"
#include "platform/sdl/Gl.h"
#include "platform/sdl/GlProgram.h"
#include "platform/sdl/GlyphAtlas.h"
#include "platform/sdl/GpuCache.h"
#include "platform/sdl/TextLayout.h"

namespace engine {
class Image;
class InputField;
class Text;
}  // namespace engine

namespace platform::sdl {

// Draws the interface over the scene: every graphic of the UI's drawing list, back to front, in
// screen pixels, so that it scales with the canvas. Images (tinted, filled, nine-sliced, rounded),
// texts through the glyph atlas (alignment, line breaks, best fit) and, for the focused input
// field, its selection, caret and the input method's composition. Scroll views clip what they hold.
// The keyboard's focus is framed over them, and the immediate-mode labels of the last interface
// pass come on top.
class UIRenderer {
public:
    UIRenderer() = default;
    UIRenderer(const UIRenderer&) = delete;
    UIRenderer& operator=(const UIRenderer&) = delete;
    ~UIRenderer();

    // Without a font the interface still draws, only its texts are missing (the error says why).
    engine::Status Init(GpuCache& cache);
    engine::Status fontStatus() const { return fontStatus_; }
    // `seconds` drives the caret's blinking.
    void Render(const engine::UISystem& ui, int width, int height, double seconds);
    // Where the focused input field is on screen, for the input method's candidate window.
    bool focusedFieldRect(engine::Rect& out) const;
    // The atlas was refilled while drawing: the frame should be drawn again.
    bool textStale() const { return atlas_.overflowed(); }

    // Font size in pixels at which a text is rasterised: whole sizes, coarser when large, so that a
    // text growing in a tween reuses a few sizes instead of making one per frame.
    static int RasterSize(float pixels);

private:
    struct Vertex {
        float x, y, u, v;
        float r, g, b, a;
        float lx, ly, hw, hh;
        float radius, mode;
    };
    struct Batch {
        GLuint texture;
        bool scissor;
        engine::Rect clip;
        std::size_t first, count;  // indices
    };
    struct CachedText {
        std::u32string text;
        int rasterSize = 0;
        float maxWidth = 0;
        TextLayout layout;
        std::uint64_t usedFrame = 0;
    };

    void Quad(engine::Rect r, float u0, float v0, float u1, float v1, engine::Color c, GLuint texture,
              float mode, const engine::Rect& shape, float radius);
    void DrawImage(const engine::Image& image, const engine::UISystem::DrawItem& item, engine::Color color);
    void DrawText(const engine::Text& text, const engine::UISystem::DrawItem& item, engine::Color color,
                  double seconds);
    // The keyboard's focus: a frame around the focused control.
    void DrawFocus(const engine::Rect& r, int screenHeight);
    // An immediate-mode label, over everything else.
    void DrawLabel(const engine::GUILabel& label, int screenHeight);
    const TextLayout& Layout(const engine::Text& text, const std::u32string& chars, int rasterSize,
                             float maxWidth);
    void SetClip(bool on, const engine::Rect& rect);
    void Flush(int width, int height);

    GlProgram program_;
    GLuint vao_ = 0, vbo_ = 0, ebo_ = 0;
    GpuCache* cache_ = nullptr;
    GlyphAtlas atlas_;
    engine::Status fontStatus_;
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<Batch> batches_;
    bool clipOn_ = false;
    engine::Rect clip_;
    std::unordered_map<const engine::Text*, CachedText> texts_;
    std::uint64_t frame_ = 0;
    bool haveFocusRect_ = false;
    engine::Rect focusRect_;
};

// The input field whose label `text` is, if any; and that field only while it is being edited.
engine::InputField* FieldOf(const engine::Text& text);
engine::InputField* FocusedFieldOf(const engine::Text& text);

}  // namespace platform::sdl
