// Voices on the Windows wave output: each play opens the wave mapper with the sound's format
// and writes one header over a copy of the samples (looping it when asked). The device plays
// it on its own; a voice that has played out is closed at the next call into the library.
// Every call comes from the host's one panel thread, so the list needs no lock.
#include <windows.h>
#include <mmreg.h>
#include <mmsystem.h>

#include <vector>

#include "sound_core/voices.h"

namespace sound_core {
namespace {

// Owns everything one playing sound needs: the device handle, the one header written to it, and
// the samples that the header points into. The vector must not be resized after the header is
// prepared.
struct Voice {
    HWAVEOUT device = nullptr;
    WAVEHDR header{};
    std::vector<uint8_t> samples;
    std::string tag;
};

std::vector<Voice*>& voices() {
    // The vector is allocated once and never freed, so it is never destroyed at program exit.
    static std::vector<Voice*>* all = new std::vector<Voice*>;
    return *all;
}

void close_voice(Voice* voice) {
    // Reset stops playback and hands the header back marked done, so the unprepare and close that
    // follow can succeed. Closing with the header still queued would fail.
    waveOutReset(voice->device);
    waveOutUnprepareHeader(voice->device, &voice->header, sizeof voice->header);
    waveOutClose(voice->device);
    delete voice;
}

void close_played_out() {
    std::vector<Voice*>& all = voices();
    for (size_t i = 0; i < all.size();) {
        // The driver sets WHDR_DONE when it finishes with the header. With CALLBACK_NULL, polling
        // this flag is the only way to notice.
        if (all[i]->header.dwFlags & WHDR_DONE) {
            close_voice(all[i]);
            // i is not advanced here, because erasing moves the next voice into slot i.
            all.erase(all.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
}

WAVEFORMATEX wave_format(const WaveSound& sound) {
    WAVEFORMATEX format{};
    format.wFormatTag = sound.format == SampleFormat::float32 ? WAVE_FORMAT_IEEE_FLOAT
                                                              : WAVE_FORMAT_PCM;
    format.nChannels = static_cast<WORD>(sound.channels);
    format.nSamplesPerSec = static_cast<DWORD>(sound.rate);
    // For example, 44100 Hz stereo 16-bit has frame_bytes 4, giving 176400 bytes per second.
    format.nAvgBytesPerSec = static_cast<DWORD>(sound.rate * sound.frame_bytes);
    format.nBlockAlign = static_cast<WORD>(sound.frame_bytes);
    format.wBitsPerSample = static_cast<WORD>(sound.bits());
    // Zero means no extra format bytes follow the structure, as plain PCM and float need.
    format.cbSize = 0;
    return format;
}

}  // namespace

bool audio_ready() { return true; }

void prepare_audio() {}

bool voice_start(const WaveSound& sound, const std::string& tag, bool repeat) {
    close_played_out();
    // An empty sound returns before any device is opened, so nothing needs undoing.
    if (sound.frames() == 0) return false;
    auto* voice = new Voice;
    // The copy gives the header memory that lives as long as the voice, whatever happens to the
    // caller's sound.
    voice->samples = sound.samples;
    voice->tag = tag;
    WAVEFORMATEX format = wave_format(sound);
    if (waveOutOpen(&voice->device, WAVE_MAPPER, &format, 0, 0, CALLBACK_NULL) !=
        MMSYSERR_NOERROR) {
        delete voice;
        return false;
    }
    voice->header.lpData = reinterpret_cast<LPSTR>(voice->samples.data());
    voice->header.dwBufferLength = static_cast<DWORD>(voice->samples.size());
    if (waveOutPrepareHeader(voice->device, &voice->header, sizeof voice->header) !=
        MMSYSERR_NOERROR) {
        waveOutClose(voice->device);
        delete voice;
        return false;
    }
    if (repeat) {
        // These are OR-ed in after preparing, so the WHDR_PREPARED flag that preparing set is
        // kept.
        voice->header.dwFlags |= WHDR_BEGINLOOP | WHDR_ENDLOOP;
        voice->header.dwLoops = 0xffffffff;
    }
    if (waveOutWrite(voice->device, &voice->header, sizeof voice->header) != MMSYSERR_NOERROR) {
        close_voice(voice);
        return false;
    }
    voices().push_back(voice);
    return true;
}

// Returns how many voices carrying the tag were closed. Voices that had already played out are
// closed first and are not counted.
int voices_stop(const std::string& tag) {
    close_played_out();
    std::vector<Voice*>& all = voices();
    int stopped = 0;
    for (size_t i = 0; i < all.size();) {
        if (all[i]->tag == tag) {
            close_voice(all[i]);
            all.erase(all.begin() + static_cast<std::ptrdiff_t>(i));
            ++stopped;
        } else {
            ++i;
        }
    }
    return stopped;
}

int voices_stop_all() {
    close_played_out();
    std::vector<Voice*>& all = voices();
    // The count is taken before closing, because clear() empties the list.
    const int stopped = static_cast<int>(all.size());
    for (Voice* voice : all) close_voice(voice);
    all.clear();
    return stopped;
}

bool voices_wait_quiet(int timeout_ms) {
    const DWORD began = GetTickCount();
    for (;;) {
        close_played_out();
        if (voices().empty()) return true;
        // Unsigned subtraction keeps the elapsed time right across a GetTickCount wrap. A timeout
        // of zero or less returns false at once while any voice still plays.
        if (static_cast<int>(GetTickCount() - began) >= timeout_ms) return false;
        Sleep(10);
    }
}

}  // namespace sound_core
