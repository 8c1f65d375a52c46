/*
 * Checks that an AAC effect is decoded to stereo PCM, and that the audio calls give the same
 * answers through the mixer and with silent output. The fixture encodes a short tone into a
 * temporary directory and makes that the asset root, so files are played by name as in the game. A
 * listener notes every play request together with whether its file was found, which lets a test
 * count plays without hearing them. Audio state is global, so the end of each test shuts it down
 * and puts the settings back.
 */
#include "engine/audio/Audio.h"

#include <gtest/gtest.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <cmath>
#include <cstdlib>
#include <vector>

#include "TempDir.h"
#include "engine/audio/Decoder.h"

namespace engine {
namespace {

using testing_support::TempDir;

// Writes a short tone as AAC in an MPEG-4 file, the format of the game's effects that the mixer cannot read.
bool writeTone(const std::string& path, double seconds) {
    av_log_set_level(AV_LOG_QUIET);
    AVFormatContext* format = nullptr;
    if (avformat_alloc_output_context2(&format, nullptr, "ipod", path.c_str()) < 0) return false;
    const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_AAC);
    AVStream* stream = avformat_new_stream(format, nullptr);
    AVCodecContext* encoder = avcodec_alloc_context3(codec);
    // FFmpeg's AAC encoder takes planar floats, one plane for each channel. The tone is mono, so
    // data[0] holds all of it.
    encoder->sample_fmt = AV_SAMPLE_FMT_FLTP;
    encoder->sample_rate = 22050;
    encoder->bit_rate = 64000;
    AVChannelLayout mono = AV_CHANNEL_LAYOUT_MONO;
    av_channel_layout_copy(&encoder->ch_layout, &mono);
    encoder->time_base = {1, encoder->sample_rate};
    // MPEG-4 keeps the codec's settings once in the file header. The flag makes the encoder put
    // them where the muxer finds them, and it has to be set before the encoder is opened.
    if (format->oformat->flags & AVFMT_GLOBALHEADER) encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    // The order matters: the stream's parameters are complete only after the encoder is open, and
    // the header is written from them into the opened file. The chain stops at the first step that
    // fails.
    bool ok = avcodec_open2(encoder, codec, nullptr) >= 0 &&
              avcodec_parameters_from_context(stream->codecpar, encoder) >= 0 &&
              avio_open(&format->pb, path.c_str(), AVIO_FLAG_WRITE) >= 0 && avformat_write_header(format, nullptr) >= 0;
    stream->time_base = encoder->time_base;
    AVFrame* frame = av_frame_alloc();
    AVPacket* packet = av_packet_alloc();
    int total = int(seconds * encoder->sample_rate), done = 0;
    // A frame sent to the encoder may yield no packet or several, so this takes packets until the
    // encoder has none to give.
    auto drain = [&] {
        while (avcodec_receive_packet(encoder, packet) >= 0) {
            av_packet_rescale_ts(packet, encoder->time_base, stream->time_base);
            packet->stream_index = stream->index;
            av_interleaved_write_frame(format, packet);
        }
    };
    // Only whole frames are sent, so the tone runs slightly over: 0.5 s is 11025 samples, which
    // takes 11 frames of 1024, or 11264. Counting the sine from done keeps the wave unbroken
    // between frames.
    while (ok && done < total) {
        frame->nb_samples = encoder->frame_size;
        frame->format = encoder->sample_fmt;
        av_channel_layout_copy(&frame->ch_layout, &encoder->ch_layout);
        av_frame_get_buffer(frame, 0);
        auto* samples = reinterpret_cast<float*>(frame->data[0]);
        for (int i = 0; i < frame->nb_samples; ++i)
            samples[i] = 0.5f * float(std::sin(2 * M_PI * 440 * double(done + i) / encoder->sample_rate));
        frame->pts = done;
        done += frame->nb_samples;
        ok = avcodec_send_frame(encoder, frame) >= 0;
        // Lets go of this round's buffer, as the next round asks for a new one.
        av_frame_unref(frame);
        drain();
    }
    // A null frame tells the encoder that the input has ended. It then gives out the packets it
    // was holding back, and they must be written before the trailer.
    avcodec_send_frame(encoder, nullptr);
    drain();
    ok = ok && av_write_trailer(format) >= 0;
    av_packet_free(&packet);
    av_frame_free(&frame);
    avcodec_free_context(&encoder);
    // The file handle belongs to the format context, so it is closed before the context is freed.
    avio_closep(&format->pb);
    avformat_free_context(format);
    return ok;
}

TEST(Decoder, AnMpeg4EffectBecomesStereoPcmAtTheMixRate) {
    TempDir dir;
    ASSERT_TRUE(writeTone(dir / "meow.m4a", 0.5));
    auto wave = audio::decodeToWave(dir / "meow.m4a");
    ASSERT_TRUE(wave);
    ASSERT_GT(wave->size(), 44u);
    EXPECT_EQ(wave->substr(0, 4), "RIFF");
    // Bytes 4 to 7 hold the file's length and are left out of the comparison.
    EXPECT_EQ(wave->substr(8, 8), "WAVEfmt ");
    // Half a second at 44100 frames of 4 bytes, give or take the encoder's padding.
    double seconds = double(wave->size() - 44) / (audio::kMixRate * 4);
    EXPECT_NEAR(seconds, 0.5, 0.06);
}

// Neither a file of one repeated byte nor a missing file is an error to throw: both give an empty
// result.
TEST(Decoder, WhatIsNotSoundGivesNothing) {
    TempDir dir;
    ASSERT_TRUE(files::writeAtomic(dir / "noise.m4a", std::string(5000, '\x37')));
    EXPECT_FALSE(audio::decodeToWave(dir / "noise.m4a"));
    EXPECT_FALSE(audio::decodeToWave(dir / "absent.m4a"));
}

struct Heard {
    audio::Kind kind;
    std::string file;
    bool found;
};

class Audio : public ::testing::TestWithParam<audio::Output> {
protected:
    void SetUp() override {
        // The dummy driver mixes without hardware, so the real mixer runs on any machine.
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_TRUE(writeTone(dir / "meow.m4a", 0.3));
        files::setAssetRoot(dir.path());
        audio::setOutput(GetParam());
        audio::setListener([this](audio::Kind kind, const std::string& file, bool found) {
            heard.push_back({kind, file, found});
        });
    }
    // Audio is shut down while the listener is still set, and the listener is cleared before the
    // fixture goes, since it holds this.
    void TearDown() override {
        audio::shutdown();
        audio::setListener(nullptr);
        audio::setOutput(audio::Output::Device);
        files::setAssetRoot("");
    }
    TempDir dir;
    std::vector<Heard> heard;
};

TEST_P(Audio, EffectsPlayByIdAndEveryPlayIsHeard) {
    EXPECT_EQ(audio::audible(), GetParam() == audio::Output::Device);
    audio::preloadEffect("meow.m4a");
    audio::EffectId first = audio::playEffect("meow.m4a", true);
    audio::EffectId second = audio::playEffect("meow.m4a");
    EXPECT_NE(first, audio::kNoEffect);
    EXPECT_NE(second, audio::kNoEffect);
    EXPECT_NE(first, second);
    audio::stopEffect(first);
    audio::pauseAllEffects();
    audio::resumeAllEffects();
    audio::stopAllEffects();
    audio::unloadEffect("meow.m4a");
    // Asking for a missing file gives no id, yet the request is still reported. That makes three
    // reports: two plays and this one, with none for the preload.
    EXPECT_EQ(audio::playEffect("missing.mp3"), audio::kNoEffect);

    ASSERT_EQ(heard.size(), 3u);
    EXPECT_EQ(heard[0].kind, audio::Kind::Effect);
    EXPECT_EQ(heard[0].file, "meow.m4a");
    EXPECT_TRUE(heard[0].found);
    EXPECT_EQ(heard[2].file, "missing.mp3");
    EXPECT_FALSE(heard[2].found);
}

TEST_P(Audio, MusicPausesResumesAndStops) {
    audio::setMusicVolume(0.5f);
    audio::playMusic("meow.m4a");
    EXPECT_TRUE(audio::musicPlaying());
    audio::pauseMusic();
    EXPECT_FALSE(audio::musicPlaying());
    audio::resumeMusic();
    EXPECT_TRUE(audio::musicPlaying());
    audio::pauseMusic();
    // Music was paused just before, and the pause must not carry over to the new track.
    audio::playMusic("meow.m4a");  // a new track plays even after a pause
    EXPECT_TRUE(audio::musicPlaying());
    audio::stopMusic();
    EXPECT_FALSE(audio::musicPlaying());
    audio::playMusic("missing.mp3");
    EXPECT_FALSE(audio::musicPlaying());
    EXPECT_FLOAT_EQ(audio::musicVolume(), 0.5f);
    // Three calls to playMusic, three reports; pausing, resuming and stopping add none.
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_EQ(heard[0].kind, audio::Kind::Music);
    EXPECT_FALSE(heard[2].found);
}

TEST_P(Audio, AfterAShutDownItStartsAgainWhenUsed) {
    audio::setEffectVolume(2);  // out of range: the loudest
    audio::playMusic("meow.m4a");
    // Nothing starts the audio again by hand after this: the next play has to do it. The volume,
    // held to 1 above, must survive the shutdown too.
    audio::shutdown();
    EXPECT_FALSE(audio::musicPlaying());
    EXPECT_NE(audio::playEffect("meow.m4a"), audio::kNoEffect);
    audio::playMusic("meow.m4a");
    EXPECT_TRUE(audio::musicPlaying());
    EXPECT_FLOAT_EQ(audio::effectVolume(), 1);
}

// Runs the whole set once with the mixer and once silent, and the suffix tells in the results
// which of them failed.
INSTANTIATE_TEST_SUITE_P(Outputs, Audio, ::testing::Values(audio::Output::Device, audio::Output::Silent),
                         [](const auto& info) { return info.param == audio::Output::Device ? "Mixer" : "Silent"; });

}  // namespace
}  // namespace engine
