#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Result.h"

namespace engine {

// An RGBA8 picture kept in memory; rows run from the top of the image down, four bytes a pixel.
class Texture2D final : public Asset {
public:
    static constexpr int kMaxSize = 16384;  // per side; larger images are refused as bad input

    enum class Decode {
        Now,         // the whole image is decoded and checked before FromImage returns
        OnFirstUse,  // only the header is checked; the pixels are decoded when first asked for
    };

    // `pixels` holds width × height × 4 bytes.
    Texture2D(int width, int height, std::vector<std::uint8_t> pixels, std::string name = {});

    // Reads a PNG (or another format stb_image reads) as RGBA8. Decoding on first use spares the
    // runs that never draw (headless ones) the decoding of every picture; an image whose header is
    // sound but whose data is not then logs an error and shows transparent pixels.
    static Result<Texture2D> FromImage(std::span<const std::uint8_t> bytes, std::string name = {},
                                       Decode decode = Decode::Now);

    int width() const { return width_; }
    int height() const { return height_; }
    // Decodes the image first if it was loaded for decoding on first use (not thread-safe: the
    // thread that draws asks).
    const std::vector<std::uint8_t>& pixels() const;

private:
    void DecodePending() const;

    int width_;
    int height_;
    mutable std::vector<std::uint8_t> pixels_;
    mutable std::vector<std::uint8_t> encoded_;  // until decoded on first use
};

}  // namespace engine
