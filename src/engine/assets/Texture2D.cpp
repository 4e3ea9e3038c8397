/*
 * Decodes image bytes into RGBA8 pixels, either at once or when the pixels are first read. Both
 * ways start with a header check that bounds the size. A deferred texture keeps a copy of the
 * encoded bytes, and those being non-empty is what marks it as still to be decoded. The first
 * pixels() call then fills the pixel buffer and drops the encoded copy.
 */
#include "engine/assets/Texture2D.h"

#include <stb/stb_image.h>

#include <cassert>
#include <climits>
#include <memory>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

std::string FailureReason() {
    const char* reason = stbi_failure_reason();
    return reason ? reason : "unknown error";
}

using Decoded = std::unique_ptr<stbi_uc, void (*)(void*)>;

// The final 4 makes stb_image deliver four channels whatever the file holds. The result is null on
// failure, and the caller has to make sure the byte count fits an int.
Decoded DecodeRgba(std::span<const std::uint8_t> bytes, int& w, int& h) {
    int components = 0;
    return Decoded(
        stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &components, 4),
        stbi_image_free);
}

std::vector<std::uint8_t> Copy(const Decoded& data, int w, int h) {
    const std::size_t size = static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
    return std::vector<std::uint8_t>(data.get(), data.get() + size);
}

}  // namespace

Texture2D::Texture2D(int width, int height, std::vector<std::uint8_t> pixels, std::string name)
    : Asset(std::move(name)), width_(width), height_(height), pixels_(std::move(pixels)) {
    assert(width >= 0 && height >= 0);
    assert(pixels_.size() == static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
}

Result<Texture2D> Texture2D::FromImage(std::span<const std::uint8_t> bytes, std::string name, Decode decode) {
    if (bytes.empty()) return Result<Texture2D>::Failure("empty image data");
    // stb_image takes the length as an int, so a larger span would be narrowed to a wrong length.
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
    if (decode == Decode::OnFirstUse) {
        // Built as 0x0 so that the constructor's check of size against pixels holds; the real size
        // is set afterwards, while the pixels stay empty until DecodePending. The bytes are
        // copied, so the caller's span need not outlive this call.
        Texture2D texture(0, 0, {}, std::move(name));
        texture.width_ = w;
        texture.height_ = h;
        texture.encoded_.assign(bytes.begin(), bytes.end());
        return texture;
    }
    Decoded data = DecodeRgba(bytes, w, h);
    if (!data) return Result<Texture2D>::Failure("image decoding failed: " + FailureReason());
    return Texture2D(w, h, Copy(data, w, h), std::move(name));
}

const std::vector<std::uint8_t>& Texture2D::pixels() const {
    if (!encoded_.empty()) DecodePending();
    return pixels_;
}

void Texture2D::DecodePending() const {
    int w = 0, h = 0;
    Decoded data = DecodeRgba(encoded_, w, h);
    // Callers may already have used the size read from the header, so the pixels must match it
    // exactly; a differing size is treated as a failed decode.
    if (data && w == width_ && h == height_) {
        pixels_ = Copy(data, w, h);
    } else {
        Log::Error("cannot decode the texture \"" + name() +
                   "\": " + (data ? std::string("its size differs from its header's") : FailureReason()) +
                   "; it shows transparent");
        pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4, 0);
    }
    // Swapping with a temporary releases the memory, which clear() need not do. It also ends the
    // pending state after a failure, so the error is logged once and not on each pixels() call.
    std::vector<std::uint8_t>().swap(encoded_);
}

}  // namespace engine
