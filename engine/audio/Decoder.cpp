/*
 * Decodes a sound file with FFmpeg into a complete WAV image in memory: 16-bit stereo at kMixRate.
 * A Decoding opens the file, its best audio stream, the codec and a resampler, then feeds packets
 * to the codec; drain() takes out the finished frames and convert() appends them to one PCM
 * buffer. After the last packet the codec and then the resampler are flushed, in that order, and
 * the header is put in front. A failure that ends the run is logged and gives an empty optional,
 * while the smart pointers free what was opened.
 */
#include "engine/audio/Decoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
}

#include <cstdint>
#include <cstring>
#include <memory>

#include "engine/core/Log.h"

namespace engine::audio {
namespace {

// Game sounds are seconds long; a file that decodes to more than this is not one of ours.
constexpr std::size_t kMaxPcmBytes = std::size_t(kMixRate) * 4 * 60 * 20;

// FFmpeg's freeing functions take the address of a pointer and set it to null; here and in the
// deleters below that is the parameter's own copy.
struct FormatCloser {
    void operator()(AVFormatContext* c) const { avformat_close_input(&c); }
};
struct CodecFreer {
    void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
};
struct FrameFreer {
    void operator()(AVFrame* f) const { av_frame_free(&f); }
};
struct PacketFreer {
    void operator()(AVPacket* p) const { av_packet_free(&p); }
};
struct ResamplerFreer {
    void operator()(SwrContext* s) const { swr_free(&s); }
};

// Lowest byte first, whatever the machine's own order: 0x1234 in 2 bytes is written as 34 12.
void putLittle(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out += char((value >> (8 * i)) & 0xff);
}

std::string waveImage(const std::string& pcm) {
    std::string out;
    // The header is 12 bytes of RIFF and WAVE, 24 of format and 8 of data heading. The RIFF size
    // leaves out its own first 8 bytes, so 1000 bytes of PCM give 1036 there and 1044 in all.
    out.reserve(44 + pcm.size());
    out += "RIFF";
    putLittle(out, std::uint32_t(36 + pcm.size()), 4);
    out += "WAVEfmt ";
    putLittle(out, 16, 4);
    putLittle(out, 1, 2);  // PCM
    putLittle(out, 2, 2);  // channels
    putLittle(out, kMixRate, 4);
    // Bytes per second, then bytes per frame: 2 channels of 2 bytes make 4.
    putLittle(out, kMixRate * 4, 4);
    putLittle(out, 4, 2);
    putLittle(out, 16, 2);
    out += "data";
    putLittle(out, std::uint32_t(pcm.size()), 4);
    out += pcm;
    return out;
}

std::string describe(int error) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(error, text, sizeof text);
    return text;
}

// Good for one run, since pcm_ is only added to and not cleared between runs.
class Decoding {
public:
    explicit Decoding(const std::string& path) : path_(path) {}

