/*
 * Converts sounds between interleaved float samples and encoded files, and adjusts samples in
 * place. The ending of the name picks the encoder: WAV bytes are assembled directly, while MP3 and
 * M4A go through FFmpeg into a temporary file that is read back and removed. Decoding goes the
 * other way and keeps the stream's own rate and channel count. Levelling repeats measuring,
 * scaling and limiting until the loudest half second is near the target. FFmpeg results passed to
 * the shared check throw when negative.
 */
#include "Audio.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
}

#include <algorithm>
#include <cmath>
#include <cstring>
#include <deque>
#include <filesystem>
#include <memory>
#include <stdexcept>

#include <unistd.h>

#include "Baker.h"

namespace bake {

namespace {

std::string ending(const std::string& name) {
    auto dot = name.rfind('.');
    return dot == std::string::npos ? "" : name.substr(dot);
}

std::string wav(const Sound& sound) {
    std::string out;
    auto u32 = [&out](uint32_t v) {
        for (int i = 0; i < 4; ++i) out += char((v >> (8 * i)) & 255);
    };
    auto u16 = [&out](uint16_t v) { out += char(v & 255), out += char(v >> 8); };
    const uint32_t bytes = uint32_t(sound.samples.size() * 2);
    out += "RIFF";
    // The size counts what follows this field: 4 bytes of "WAVE", 24 of the format chunk, 8 of the
    // data header, then the samples. 100 mono samples give 36 + 200 = 236.
    u32(36 + bytes);
    out += "WAVEfmt ";
    u32(16), u16(1), u16(uint16_t(sound.channels)), u32(uint32_t(sound.rate));
    u32(uint32_t(sound.rate * sound.channels * 2)), u16(uint16_t(sound.channels * 2)), u16(16);
    out += "data";
    u32(bytes);
    // Clamping comes first because a value past full scale would wrap round in 16 bits. 1.0
    // becomes 32767 and -1.0 becomes -32767.
    for (float s : sound.samples) u16(uint16_t(int16_t(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767))));
    return out;
}

void check(int result, const char* what) {
    if (result < 0) {
        char text[AV_ERROR_MAX_STRING_SIZE] = {};
        av_strerror(result, text, sizeof text);
        throw std::runtime_error(std::string(what) + ": " + text);
    }
}

// One deleter for the FFmpeg types owned here. Freeing an output context does not close its file,
// so that happens first; avio_closep nulls the pointer, so a file closed earlier is not closed
// twice.
struct Closer {
    void operator()(AVFormatContext* format) const {
        if (format && format->pb) avio_closep(&format->pb);
        avformat_free_context(format);
    }
    void operator()(AVCodecContext* codec) const { avcodec_free_context(&codec); }
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
};

template <typename T>
using Owned = std::unique_ptr<T, Closer>;

// Encodes through libavformat into a temporary file and returns its bytes.
std::string encodeWith(const Sound& sound, const char* encoder, const char* container, const std::string& name) {
    const AVCodec* codec = avcodec_find_encoder_by_name(encoder);
    if (!codec) throw std::runtime_error(std::string("the ") + encoder + " encoder is missing");
    const std::string path =
        (std::filesystem::temp_directory_path() /
         ("bake-" + std::to_string(std::hash<std::string>{}(name)) + "-" + std::to_string(::getpid()) + ending(name)))
            .string();

    AVFormatContext* rawFormat = nullptr;
    check(avformat_alloc_output_context2(&rawFormat, nullptr, container, path.c_str()), "container");
    Owned<AVFormatContext> format(rawFormat);
    // This flag, the codec's matching one and the single thread keep varying data such as library
    // versions out, so equal input gives equal bytes.
    format->flags |= AVFMT_FLAG_BITEXACT;

    Owned<AVCodecContext> context(avcodec_alloc_context3(codec));
    context->sample_rate = sound.rate;
    av_channel_layout_default(&context->ch_layout, sound.channels);
    context->sample_fmt = AV_SAMPLE_FMT_FLTP;
    context->bit_rate = sound.channels == 1 ? 96000 : 160000;
    // One tick per frame, so a frame's timestamp is simply its index in the sound.
    context->time_base = {1, sound.rate};
    context->flags |= AV_CODEC_FLAG_BITEXACT;
    context->thread_count = 1;
    // Some containers keep the codec's header once in their own header; the encoder must know this
    // before it is opened.
    if (format->oformat->flags & AVFMT_GLOBALHEADER) context->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    check(avcodec_open2(context.get(), codec, nullptr), "encoder");

    AVStream* stream = avformat_new_stream(format.get(), nullptr);
    check(avcodec_parameters_from_context(stream->codecpar, context.get()), "stream");
    // Only a wish: writing the header may change the stream's time base, which is why drain
    // rescales each packet.
    stream->time_base = context->time_base;
    check(avio_open(&format->pb, path.c_str(), AVIO_FLAG_WRITE), "open");
    AVDictionary* options = nullptr;
    av_dict_set(&options, "write_id3v1", "0", 0);
    check(avformat_write_header(format.get(), &options), "header");
    // Writing the header leaves the options the muxer did not recognise in the dictionary, so it
    // still has to be freed.
    av_dict_free(&options);

    Owned<AVPacket> packet(av_packet_alloc());
    auto drain = [&]() {
        while (true) {
            int result = avcodec_receive_packet(context.get(), packet.get());
            // Neither is a failure: the encoder wants more input, or has given everything after
            // the flush.
            if (result == AVERROR(EAGAIN) || result == AVERROR_EOF) return;
            check(result, "encode");
            av_packet_rescale_ts(packet.get(), context->time_base, stream->time_base);
            packet->stream_index = stream->index;
            check(av_interleaved_write_frame(format.get(), packet.get()), "write");
        }
    };

    const size_t frames = sound.samples.size() / size_t(sound.channels);
    // A frame size of 0 means the encoder takes any length, so 1024 is used.
    const int step = context->frame_size > 0 ? context->frame_size : 1024;
    const bool smallLast = codec->capabilities & AV_CODEC_CAP_SMALL_LAST_FRAME;
    for (size_t at = 0; at < frames; at += size_t(step)) {
        const int count = int(std::min<size_t>(size_t(step), frames - at));
        Owned<AVFrame> frame(av_frame_alloc());
        // An encoder that cannot take a short last frame gets a full one, filled up with silence.
        // With a step of 1024, 2500 frames go out as 1024, 1024 and 452, the last padded to 1024
        // if needed.
        frame->nb_samples = (count < step && !smallLast) ? step : count;
        frame->format = context->sample_fmt;
        frame->sample_rate = sound.rate;
        check(av_channel_layout_copy(&frame->ch_layout, &context->ch_layout), "layout");
        check(av_frame_get_buffer(frame.get(), 0), "frame");
        for (int ch = 0; ch < sound.channels; ++ch) {
            float* plane = reinterpret_cast<float*>(frame->data[ch]);
            for (int i = 0; i < frame->nb_samples; ++i)
                plane[i] = i < count ? sound.samples[(at + size_t(i)) * size_t(sound.channels) + size_t(ch)] : 0.0f;
        }
        frame->pts = int64_t(at);
        check(avcodec_send_frame(context.get(), frame.get()), "send");
        drain();
    }
    // A null frame ends the input and releases the packets the encoder still holds back; they must
    // be written before the trailer.
    check(avcodec_send_frame(context.get(), nullptr), "flush");
    drain();
    check(av_write_trailer(format.get()), "trailer");
    // Closing flushes buffered bytes to the file, so it comes before reading it.
    avio_closep(&format->pb);
    std::string bytes = readFile(path);
    std::filesystem::remove(path);
    return bytes;
}

}  // namespace

