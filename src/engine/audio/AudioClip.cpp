/*
 * Reads a whole sound file into memory and works out its channels, sample rate and length from the
 * headers, without decoding samples. Load picks the parser by the first four bytes, not by the
 * extension: "OggS" goes to ParseOgg and everything else to ParseWav. A parser writes straight
 * into the clip and may leave it half filled when it fails; Load then drops the clip and returns
 * null with the parser's error.
 */
#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <vector>

namespace engine {
namespace {

// Little-endian, built byte by byte so that neither alignment nor host byte order matters: 44 AC
// 00 00 is 44100. The top byte is widened to unsigned first, since shifting 0x80 or more into an
// int's sign bit would overflow. The caller makes sure four bytes are there.
uint32_t U32(const unsigned char* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
uint16_t U16(const unsigned char* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}
uint64_t U64(const unsigned char* p) {
    return U32(p) | (static_cast<uint64_t>(U32(p + 4)) << 32);
}

bool ParseWav(const std::vector<unsigned char>& d, AudioClip& clip, std::string& error) {
    if (d.size() < 12 || std::memcmp(d.data(), "RIFF", 4) != 0 || std::memcmp(d.data() + 8, "WAVE", 4) != 0) {
        error = "not a RIFF/WAVE file";
        return false;
    }
    uint16_t format = 0, blockAlign = 0;
    uint32_t rate = 0, dataSize = 0;
    bool haveFmt = false, haveData = false;
    // The first chunk follows the 12-byte RIFF header. Each has a 4-byte id and a 4-byte size, and
    // the condition keeps those 8 bytes inside the file.
    for (size_t pos = 12; pos + 8 <= d.size();) {
        const uint32_t size = U32(&d[pos + 4]);
        const unsigned char* body = &d[pos + 8];
        const size_t available = d.size() - (pos + 8);
        if (std::memcmp(&d[pos], "fmt ", 4) == 0) {
            if (size < 16 || available < 16) break;
            format = U16(body);
            clip.channels = U16(body + 2);
            rate = U32(body + 4);
            blockAlign = U16(body + 12);
            haveFmt = true;
        } else if (std::memcmp(&d[pos], "data", 4) == 0) {
            dataSize =
                static_cast<uint32_t>(std::min<size_t>(size, available));  // tolerate a short last chunk
            haveData = true;
            // The walk stops at the samples, so the format chunk has to come before them.
            break;
        }
        // Chunks are padded to an even length: a size of 5 moves on by 8 + 5 + 1 = 14.
        pos += 8 + static_cast<size_t>(size) + (size & 1);
    }
    // 1 PCM, 3 IEEE float, 0xFFFE extensible: what SDL decodes.
    if (!haveFmt || !haveData || (format != 1 && format != 3 && format != 0xFFFE)) {
        error = "no PCM format and data chunks";
        return false;
    }
    if (rate == 0 || blockAlign == 0 || clip.channels <= 0) {
        error = "bad WAV format chunk";
        return false;
    }
    clip.frequency = static_cast<int>(rate);
    // The integer division counts whole sample frames: 176400 bytes with a block of 4 are 44100
    // frames, which at 44100 per second last 1 second.
    clip.length = static_cast<float>(static_cast<double>(dataSize / blockAlign) / rate);
    return true;
}

bool ParseOgg(const std::vector<unsigned char>& d, AudioClip& clip, std::string& error) {
    // First page: the Vorbis identification header (packet type 1, "vorbis", version, channels, rate).
    if (d.size() < 27 || std::memcmp(d.data(), "OggS", 4) != 0) {
        error = "not an Ogg stream";
        return false;
    }
    const size_t segments = d[26];
    // Byte 26 holds the number of one-byte entries in the segment table, and the packet starts
    // after them: with one entry, at 28.
    const size_t packet = 27 + segments;
    if (d.size() < packet + 16 || d[packet] != 1 || std::memcmp(&d[packet + 1], "vorbis", 6) != 0) {
        error = "not an Ogg Vorbis stream";
        return false;
    }
    clip.channels = d[packet + 11];
    const uint32_t rate = U32(&d[packet + 12]);
    if (rate == 0 || clip.channels == 0) {
        error = "bad Vorbis header";
        return false;
    }
    // The last page's granule position is the stream's sample count.
    uint64_t granule = 0;
    // Starts at the last place where a 27-byte page header fits and steps back, so the first hit
    // is the last usable page. If none is found the granule stays 0 and so does the length.
    for (size_t pos = d.size() >= 27 ? d.size() - 27 : 0;; --pos) {
        // A granule of all ones means "no packet ends on this page": look further back.
        if (std::memcmp(&d[pos], "OggS", 4) == 0 && d[pos + 4] == 0 && U64(&d[pos + 6]) != UINT64_MAX) {
            granule = U64(&d[pos + 6]);
            break;
        }
        if (pos == 0) break;
    }
    clip.frequency = static_cast<int>(rate);
    clip.length = static_cast<float>(static_cast<double>(granule) / rate);
    return true;
}

}  // namespace

std::unique_ptr<AudioClip> AudioClip::Load(const std::filesystem::path& path, std::string name,
                                           std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open the file";
        return nullptr;
    }
    std::vector<unsigned char> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto clip = std::make_unique<AudioClip>();
    clip->name = std::move(name);
    clip->path = path;
    // The size test keeps memcmp inside the data for files shorter than four bytes.
    const bool ok = data.size() >= 4 && std::memcmp(data.data(), "OggS", 4) == 0
                        ? ParseOgg(data, *clip, error)
                        : ParseWav(data, *clip, error);
    if (!ok) return nullptr;
    return clip;
}

}  // namespace engine
