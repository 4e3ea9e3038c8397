#include "engine/assets/Texture2D.h"

#include <stb/stb_image.h>

#include <cassert>
#include <climits>
#include <memory>
#include <string>

namespace engine {
namespace {

std::string FailureReason() {
    const char* reason = stbi_failure_reason();
    return reason ? reason : "unknown error";
}

}  // namespace

Texture2D::Texture2D(int width, int height, std::vector<std::uint8_t> pixels, std::string name)
    : Asset(std::move(name)), width_(width), height_(height), pixels_(std::move(pixels)) {
    assert(width >= 0 && height >= 0);
    assert(pixels_.size() == static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
}

Result<Texture2D> Texture2D::FromImage(std::span<const std::uint8_t> bytes, std::string name) {
    if (bytes.empty()) return Result<Texture2D>::Failure("empty image data");
    if (bytes.size() > static_cast<std::size_t>(INT_MAX))
        return Result<Texture2D>::Failure("image data too large");
    const int length = static_cast<int>(bytes.size());
    int w = 0, h = 0, components = 0;
    // Check the size before decoding, so a hostile header cannot make us allocate gigabytes.
    if (!stbi_info_from_memory(bytes.data(), length, &w, &h, &components))
        return Result<Texture2D>::Failure("not a decodable image: " + FailureReason());
    if (w <= 0 || h <= 0 || w > kMaxSize || h > kMaxSize)
        return Result<Texture2D>::Failure("image size " + std::to_string(w) + "x" + std::to_string(h) +
                                          " out of range");
    std::unique_ptr<stbi_uc, void (*)(void*)> data(
        stbi_load_from_memory(bytes.data(), length, &w, &h, &components, 4), stbi_image_free);
    if (!data) return Result<Texture2D>::Failure("image decoding failed: " + FailureReason());
    const std::size_t size = static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
    return Texture2D(w, h, std::vector<std::uint8_t>(data.get(), data.get() + size), std::move(name));
}

}  // namespace engine
