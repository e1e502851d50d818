/*
 * Turns a buffer of samples into an Ogg Vorbis file in one pass. Samples go to the Vorbis encoder
 * in chunks, the encoder gives back blocks, blocks become packets, and the Ogg stream gathers
 * packets into pages that WritePage appends to the file. The three header packets must go in
 * before any audio, and the end must be signalled to the encoder before the last page comes out.
 */
#include "OggWriter.h"

#include <vorbis/vorbisenc.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iostream>

namespace SoundGen {

namespace {
void WritePage(std::ofstream& out, const ogg_page& page) {
    out.write(reinterpret_cast<const char*>(page.header), page.header_len);
    out.write(reinterpret_cast<const char*>(page.body), page.body_len);
}
} // namespace

bool WriteOgg(const std::filesystem::path& path, const Buffer& samples) {
    std::ofstream out(path, std::ios::binary);
    if (!out) {
        std::cerr << "soundgen: cannot write " << path << "\n";
        return false;
    }
    vorbis_info info;
    vorbis_info_init(&info);
    // One channel at kRate, with variable bit rate. info must be set up here before the encoder
    // state below is built from it.
    if (vorbis_encode_init_vbr(&info, 1, kRate, 0.4f) != 0) {
        std::cerr << "soundgen: the encoder refuses the settings\n";
        vorbis_info_clear(&info);
        return false;
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_comment_add_tag(&comment, "ENCODER", "soundgen");
    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 0x766d74); // fixed serial: the same input gives the same bytes

    ogg_packet header, headerComment, headerCode;
    vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &headerComment);
    ogg_stream_packetin(&stream, &headerCode);
    // Flushing forces the headers out even if a page is not full, so the audio starts on a fresh
    // page as the format requires.
    ogg_page page;
    while (ogg_stream_flush(&stream, &page) != 0) WritePage(out, page);

    constexpr int kChunk = 1024;
    std::size_t at = 0;
    bool end = false;
    while (!end) {
        // Falls to 0 once all samples are in, which leads to the end signal below: 2500 samples
        // give chunks of 1024, 1024, 452 and then 0.
        int count = static_cast<int>(std::min<std::size_t>(kChunk, samples.size() - at));
        if (count > 0) {
            float** buffer = vorbis_analysis_buffer(&dsp, count);
            for (int i = 0; i < count; ++i) buffer[0][i] = samples[at + static_cast<std::size_t>(i)];
            vorbis_analysis_wrote(&dsp, count);
            at += static_cast<std::size_t>(count);
        } else {
            vorbis_analysis_wrote(&dsp, 0); // end of stream
        }
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0) {
                    WritePage(out, page);
                    // The loop stops on the page marked as the last one, not when the samples run
                    // out, because the encoder still holds audio at that point.
                    if (ogg_page_eos(&page)) end = true;
                }
            }
        }
    }
    // Torn down in reverse order: the block depends on dsp, and dsp on info.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    // A failed page write leaves the stream in a failed state, so it is reported here.
    return static_cast<bool>(out);
}

} // namespace SoundGen
