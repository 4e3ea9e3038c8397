/*
 * Makes a resized copy of a picture, through the lent drawer if there is one and on the CPU
 * otherwise. Both sizes are checked first, so either path gets a non-empty source and a bounded
 * target. The CPU path picks two columns and two rows of texels for each target pixel, mixes them
 * by weight in floats from 0 to 1, and rounds back to bytes.
 */
#include "engine/assets/TextureScaler.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace engine {
namespace {

// Where the pixel centres of a side of `target` pixels fall in a side of `source` texels, as the
// two texels a bilinear sample mixes and the weight of the second.
struct Tap {
    int first, second;
    float weight;
};

// Maps a target pixel centre into texel space. Halving 4 texels to 2 puts index 0 at 0.5 / 2 * 4 -
// 0.5 = 0.5: texels 0 and 1, weight 0.5. Doubling 2 to 4 puts it at -0.25, where floor gives -1
// and weight 0.75; both texels clamp to 0, so the edge colour is kept. A plain cast would truncate
// to 0 and make the weight negative.
Tap TapAt(int index, int target, int source) {
    const float at =
        (static_cast<float>(index) + 0.5f) / static_cast<float>(target) * static_cast<float>(source) - 0.5f;
    const float base = std::floor(at);
    const int first = static_cast<int>(base);
    return {std::clamp(first, 0, source - 1), std::clamp(first + 1, 0, source - 1), at - base};
}

// Rounds to the nearest byte instead of truncating: 0.5 * 255 = 127.5 becomes 128.
std::uint8_t Byte(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

}  // namespace

Result<std::shared_ptr<Texture2D>> TextureScaler::Rescale(const Texture2D& source, int width,
                                                          int height) const {
    using R = Result<std::shared_ptr<Texture2D>>;
    // The side limits alone would let 16384x16384 through, which is 2^28 pixels; the product check
    // stops at 2^24, such as 4096x4096.
    if (width < 1 || height < 1 || width > Texture2D::kMaxSize || height > Texture2D::kMaxSize ||
        static_cast<std::size_t>(width) * static_cast<std::size_t>(height) > kMaxPixels)
        return R::Failure("a picture cannot be rescaled to " + std::to_string(width) + "x" +
                          std::to_string(height));
    if (source.width() < 1 || source.height() < 1) return R::Failure("an empty picture cannot be rescaled");
    if (!drawer_) return std::make_shared<Texture2D>(RescaleOnCpu(source, width, height));
    auto drawn = drawer_->Draw(source, width, height);
    if (!drawn) return R::Failure(drawn.error());
    return std::make_shared<Texture2D>(std::move(*drawn));
}

Texture2D TextureScaler::RescaleOnCpu(const Texture2D& source, int width, int height) {
    // This read decodes a source whose decoding was deferred, so it can be slow the first time.
    const std::vector<std::uint8_t>& in = source.pixels();
    const int sw = source.width(), sh = source.height();
    std::vector<std::uint8_t> out(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    auto texel = [&](int x, int y, int c) {
        return static_cast<float>(in[(static_cast<std::size_t>(y) * sw + x) * 4 + c]) / 255;
    };
    for (int y = 0; y < height; ++y) {
        const Tap ty = TapAt(y, height, sh);
        for (int x = 0; x < width; ++x) {
            const Tap tx = TapAt(x, width, sw);
            float s[4];
            // Alpha is mixed like the colours and does not weight them: first along x in both
            // rows, then along y between the rows.
            for (int c = 0; c < 4; ++c) {
                const float top = texel(tx.first, ty.first, c) * (1 - tx.weight) +
                                  texel(tx.second, ty.first, c) * tx.weight;
                const float bottom = texel(tx.first, ty.second, c) * (1 - tx.weight) +
                                     texel(tx.second, ty.second, c) * tx.weight;
                s[c] = top * (1 - ty.weight) + bottom * ty.weight;
            }
            std::uint8_t* p = &out[(static_cast<std::size_t>(y) * width + x) * 4];
            for (int c = 0; c < 4; ++c) p[c] = Byte(s[c]);
        }
    }
    return Texture2D(width, height, std::move(out), source.name());
}

}  // namespace engine