std::string encodeAudio(const Sound& sound, const std::string& name) {
    av_log_set_level(AV_LOG_ERROR);
    // The range check comes first, so the remainder is not taken by zero. An empty sound passes
    // here and gets its own message below.
    if (sound.channels < 1 || sound.channels > 2 || sound.samples.size() % size_t(sound.channels))
        throw std::runtime_error(name + ": a sound has one or two channels");
    if (sound.samples.empty()) throw std::runtime_error(name + ": the sound is empty");
    const std::string kind = ending(name);
    if (kind == ".wav") return wav(sound);
    if (kind == ".mp3") return encodeWith(sound, "libmp3lame", "mp3", name);
    if (kind == ".m4a") return encodeWith(sound, "aac", "ipod", name);
    throw std::runtime_error(name + ": sounds end in .mp3, .m4a or .wav");
}

Sound decodeAudio(const std::string& path) {
    av_log_set_level(AV_LOG_ERROR);
    AVFormatContext* rawFormat = nullptr;
    check(avformat_open_input(&rawFormat, path.c_str(), nullptr, nullptr), "open");
    // An opened input needs avformat_close_input, which also closes its file, so Closer is not
    // used.
    std::unique_ptr<AVFormatContext, void (*)(AVFormatContext*)> format(
        rawFormat, [](AVFormatContext* f) { avformat_close_input(&f); });
    check(avformat_find_stream_info(format.get(), nullptr), "stream info");
    const AVCodec* codec = nullptr;
    const int index = av_find_best_stream(format.get(), AVMEDIA_TYPE_AUDIO, -1, -1, &codec, 0);
    check(index, "audio stream");
    Owned<AVCodecContext> context(avcodec_alloc_context3(codec));
    check(avcodec_parameters_to_context(context.get(), format->streams[index]->codecpar), "parameters");
    check(avcodec_open2(context.get(), codec, nullptr), "decoder");

    Sound sound;
    sound.name = path;
    sound.rate = context->sample_rate;
    sound.channels = context->ch_layout.nb_channels;
    Owned<AVPacket> packet(av_packet_alloc());
    Owned<AVFrame> frame(av_frame_alloc());
    auto take = [&]() {
        while (avcodec_receive_frame(context.get(), frame.get()) >= 0) {
            // Planar formats hold one plane per channel, packed ones interleave all in plane 0.
            // Either way samples are appended interleaved, with 16-bit values divided by 32768 so
            // that -32768 becomes -1.
            const auto kind = AVSampleFormat(frame->format);
            for (int i = 0; i < frame->nb_samples; ++i)
                for (int ch = 0; ch < sound.channels; ++ch) {
                    float value = 0;
                    if (kind == AV_SAMPLE_FMT_FLTP)
                        value = reinterpret_cast<float*>(frame->data[ch])[i];
                    else if (kind == AV_SAMPLE_FMT_S16P)
                        value = reinterpret_cast<int16_t*>(frame->data[ch])[i] / 32768.0f;
                    else if (kind == AV_SAMPLE_FMT_S16)
                        value = reinterpret_cast<int16_t*>(frame->data[0])[i * sound.channels + ch] / 32768.0f;
                    else if (kind == AV_SAMPLE_FMT_FLT)
                        value = reinterpret_cast<float*>(frame->data[0])[i * sound.channels + ch];
                    else
                        throw std::runtime_error("unexpected sample format");
                    sound.samples.push_back(value);
                }
        }
    };
    while (av_read_frame(format.get(), packet.get()) >= 0) {
        // Packets of other streams, and those the decoder refuses, are skipped without ending the
        // decoding.
        if (packet->stream_index == index && avcodec_send_packet(context.get(), packet.get()) >= 0) take();
        av_packet_unref(packet.get());
    }
    // A null packet makes the decoder hand over the frames it still holds.
    avcodec_send_packet(context.get(), nullptr);
    take();
    return sound;
}