    std::optional<std::string> run() {
        AVFormatContext* rawFormat = nullptr;
        // On failure FFmpeg frees the context itself, so format_ takes over only an opened one.
        if (int e = avformat_open_input(&rawFormat, path_.c_str(), nullptr, nullptr); e < 0) return fail("open", e);
        format_.reset(rawFormat);
        if (int e = avformat_find_stream_info(format_.get(), nullptr); e < 0) return fail("read", e);
        const AVCodec* codec = nullptr;
        stream_ = av_find_best_stream(format_.get(), AVMEDIA_TYPE_AUDIO, -1, -1, &codec, 0);
        if (stream_ < 0 || !codec) return fail("find sound in", stream_);
        codec_.reset(avcodec_alloc_context3(codec));
        if (!codec_) return fail("decode", AVERROR(ENOMEM));
        if (int e = avcodec_parameters_to_context(codec_.get(), format_->streams[stream_]->codecpar); e < 0)
            return fail("decode", e);
        if (int e = avcodec_open2(codec_.get(), codec, nullptr); e < 0) return fail("decode", e);

        AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
        AVChannelLayout input;
        if (codec_->ch_layout.nb_channels > 0)
            av_channel_layout_copy(&input, &codec_->ch_layout);
        else
            av_channel_layout_default(&input, 1);
        SwrContext* rawResampler = nullptr;
        // An unknown sample rate is taken to be kMixRate, which leaves the speed unchanged.
        int e = swr_alloc_set_opts2(&rawResampler, &stereo, AV_SAMPLE_FMT_S16, kMixRate, &input, codec_->sample_fmt,
                                    codec_->sample_rate > 0 ? codec_->sample_rate : kMixRate, 0, nullptr);
        av_channel_layout_uninit(&input);
        resampler_.reset(rawResampler);
        if (e < 0 || (e = swr_init(resampler_.get())) < 0) return fail("convert", e);

        std::unique_ptr<AVPacket, PacketFreer> packet(av_packet_alloc());
        frame_.reset(av_frame_alloc());
        if (!packet || !frame_) return fail("decode", AVERROR(ENOMEM));
        while ((e = av_read_frame(format_.get(), packet.get())) >= 0) {
            if (packet->stream_index == stream_) {
                int sent = avcodec_send_packet(codec_.get(), packet.get());
                // A damaged packet is skipped, as a player would.
                if (sent < 0 && sent != AVERROR(EAGAIN) && sent != AVERROR_INVALIDDATA) {
                    av_packet_unref(packet.get());
                    return fail("decode", sent);
                }
                // Emptied after each packet, so that the codec has room for the next one.
                if (!drain()) return fail("decode", AVERROR(ENOMEM));
            }
            av_packet_unref(packet.get());
            // The limit is 20 minutes of 4-byte frames, checked as the sound grows so that an
            // overlong file stops early.
            if (pcm_.size() > kMaxPcmBytes) return fail("decode (too long)", AVERROR(E2BIG));
        }
        // A null packet tells the codec that input has ended, so it gives up the frames it still
        // holds.
        avcodec_send_packet(codec_.get(), nullptr);
        if (!drain()) return fail("decode", AVERROR(ENOMEM));
        // The resampler may hold back samples too; without this call the tail of the sound would
        // be lost.
        if (!convert(nullptr, 0)) return fail("convert", AVERROR(ENOMEM));
        if (pcm_.empty()) return fail("decode", AVERROR_INVALIDDATA);
        return waveImage(pcm_);
    }

private:
    // One packet may yield several frames or none. False means that convert() failed.
    bool drain() {
        for (;;) {
            int e = avcodec_receive_frame(codec_.get(), frame_.get());
            if (e == AVERROR(EAGAIN) || e == AVERROR_EOF) return true;
            if (e < 0) return true;  // a frame that does not decode is skipped
            bool ok = convert(const_cast<const std::uint8_t**>(frame_->extended_data), frame_->nb_samples);
            av_frame_unref(frame_.get());
            if (!ok) return false;
        }
    }

    bool convert(const std::uint8_t** input, int samples) {
        // An upper bound, so the buffer is grown to it and then cut to what was made: room for
        // 1100 frames adds 4400 bytes, and 1024 made keep 4096.
        int room = swr_get_out_samples(resampler_.get(), samples);
        if (room < 0) return false;
        if (room == 0) return true;
        std::size_t before = pcm_.size();
        // Refused before allocating. The extra 1 MiB lets a normal overrun reach the check in
        // run(), which reports it as too long.
        if (before + std::size_t(room) * 4 > kMaxPcmBytes + (std::size_t(1) << 20)) return false;
        pcm_.resize(before + std::size_t(room) * 4);
        // Taken after the resize, which may move the buffer.
        std::uint8_t* out = reinterpret_cast<std::uint8_t*>(pcm_.data() + before);
        int made = swr_convert(resampler_.get(), &out, room, input, samples);
        if (made < 0) {
            pcm_.resize(before);
            return false;
        }
        pcm_.resize(before + std::size_t(made) * 4);
        return true;
    }

    std::optional<std::string> fail(const char* what, int error) {
        logLine(LogLevel::Error, fmt::format("Cannot {} {}: {}", what, path_, describe(error)));
        return std::nullopt;
    }

    std::string path_;
    std::unique_ptr<AVFormatContext, FormatCloser> format_;
    std::unique_ptr<AVCodecContext, CodecFreer> codec_;
    std::unique_ptr<AVFrame, FrameFreer> frame_;
    std::unique_ptr<SwrContext, ResamplerFreer> resampler_;
    int stream_ = -1;
    std::string pcm_;
};

}  // namespace

std::optional<std::string> decodeToWave(const std::string& path) {
    // This setting is process-wide; failures are reported through fail() instead.
    av_log_set_level(AV_LOG_QUIET);
    return Decoding(path).run();
}

}  // namespace engine::audio
