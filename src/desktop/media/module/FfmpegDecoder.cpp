// The video module: decoding on the FFmpeg libraries, built as a shared library of its own that the desktop
// loads when the first video opens, so that start-up does not pay for it. It uses nothing of the engine's
// but the decoder interface.

#include "platform/media/VideoDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <cmath>

namespace {

// Turns a negative FFmpeg result into readable text for the error messages.
std::string Describe(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

// The FFmpeg functions here take the address of a pointer in order to null it; the deleters pass
// their own copy, since unique_ptr forgets its pointer anyway. This one also closes the file.
struct FormatCloser {
    void operator()(AVFormatContext* f) const { avformat_close_input(&f); }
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
struct ScaleFreer {
    void operator()(SwsContext* s) const { sws_freeContext(s); }
};
struct ResampleFreer {
    void operator()(SwrContext* s) const { swr_free(&s); }
};
using Format = std::unique_ptr<AVFormatContext, FormatCloser>;
using Codec = std::unique_ptr<AVCodecContext, CodecFreer>;
using Frame = std::unique_ptr<AVFrame, FrameFreer>;
using Packet = std::unique_ptr<AVPacket, PacketFreer>;

/// One stream of a file with its own reading position and decoder.
struct StreamReader {
    Format format;
    Codec codec;
    // Packet and frame are allocated once and refilled, so a frame's contents last only until the
    // next call of Next.
    Packet packet{av_packet_alloc()};
    Frame frame{av_frame_alloc()};
    int stream = -1;
    bool flushed = false;  // the end was reached and the decoder told so

    // Opens the file and the decoder of its best stream of the given type. After a failure the
    // reader is not usable, and its destructor frees whatever was already set up.
    bool Open(const std::string& path, AVMediaType type, std::string& error) {
        AVFormatContext* raw = nullptr;
        if (int e = avformat_open_input(&raw, path.c_str(), nullptr, nullptr); e < 0) {
            error = "cannot open " + path + ": " + Describe(e);
            return false;
        }
        // Ownership starts only here, because avformat_open_input frees the context itself when it
        // fails.
        format.reset(raw);
        if (int e = avformat_find_stream_info(raw, nullptr); e < 0) {
            error = "cannot read " + path + ": " + Describe(e);
            return false;
        }
        const AVCodec* decoder = nullptr;
        stream = av_find_best_stream(raw, type, -1, -1, &decoder, 0);
        if (stream < 0 || !decoder) {
            error = path + (type == AVMEDIA_TYPE_VIDEO ? " holds no pictures" : " holds no sound");
            return false;
        }
        codec.reset(avcodec_alloc_context3(decoder));
        if (!codec || avcodec_parameters_to_context(codec.get(), raw->streams[stream]->codecpar) < 0) {
            error = "cannot set up the decoder of " + path;
            return false;
        }
        codec->thread_count = 1;  // one decode at a time on the caller's thread keeps runs repeatable
        if (int e = avcodec_open2(codec.get(), decoder, nullptr); e < 0) {
            error = "cannot open the decoder of " + path + ": " + Describe(e);
            return false;
        }
        return true;
    }

    AVStream* Stream() const { return format->streams[stream]; }

    /// The next decoded frame of the stream into `frame`; false at the end or on an error.
    bool Next(std::string& error) {
        // Asks for a frame before feeding a packet, since one packet may yield no frame or
        // several. EAGAIN means that the decoder wants more input; AVERROR_EOF comes once it has
        // been drained.
        for (;;) {
            int e = avcodec_receive_frame(codec.get(), frame.get());
            if (e == 0) return true;
            if (e == AVERROR_EOF) return false;
            if (e != AVERROR(EAGAIN)) {
                error = "cannot decode: " + Describe(e);
                return false;
            }
            if (flushed) return false;
            // Any failed read counts as the end of the stream, so it sets no error text.
            e = av_read_frame(format.get(), packet.get());
            if (e < 0) {
                // The decoder holds back pictures until it is told the stream has ended.
                flushed = true;
                avcodec_send_packet(codec.get(), nullptr);
                continue;
            }
            if (packet->stream_index == stream) {
                e = avcodec_send_packet(codec.get(), packet.get());
                // The decoder holds its own reference to the data, so the packet can be emptied at
                // once for the next read.
                av_packet_unref(packet.get());
                // A damaged packet is skipped and decoding goes on with the next one; other
                // failures end it.
                if (e < 0 && e != AVERROR(EAGAIN) && e != AVERROR_INVALIDDATA) {
                    error = "cannot decode: " + Describe(e);
                    return false;
                }
            } else {
                av_packet_unref(packet.get());
            }
        }
    }

    // Seeks to the key frame at or before the stream's first timestamp, which need not be 0.
    bool Rewind(std::string& error) {
        if (int e =
                av_seek_frame(format.get(), stream, Stream()->start_time == AV_NOPTS_VALUE ? 0 : Stream()->start_time,
                              AVSEEK_FLAG_BACKWARD);
            e < 0) {
            error = "cannot rewind: " + Describe(e);
            return false;
        }
        // A decoder that was told of the end takes no more packets until it is flushed. This also
        // drops pictures from before the seek.
        avcodec_flush_buffers(codec.get());
        flushed = false;
        return true;
    }
};

// Decodes pictures one by one through a reader that stays open, and the sound in one go through a
// second reader. Open must succeed before anything else is called. Next only decodes; Picture does
// the costly conversion, so a player can step over frames without paying for it.
class FfmpegDecoder final : public eng::VideoDecoder {
public:
    bool Open(const std::string& path, std::string& error) {
        m_path = path;
        if (!m_video.Open(path, AVMEDIA_TYPE_VIDEO, error)) return false;
        AVCodecContext* c = m_video.codec.get();
        if (c->width <= 0 || c->height <= 0) {
            error = path + " has pictures of no size";
            return false;
        }
        AVStream* s = m_video.Stream();
        m_info.width = c->width;
        m_info.height = c->height;
        AVRational rate = av_guess_frame_rate(m_video.format.get(), s, nullptr);
        // The fallback of 30 also keeps Next from dividing by zero when it derives a time from the
        // rate.
        m_info.frameRate = rate.num > 0 && rate.den > 0 ? av_q2d(rate) : 30;
        // The stream counts its duration in its own time base, the container in units of
        // AV_TIME_BASE. A stream duration of 900000 at 1/90000 gives 10 seconds, which at 30
        // frames a second makes 300 frames where the file states no count.
        if (s->duration != AV_NOPTS_VALUE)
            m_info.duration = double(s->duration) * av_q2d(s->time_base);
        else if (m_video.format->duration != AV_NOPTS_VALUE)
            m_info.duration = double(m_video.format->duration) / AV_TIME_BASE;
        m_info.frameCount = s->nb_frames > 0 ? s->nb_frames : int64_t(std::lround(m_info.duration * m_info.frameRate));
        for (unsigned i = 0; i < m_video.format->nb_streams; ++i)
            if (m_video.format->streams[i]->codecpar->codec_type == AVMEDIA_TYPE_AUDIO) ++m_info.audioTracks;
        m_start = s->start_time == AV_NOPTS_VALUE ? 0 : s->start_time;
        return true;
    }

    const eng::VideoInfo& Info() const override { return m_info; }

    bool Next(double& seconds, std::string& error) override {
        if (!m_video.Next(error)) return false;
        const AVFrame* f = m_video.frame.get();
        int64_t pts = f->best_effort_timestamp;
        // Times count from the stream's start: with a start of 1800 and a time base of 1/90000,
        // timestamp 91800 is second 1. Without a timestamp the number of earlier frames decides:
        // 45 of them at 30 a second give 1.5.
        seconds = pts == AV_NOPTS_VALUE ? double(m_decoded) / m_info.frameRate
                                        : double(pts - m_start) * av_q2d(m_video.Stream()->time_base);
        ++m_decoded;
        return true;
    }

    // Converts the frame that the last successful Next left behind. The result has the size given
    // by Info, even if the stream changes its picture size on the way.
    void Picture(eng::ImageData& image) override {
        const AVFrame* f = m_video.frame.get();
        // sws_getCachedContext returns the old context if it still fits and otherwise frees it and
        // makes another. The pointer is therefore released first, or it would be freed twice.
        m_scale.reset(sws_getCachedContext(m_scale.release(), f->width, f->height, AVPixelFormat(f->format),
                                           m_info.width, m_info.height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr,
                                           nullptr));
        image.width = m_info.width;
        image.height = m_info.height;
        image.rgba.resize(size_t(m_info.width) * m_info.height * 4);
        if (!m_scale) return;
        uint8_t* planes[4] = {image.rgba.data(), nullptr, nullptr, nullptr};
        int strides[4] = {m_info.width * 4, 0, 0, 0};
        sws_scale(m_scale.get(), f->data, f->linesize, 0, f->height, planes, strides);
    }

    bool Rewind(std::string& error) override {
        // The count restarts as well, since times without timestamps are derived from it.
        m_decoded = 0;
        return m_video.Rewind(error);
    }

    // Returns the whole sound as interleaved left and right floats at the given rate. It opens the
    // file anew, so the position of the pictures is not disturbed.
    std::vector<float> DecodeAudio(int sampleRate, std::string& error) override {
        std::vector<float> out;
        StreamReader audio;
        if (!audio.Open(m_path, AVMEDIA_TYPE_AUDIO, error)) return out;
        AVCodecContext* c = audio.codec.get();
        AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
        SwrContext* raw = nullptr;
        if (swr_alloc_set_opts2(&raw, &stereo, AV_SAMPLE_FMT_FLT, sampleRate, &c->ch_layout, c->sample_fmt,
                                c->sample_rate, 0, nullptr) < 0 ||
            swr_init(raw) < 0) {
            swr_free(&raw);
            error = "cannot convert the sound";
            return out;
        }
        std::unique_ptr<SwrContext, ResampleFreer> resample(raw);
        auto convert = [&](const uint8_t** in, int count) {
            // This is an upper bound that includes samples still held in the resampler. The vector
            // grows by that much and then shrinks to what was made: room for 1100 with 1088 made
            // adds 2176 floats.
            int room = swr_get_out_samples(raw, count);
            if (room <= 0) return;
            size_t at = out.size();
            out.resize(at + size_t(room) * 2);
            // Taken after the resize, which may have moved the data.
            uint8_t* dst[1] = {reinterpret_cast<uint8_t*>(out.data() + at)};
            int made = swr_convert(raw, dst, room, in, count);
            out.resize(at + size_t(std::max(made, 0)) * 2);
        };
        std::string decodeError;
        while (audio.Next(decodeError))
            convert(const_cast<const uint8_t**>(audio.frame->extended_data), audio.frame->nb_samples);
        // Converting the rate holds back a few samples; a call without input fetches them, or the
        // sound would end early.
        convert(nullptr, 0);
        // An error partway through keeps the sound decoded so far and is reported only when there
        // is none.
        if (!decodeError.empty() && out.empty()) error = decodeError;
        return out;
    }

private:
    std::string m_path;
    StreamReader m_video;
    eng::VideoInfo m_info;
    // In units of the stream's time base, not in seconds.
    int64_t m_start = 0;
    int64_t m_decoded = 0;
    std::unique_ptr<SwsContext, ScaleFreer> m_scale;
};

std::unique_ptr<eng::VideoDecoder> OpenVideo(const std::string& path, std::string& error) {
    auto decoder = std::make_unique<FfmpegDecoder>();
    if (!decoder->Open(path, error)) return nullptr;
    return decoder;
}

}  // namespace

// C linkage keeps the name unmangled, so that dlsym can find it. The table is static because the
// loader keeps the pointer for the rest of the process.
extern "C" __attribute__((visibility("default"))) const eng::VideoModuleApi* pellomar_video_module() {
    av_log_set_level(AV_LOG_FATAL);  // failures reach the player, which reports them
    static const eng::VideoModuleApi api{eng::kVideoModuleVersion, &OpenVideo};
    return &api;
}