double peak(const Sound& sound) {
    float top = 0;
    for (float s : sound.samples) top = std::max(top, std::abs(s));
    return top;
}

// Gives the mean square, in decibels, of the loudest half second, or of the whole sound if
// shorter. A running sum gains the new frame and drops the one that leaves, so the cost does not
// grow with the window. A constant 0.5 gives 0.25, about -6 dB; silence or no samples gives -200.
double loudness(const Sound& sound) {
    const size_t channels = size_t(sound.channels), frames = sound.samples.size() / channels;
    const size_t window = std::max<size_t>(1, std::min(frames, size_t(sound.rate / 2)));
    double sum = 0, best = 0;
    for (size_t i = 0; i < frames; ++i) {
        for (size_t ch = 0; ch < channels; ++ch)
            sum += double(sound.samples[i * channels + ch]) * sound.samples[i * channels + ch];
        if (i >= window)
            for (size_t ch = 0; ch < channels; ++ch)
                sum -=
                    double(sound.samples[(i - window) * channels + ch]) * sound.samples[(i - window) * channels + ch];
        if (i + 1 >= window) best = std::max(best, sum);
    }
    const double meanSquare = std::max(best, 0.0) / double(window * channels);
    return meanSquare > 0 ? 10 * std::log10(meanSquare) : -200.0;
}

