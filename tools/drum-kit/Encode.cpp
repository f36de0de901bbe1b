/*
 * Compresses a mono sound to an Ogg Vorbis file in memory. Samples go into the Vorbis analysis in
 * chunks, come out as blocks and then packets, and the Ogg stream gathers the packets into pages
 * that are appended to the file. The headers must come first and an empty write last, so an
 * encoder serves for one sound.
 */
#include "Kit.h"

#include <vorbis/vorbisenc.h>

#include <stdexcept>

namespace drumkit
{
namespace
{
/** Vorbis's quality 5 of 10, at which the whole kit takes up less than a megabyte. */
constexpr float quality = 0.5f;
// A sound of 10000 frames is written as 4096, 4096 and 1808.
constexpr std::size_t chunkFrames = 4096;

class Encoder
{
public:
    // The order matters: the analysis state is built from the info, and the block from the state.
    // The decoder needs the three header packets, in this order, before any audio.
    explicit Encoder (int serialNumber)
    {
        vorbis_info_init (&info);

        if (vorbis_encode_init_vbr (&info, 1, sampleRate, quality) != 0)
            throw std::runtime_error ("the Vorbis encoder refused its settings");

        vorbis_comment_init (&comment);
        vorbis_analysis_init (&state, &info);
        vorbis_block_init (&state, &block);
        ogg_stream_init (&stream, serialNumber);

        ogg_packet identification, comments, codebooks;
        vorbis_analysis_headerout (&state, &comment, &identification, &comments, &codebooks);
        ogg_stream_packetin (&stream, &identification);
        ogg_stream_packetin (&stream, &comments);
        ogg_stream_packetin (&stream, &codebooks);

        // The audio starts on a page of its own, as the format asks.
        while (ogg_stream_flush (&stream, &page) != 0)
            appendPage();
    }

    ~Encoder()
    {
        // Cleared in the reverse order of their making, since the block refers to the state and
        // the state to the info.
        ogg_stream_clear (&stream);
        vorbis_block_clear (&block);
        vorbis_dsp_clear (&state);
        vorbis_comment_clear (&comment);
        vorbis_info_clear (&info);
    }

    // The library's structures own memory and point to one another, so a copy would free the same
    // memory twice.
    Encoder (const Encoder&) = delete;
    Encoder& operator= (const Encoder&) = delete;

    /** No frames mark the end of the stream. */
    void write (const float* frames, std::size_t count)
    {
        if (count > 0)
            std::copy (frames, frames + count, vorbis_analysis_buffer (&state, int (count))[0]);

        // A count of 0 is how the library learns that the input has ended, so that it can give out
        // the last blocks.
        vorbis_analysis_wrote (&state, int (count));

        while (vorbis_analysis_blockout (&state, &block) == 1)
        {
            // No packet is passed here because the bitrate manager takes the block and hands out
            // its packets below.
            vorbis_analysis (&block, nullptr);
            vorbis_bitrate_addblock (&block);

            ogg_packet packet;
            while (vorbis_bitrate_flushpacket (&state, &packet) != 0)
            {
                ogg_stream_packetin (&stream, &packet);

                // A page comes out only once enough data has gathered, so often there is none yet.
                // The packet that ends the stream forces out the rest.
                while (ogg_stream_pageout (&stream, &page) != 0)
                    appendPage();
            }
        }
    }

    std::vector<unsigned char> file;

private:
    void appendPage()
    {
        file.insert (file.end(), page.header, page.header + page.header_len);
        file.insert (file.end(), page.body, page.body + page.body_len);
    }

    vorbis_info info;
    vorbis_comment comment;
    vorbis_dsp_state state;
    vorbis_block block;
    ogg_stream_state stream;
    ogg_page page;
};
} // namespace

std::vector<unsigned char> encode (const Sound& sound, int serialNumber)
{
    Encoder encoder (serialNumber);

    for (std::size_t start = 0; start < sound.size(); start += chunkFrames)
        encoder.write (sound.data() + start, std::min (chunkFrames, sound.size() - start));

    encoder.write (nullptr, 0);
    // The file is a member of a local object, so a plain return would copy it.
    return std::move (encoder.file);
}
} // namespace drumkit
