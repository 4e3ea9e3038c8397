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

    // `pixels` holds width × height × 4 bytes.
    Texture2D(int width, int height, std::vector<std::uint8_t> pixels, std::string name = {});

    // Decodes a PNG (or another format stb_image reads) into RGBA8.
    static Result<Texture2D> FromImage(std::span<const std::uint8_t> bytes, std::string name = {});

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }

private:
    int width_;
    int height_;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace engine