namespace {

// One pass: scale towards the target, then limit the peaks that now pass the ceiling.
// `most` is the largest gain still allowed; it shrinks by what this pass uses.
void levelOnce(Sound& sound, double& most) {
    const double now = loudness(sound), top = peak(sound);
    if (top <= 0) return;
    const double ceiling = std::pow(10.0, peakCeiling / 20);
    // Being 6 dB under the target asks for a gain of about 2. A gain below 1 enlarges the
    // remaining allowance, so `most` bounds the product over all passes.
    const double gain = std::min(std::pow(10.0, (targetLoudness - now) / 20), most);
    most /= gain;
    for (float& s : sound.samples) s = float(s * gain);
    if (top * gain <= ceiling) return;

    // The gain that each frame may have, held over a window either side and then averaged over half of it,
    // so it closes before a peak, opens after it, and never lets one through.
    const size_t channels = size_t(sound.channels), frames = sound.samples.size() / channels;
    const size_t reach = size_t(sound.rate / 200);  // 5 ms
    std::vector<float> allowed(frames, 1.0f);
    for (size_t i = 0; i < frames; ++i)
        for (size_t ch = 0; ch < channels; ++ch) {
            // The loudest channel sets the allowance for the whole frame, so the balance between
            // channels stays. With a ceiling of 0.9, a level of 1.8 allows 0.5.
            const float level = std::abs(sound.samples[i * channels + ch]);
            if (level > ceiling) allowed[i] = std::min(allowed[i], float(ceiling / level));
        }
    std::vector<float> held(frames);
    // The front is the window's minimum. A frame is dropped once a later one allows no more, since
    // it can't be the minimum again; each enters once, so the work stays linear.
    std::deque<size_t> window;  // frames in [i - reach, i + reach] by rising allowance
    for (size_t i = 0, next = 0; i < frames; ++i) {
        for (; next < frames && next <= i + reach; ++next) {
            while (!window.empty() && allowed[window.back()] >= allowed[next]) window.pop_back();
            window.push_back(next);
        }
        while (window.front() + reach < i) window.pop_front();
        held[i] = allowed[window.front()];
    }
    // Half must not exceed reach: each held value averaged for frame i then already covers i and
    // is no larger than its allowance, so neither is the average.
    const size_t half = reach / 2;
    double sum = 0;
    for (size_t i = 0; i < std::min(frames, half + 1); ++i) sum += held[i];
    for (size_t i = 0; i < frames; ++i) {
        // The window is cut short at both ends of the sound, hence the division by its actual
        // length.
        const size_t from = i > half ? i - half : 0, to = std::min(frames - 1, i + half);
        const float smooth = float(sum / double(to - from + 1));
        for (size_t ch = 0; ch < channels; ++ch) sound.samples[i * channels + ch] *= smooth;
        if (i + half + 1 < frames) sum += held[i + half + 1];
        if (i >= half) sum -= held[i - half];
    }
}

}  // namespace

void levelLoudness(Sound& sound) {
    const double top = peak(sound);
    if (top <= 0) return;
    // The limiter may take up to 12 dB off the sharpest peaks in all, as a whip's crack or a shutter's click
    // need; a sound that needs more stays quieter. Limiting takes energy out of the peaks, so a sound whose
    // loudness lies in them takes a few passes.
    double most = 4 * std::pow(10.0, peakCeiling / 20) / top;
    for (int pass = 0; pass < 4 && std::abs(loudness(sound) - targetLoudness) > 0.2; ++pass) levelOnce(sound, most);
}

void startAtOnce(Sound& sound) {
    const size_t channels = size_t(sound.channels);
    // Relative to the peak, about 34 dB below it, so quiet and loud sounds are trimmed alike.
    const float threshold = float(peak(sound) * 0.02);
    size_t first = 0;
    while (first < sound.samples.size() && std::abs(sound.samples[first]) <= threshold) ++first;
    // Rounds down to a whole frame, as cutting inside one would shift the channels. In stereo,
    // sample 101 becomes 100, and after keeping 16 frames 68 samples are removed.
    first = first / channels * channels;
    // A few samples before the first sound keep its attack whole.
    first = first > 16 * channels ? first - 16 * channels : 0;
    sound.samples.erase(sound.samples.begin(), sound.samples.begin() + long(first));
}

}  // namespace bake
