/*
 * Reads a WAV file into float samples. FromWav walks the chunks in file order, keeps the parsed
 * format when it meets one, and returns as soon as it reaches the sample data. ParseFormat lets
 * through just the layouts that DecodeSamples can read, so the decoder does no checks of its own.
 * Chunk sizes are checked against the real byte count before a chunk is touched.
 */
#include "engine/audio/AudioClip.h"

#include <cassert>
#include <cmath>
#include <cstring>
#include <optional>

namespace engine {
namespace {

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatFloat = 3;
constexpr uint16_t kFormatExtensible = 0xFFFE;
constexpr int kMaxFrequency = 384000;

// Puts the little-endian bytes together by hand, so the result depends on neither the host's byte
// order nor the alignment of `p`.
uint16_t U16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}
uint32_t U32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

struct Format {
    uint16_t code;
    int channels;
    int frequency;
    int bits;
    int blockAlign;
};

Result<Format> ParseFormat(std::span<const uint8_t> chunk) {
    using R = Result<Format>;
    if (chunk.size() < 16) return R::Failure("fmt chunk too short");
    Format f;
    f.code = U16(&chunk[0]);
    f.channels = U16(&chunk[2]);
    uint32_t rate = U32(&chunk[4]);
    f.blockAlign = U16(&chunk[12]);
    f.bits = U16(&chunk[14]);
    // The extensible form moves the real sample format into a GUID at bytes 24 to 39, hence the 40
    // byte minimum. Its code replaces the outer one, so the checks below treat both forms alike.
    if (f.code == kFormatExtensible) {
        if (chunk.size() < 40) return R::Failure("extensible fmt chunk too short");
        f.code = U16(&chunk[24]);  // first two bytes of the sub-format GUID
    }
    if (f.code == kFormatPcm) {
        if (f.bits != 16)
            return R::Failure("unsupported PCM sample size " + std::to_string(f.bits) + " bits");
    } else if (f.code == kFormatFloat) {
        if (f.bits != 32)
            return R::Failure("unsupported float sample size " + std::to_string(f.bits) + " bits");
    } else {
        return R::Failure("unsupported sample format " + std::to_string(f.code));
    }
    if (f.channels != 1 && f.channels != 2)
        return R::Failure("unsupported channel count " + std::to_string(f.channels));
    // Bounding the rate while it is still unsigned keeps the cast to int below in range.
    if (rate == 0 || rate > kMaxFrequency)
        return R::Failure("unsupported sample rate " + std::to_string(rate));
    f.frequency = static_cast<int>(rate);
    // DecodeSamples divides by this value and steps by the sample size, so the two must agree:
    // 16-bit stereo needs 2 * 16 / 8 = 4. With the channel and bit checks above it also rules out
    // a zero divisor.
    if (f.blockAlign != f.channels * f.bits / 8) return R::Failure("inconsistent block alignment");
    return f;
}

std::vector<float> DecodeSamples(const Format& f, std::span<const uint8_t> data) {
    // With 4-byte frames, 10 bytes of data give 2 frames and 4 samples, leaving 2 bytes unread.
    const std::size_t frames = data.size() / f.blockAlign;  // a trailing partial frame is dropped
    const std::size_t count = frames * f.channels;
    std::vector<float> out(count);
    if (f.code == kFormatPcm) {
        // Dividing by 32768 maps -32768 to exactly -1, while 32767 ends just below 1.
        for (std::size_t i = 0; i < count; ++i)
            out[i] = static_cast<float>(static_cast<int16_t>(U16(&data[i * 2]))) / 32768.0f;
    } else {
        for (std::size_t i = 0; i < count; ++i) {
            // The bits are assembled as an integer and then copied into the float, since a pointer
            // cast would break the aliasing rules.
            uint32_t bits = U32(&data[i * 4]);
            float v;
            std::memcpy(&v, &bits, sizeof v);
            // Keep the mixer safe from broken files: non-finite samples become silence.
            out[i] = std::isfinite(v) ? std::fmax(-1.0f, std::fmin(1.0f, v)) : 0.0f;
        }
    }
    return out;
}

}  // namespace

AudioClip::AudioClip(std::string name, int channels, int frequency, std::vector<float> samples)
    : Asset(std::move(name)), channels_(channels), frequency_(frequency), samples_(std::move(samples)) {
    assert((channels_ == 1 || channels_ == 2) && frequency_ > 0);
    // Samples are interleaved, so a stereo clip needs an even count for frames() to cover them
    // all.
    assert(samples_.size() % channels_ == 0);
}

Result<AudioClip> AudioClip::FromWav(std::span<const std::uint8_t> bytes, std::string name) {
    using R = Result<AudioClip>;
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        return R::Failure("not a RIFF/WAVE file");
    std::optional<Format> format;
    std::size_t pos = 12;
    while (pos + 8 <= bytes.size()) {
        const uint8_t* header = bytes.data() + pos;
        const std::size_t size = U32(header + 4);
        pos += 8;
        // The loop condition keeps `pos` within the file, so this subtraction cannot wrap, whereas
        // adding a huge `size` to `pos` could where std::size_t is 32 bits.
        if (size > bytes.size() - pos) return R::Failure("chunk runs past the end of the file");
        std::span<const uint8_t> body = bytes.subspan(pos, size);
        if (std::memcmp(header, "fmt ", 4) == 0) {
            auto f = ParseFormat(body);
            if (!f) return R::Failure(f.error());
            format = *f;
        } else if (std::memcmp(header, "data", 4) == 0) {
            // The samples cannot be interpreted without the format, so the order of the two chunks
            // matters. Other chunks are skipped wherever they stand.
            if (!format) return R::Failure("data chunk before the fmt chunk");
            return AudioClip(std::move(name), format->channels, format->frequency,
                             DecodeSamples(*format, body));
        }
        // A chunk of 5 bytes advances by 6. If the last chunk lacks its padding, `pos` ends one
        // past the file, and the loop condition still stops cleanly.
        pos += size + (size & 1);  // chunks are padded to an even size
    }
    return R::Failure(format ? "no data chunk" : "no fmt chunk");
}

}  // namespace engine
