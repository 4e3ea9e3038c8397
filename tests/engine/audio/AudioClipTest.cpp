/*
 * Checks the WAV reader on files assembled in memory: the sample values and format it reports, the
 * chunks it skips and the files it refuses. The refused files are mostly a valid one with a single
 * property or chunk changed, so each row aims at one rule.
 */
#include <gtest/gtest.h>

#include "../assets/AssetTestSupport.h"
#include "engine/audio/AudioClip.h"

using namespace engine;
using namespace engine::testing;

TEST(AudioClipWav, ReadsPcm16Mono) {
    // Samples are divided by 32768, so -32768 becomes exactly -1 and 32767 stays just below 1.
    auto r = AudioClip::FromWav(Wav(1, 1, 8000, 16, Pcm16({0, 16384, -32768, 32767})), "click");
    ASSERT_TRUE(r) << r.error();
    EXPECT_EQ(r->name(), "click");
    EXPECT_EQ(r->channels(), 1);
    EXPECT_EQ(r->frequency(), 8000);
    EXPECT_EQ(r->frames(), 4);
    EXPECT_FLOAT_EQ(r->length(), 4.0f / 8000);
    EXPECT_EQ(r->samples(), (std::vector<float>{0.0f, 0.5f, -1.0f, 32767.0f / 32768}));
}

TEST(AudioClipWav, ReadsFloatStereoAndSkipsOtherChunks) {
    // Five floats in stereo make two frames of two samples; the fifth has no partner and is
    // dropped.
    Bytes wav = Wav(3, 2, 44100, 32, Float32({0.25f, -0.25f, 1.0f, -1.0f, 0.5f}));  // half a frame extra
    // A LIST chunk of odd size (padded) between fmt and data.
    Bytes list = {'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0};
    // Offset 36 is the end of the fmt chunk: 12 bytes of RIFF header plus 24.
    wav.insert(wav.begin() + 36, list.begin(), list.end());
    auto r = AudioClip::FromWav(wav);
    ASSERT_TRUE(r) << r.error();
    EXPECT_EQ(r->channels(), 2);
    EXPECT_EQ(r->frames(), 2);
    EXPECT_EQ(r->samples(), (std::vector<float>{0.25f, -0.25f, 1.0f, -1.0f}));
}

TEST(AudioClipWav, RefusesWhatItCannotPlay) {
    Bytes good = Wav(1, 1, 8000, 16, Pcm16({1, 2}));
    Bytes dataFirst = good;  // swap the fmt and data chunks
    // Moves everything from offset 36, the data chunk, in front of the fmt chunk and leaves the
    // 12-byte RIFF header in place.
    std::rotate(dataFirst.begin() + 12, dataFirst.begin() + 36, dataFirst.end());
    Bytes truncated = good;
    // The data chunk still announces 4 bytes but now only 3 follow.
    truncated.pop_back();
    Bytes noData(good.begin(), good.begin() + 36);
    struct Case {
        const char* what;
        Bytes bytes;
    } cases[] = {
        {"empty", {}},
        {"not RIFF", Bytes(64, 'x')},
        {"8-bit PCM", Wav(1, 1, 8000, 8, Bytes(4, 128))},
        {"24-bit PCM", Wav(1, 1, 8000, 24, Bytes(6, 0))},
        {"64-bit float", Wav(3, 1, 8000, 64, Bytes(16, 0))},
        {"ADPCM", Wav(2, 1, 8000, 16, Bytes(4, 0))},
        {"three channels", Wav(1, 3, 8000, 16, Bytes(12, 0))},
        {"zero rate", Wav(1, 1, 0, 16, Bytes(4, 0))},
        {"data before fmt", dataFirst},
        {"truncated data", truncated},
        {"no data chunk", noData},
    };
    for (auto& c : cases) {
        auto r = AudioClip::FromWav(c.bytes);
        EXPECT_FALSE(r) << c.what;
        // A refusal must also carry a reason. Testing r first keeps error() from being called on a
        // success.
        EXPECT_TRUE(r || !r.error().empty()) << c.what;
    }
}
