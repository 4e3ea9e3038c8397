#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/Result.h"
#include "platform/sdl/Gl.h"

typedef struct _TTF_Font TTF_Font;

namespace platform::sdl {

// The WQY face (face 0 of the collection, the proportional one) rasterised by SDL_ttf into one
// single-channel texture. Glyphs are made once per pixel size on first use and packed in shelves;
// when the texture is full it starts afresh (the frame that notices draws again next frame).
// Advances and line heights come from one reference size, scaled, so that measuring at many sizes
// (best fit) never re-rasterises.
class GlyphAtlas {
public:
    static constexpr int kSize = 2048;

    struct Glyph {
        float u0, v0, u1, v1;  // in the atlas, 0 to 1
        int width, height;     // pixels of the glyph's cell, whose top is the line's top
    };

    GlyphAtlas() = default;
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    // The font at $SPLURGE_FONT, else the installed WQY Micro Hei.
    engine::Status Open();

    float Advance(char32_t c, float pixelSize);
    float LineHeight(float pixelSize) const { return lineSkip_ * pixelSize / kReference; }
    // The glyph at a whole pixel size; nullptr for one the font cannot draw (or an empty one).
    const Glyph* Get(char32_t c, int pixelSize);
    GLuint texture() const { return texture_; }
    // Set when the atlas was cleared since ClearOverflow; what was drawn meanwhile is stale.
    bool overflowed() const { return overflowed_; }
    void ClearOverflow() { overflowed_ = false; }

    static std::string FontPath();

private:
    static constexpr int kReference = 64;
    void Reset();

    TTF_Font* font_ = nullptr;
    int fontSize_ = 0;
    float lineSkip_ = kReference * 1.2f;
    GLuint texture_ = 0;
    int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
    bool overflowed_ = false;
    std::unordered_map<char32_t, float> advances_;  // at the reference size
    std::unordered_map<std::uint64_t, Glyph> glyphs_;
    std::unordered_set<std::uint64_t> missing_;
};

}  // namespace platform::sdl
