/*
 * Rasterises glyphs on demand and hands out their places in one shared texture. Open must succeed
 * before Get can return glyphs; Get then renders, packs and caches each character and size.
 * Advance measures without touching the texture, but shares font_ with Get, so both track its
 * current size in fontSize_.
 */
#include "platform/sdl/GlyphAtlas.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace platform::sdl {
namespace {

// The size fills the upper 32 bits and the character the lower, so the same letter at two sizes
// gets two entries.
std::uint64_t Key(char32_t c, int size) {
    return (static_cast<std::uint64_t>(size) << 32) | c;
}

}  // namespace

std::string GlyphAtlas::FontPath() {
    // A variable that is set but empty counts as unset.
    if (const char* env = std::getenv("SPLURGE_FONT"); env && *env) return env;
    return SPLURGE_DEFAULT_FONT;
}

GlyphAtlas::~GlyphAtlas() {
    if (font_) TTF_CloseFont(font_);
    if (texture_) glDeleteTextures(1, &texture_);
}

engine::Status GlyphAtlas::Open() {
    if (!TTF_WasInit() && TTF_Init() != 0)
        return engine::Status::Failure(std::string("TTF_Init: ") + TTF_GetError());
    const std::string path = FontPath();
    font_ = TTF_OpenFontIndex(path.c_str(), kReference, 0);
    if (!font_) return engine::Status::Failure("cannot open the font " + path + ": " + TTF_GetError());
    fontSize_ = kReference;
    lineSkip_ = static_cast<float>(TTF_FontLineSkip(font_));
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    Reset();
    // Reset raises the flag, but nothing has been drawn from the atlas yet.
    overflowed_ = false;
    return {};
}

void GlyphAtlas::Reset() {
    std::vector<std::uint8_t> zero(static_cast<std::size_t>(kSize) * kSize, 0);
    glBindTexture(GL_TEXTURE_2D, texture_);
    // Rows are tightly packed single bytes, while GL by default expects each row to start on a
    // multiple of four.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kSize, kSize, 0, GL_RED, GL_UNSIGNED_BYTE, zero.data());
    // Pointers that Get returned earlier dangle from here on. missing_ is kept, since it does not
    // depend on what the atlas holds.
    glyphs_.clear();
    shelfX_ = shelfY_ = shelfHeight_ = 0;
    overflowed_ = true;
}

// Measured once at size 64 and scaled: an advance of 32 there gives 8 at pixel size 16. A
// character that cannot be measured is cached as 0.
float GlyphAtlas::Advance(char32_t c, float pixelSize) {
    auto it = advances_.find(c);
    if (it == advances_.end()) {
        int advance = 0;
        if (font_) {
            if (fontSize_ != kReference) {
                TTF_SetFontSize(font_, kReference);
                fontSize_ = kReference;
            }
            if (TTF_GlyphMetrics32(font_, c, nullptr, nullptr, nullptr, nullptr, &advance) != 0) advance = 0;
        }
        it = advances_.emplace(c, static_cast<float>(advance)).first;
    }
    return it->second * pixelSize / kReference;
}

const GlyphAtlas::Glyph* GlyphAtlas::Get(char32_t c, int pixelSize) {
    if (!font_ || c == ' ' || pixelSize <= 0) return nullptr;
    const std::uint64_t key = Key(c, pixelSize);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return &it->second;
    // Failures are remembered too, so an undrawable character is not rendered again on each
    // request.
    if (missing_.count(key)) return nullptr;
    if (fontSize_ != pixelSize) {
        TTF_SetFontSize(font_, pixelSize);
        fontSize_ = pixelSize;
    }
    SDL_Surface* rendered = TTF_GlyphIsProvided32(font_, c)
                                ? TTF_RenderGlyph32_Blended(font_, c, SDL_Color{255, 255, 255, 255})
                                : nullptr;
    SDL_Surface* surface = rendered ? SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (rendered) SDL_FreeSurface(rendered);
    if (!surface || surface->w <= 0 || surface->h <= 0 || surface->w > kSize || surface->h > kSize) {
        if (surface) SDL_FreeSurface(surface);
        missing_.insert(key);
        return nullptr;
    }
    const int w = surface->w, h = surface->h;
    // The glyph opens a new shelf below the tallest one of the current shelf. The spare pixel on
    // each side keeps linear filtering from picking up a neighbour.
    if (shelfX_ + w + 1 > kSize) {
        shelfX_ = 0;
        shelfY_ += shelfHeight_ + 1;
        shelfHeight_ = 0;
    }
    // No room below either: Reset empties the atlas and moves the shelf to the corner, where this
    // glyph then goes.
    if (shelfY_ + h + 1 > kSize) {
        Reset();
    }
    // The text is rendered white, so its shape is in the alpha byte, the fourth of each pixel.
    // Rows are stepped by pitch, which may be wider than w * 4.
    std::vector<std::uint8_t> alpha(static_cast<std::size_t>(w) * h);
    const auto* pixels = static_cast<const std::uint8_t*>(surface->pixels);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            alpha[static_cast<std::size_t>(y) * w + x] = pixels[y * surface->pitch + x * 4 + 3];
    SDL_FreeSurface(surface);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, shelfX_, shelfY_, w, h, GL_RED, GL_UNSIGNED_BYTE, alpha.data());
    // A glyph 20 pixels wide at x = 1024 runs from u = 0.5 to about 0.51.
    const float s = 1.0f / kSize;
    Glyph g{shelfX_ * s, shelfY_ * s, (shelfX_ + w) * s, (shelfY_ + h) * s, w, h};
    shelfX_ += w + 1;
    shelfHeight_ = std::max(shelfHeight_, h);
    return &glyphs_.emplace(key, g).first->second;
}

}  // namespace platform::sdl
