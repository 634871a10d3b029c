// SPDX-License-Identifier: MIT
#include "sound.h"
#include <alsa/asoundlib.h>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <thread>
#include <vector>

namespace {

// Plays 8-bit and 16-bit PCM on ALSA's default device, from a WAVE image the caller holds or from
// a generated beep. Both paths describe their samples in one small record that points at them
// without copying, and hand it to the same blocking play loop. A WAVE's caller waits for that
// loop, whereas a beep runs it on a detached thread. Two atomic flags carry the beep's state from
// the worker to later callers.
struct Pcm {
    snd_pcm_format_t format;
    unsigned channels;
    unsigned rate;
    const unsigned char* data;
    std::uint32_t bytes;
};

void QuietAlsa(const char*, int, const char*, int, const char*, ...) {}

void SilenceAlsa()
{
    // A static's initialiser runs once, even when threads arrive together, so the quiet handler is
    // in place before any caller goes on to use ALSA.
    static const bool silenced = (snd_lib_error_set_handler(QuietAlsa), true);
    (void)silenced;
}

std::uint32_t Le32(const unsigned char* p) { return p[0] | p[1] << 8 | p[2] << 16 | std::uint32_t(p[3]) << 24; }
std::uint16_t Le16(const unsigned char* p) { return std::uint16_t(p[0] | p[1] << 8); }

// Walks the chunks of a PCM RIFF WAVE image; the sample data stays where it is.
bool ParseWave(const unsigned char* p, Pcm& out)
{
    if (std::memcmp(p, "RIFF", 4) != 0 || std::memcmp(p + 8, "WAVE", 4) != 0)
        return false;
    const std::uint32_t riffEnd = 8 + Le32(p + 4);
    bool haveFormat = false;
    for (std::uint32_t at = 12; at + 8 <= riffEnd;) {
        const unsigned char* chunk = p + at;
        const std::uint32_t size = Le32(chunk + 4);
        if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 16) {
            if (Le16(chunk + 8) != 1)
                return false;
            out.channels = Le16(chunk + 10);
            out.rate = Le32(chunk + 12);
            const unsigned bits = Le16(chunk + 22);
            out.format = bits == 8 ? SND_PCM_FORMAT_U8 : bits == 16 ? SND_PCM_FORMAT_S16_LE : SND_PCM_FORMAT_UNKNOWN;
            haveFormat = out.format != SND_PCM_FORMAT_UNKNOWN;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            out.data = chunk + 8;
            out.bytes = size;
            // The format must be known by now: an image whose data chunk precedes its fmt chunk is
            // refused, as is one whose samples run past the RIFF end.
            return haveFormat && at + 8 + size <= riffEnd;
        }
        // Chunks are padded to an even length that their size leaves out, so a chunk of 5 bytes
        // moves on by 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);
    }
    return false;
}

bool Play(const Pcm& pcm)
{
    SilenceAlsa();
    snd_pcm_t* handle = nullptr;
    if (snd_pcm_open(&handle, "default", SND_PCM_STREAM_PLAYBACK, 0) < 0)
        return false;
    bool ok = snd_pcm_set_params(handle, pcm.format, SND_PCM_ACCESS_RW_INTERLEAVED, pcm.channels, pcm.rate, 1, 50000) >= 0;
    const unsigned frameBytes = pcm.channels * (pcm.format == SND_PCM_FORMAT_U8 ? 1 : 2);
    snd_pcm_uframes_t left = pcm.bytes / frameBytes;
    const unsigned char* at = pcm.data;
    while (ok && left > 0) {
        snd_pcm_sframes_t written = snd_pcm_writei(handle, at, left);
        // A recovered underrun counts as zero frames written, so position and remainder stand
        // still and the next round offers the same samples again.
        if (written < 0)
            written = snd_pcm_recover(handle, int(written), 1) < 0 ? -1 : 0;
        if (written < 0) {
            ok = false;
            break;
        }
        at += written * frameBytes;
        left -= snd_pcm_uframes_t(written);
    }
    if (ok)
        snd_pcm_drain(handle);
    snd_pcm_close(handle);
    return ok;
}

// 80 ms of an 880 Hz tone, 16-bit mono at 22050 Hz, made once.
const std::vector<std::int16_t>& BeepSamples()
{
    static const std::vector<std::int16_t> samples = [] {
        std::vector<std::int16_t> s(22050 * 80 / 1000);
        for (std::size_t i = 0; i < s.size(); ++i)
            s[i] = std::int16_t(9000 * std::sin(2 * M_PI * 880.0 * double(i) / 22050.0));
        return s;
    }();
    return samples;
}

std::atomic<bool> beeping{false};
std::atomic<bool> beepDeviceMissing{false};    // learnt from the last beep that could not open the device

} // namespace

bool PlayWaveImage(const void* Image)
{
    Pcm pcm{};
    if (Image == nullptr || !ParseWave(static_cast<const unsigned char*>(Image), pcm))
        return false;
    return Play(pcm);
}

void LoadSoundConfiguration()
{
    SilenceAlsa();
    snd_config_update();     // a broken configuration shows when a sound is played, as before
}

bool PlayBeepAsync()
{
    // One beep sounds at a time: a request during it starts nothing and answers from the last
    // finished beep.
    if (beeping.exchange(true))
        return !beepDeviceMissing;
    const auto& samples = BeepSamples();
    std::thread([&samples] {
        Pcm pcm{SND_PCM_FORMAT_S16_LE, 1, 22050, reinterpret_cast<const unsigned char*>(samples.data()),
                std::uint32_t(samples.size() * sizeof(std::int16_t))};
        // Stored before the beeping flag is cleared, so whoever starts the next beep already sees
        // this one's outcome.
        beepDeviceMissing = !Play(pcm);
        beeping = false;
    }).detach();
    return !beepDeviceMissing;
}
