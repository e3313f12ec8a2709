// The key click on DirectSound: one static secondary buffer made from the module's
// "CLICK_RCD" wave (or a file of that name), played once per key at -5 dB.
#include <windows.h>
#include <mmreg.h>
#include <dsound.h>
#include <string.h>

#include "../common/audio_status.h"
#include "module_resources.h"
#include "radio_backends/player_audio.h"
#include "radio_backends/volume_rules.h"
#include "sound_core/wave_sound.h"

namespace {

using sound_core::WaveChunks;

constexpr const char* kClickName = "CLICK_RCD";
// Static buffer; frequency, pan and volume control; current-position reporting of the
// second kind.
constexpr DWORD kClickBufferFlags = DSBCAPS_STATIC | DSBCAPS_CTRLFREQUENCY | DSBCAPS_CTRLPAN |
                                    DSBCAPS_CTRLVOLUME | DSBCAPS_GETCURRENTPOSITION2;
static_assert(kClickBufferFlags == 0x100e2);
#if defined(__i386__)
static_assert(sizeof(DSBUFFERDESC) == 36);
#endif

struct Click {
    HMODULE instance = nullptr;
    IDirectSound* device = nullptr;
    IDirectSoundBuffer* buffer = nullptr;
};
Click click;

// DirectSound reads a whole wave format record (18 bytes, and for formats other than PCM
// cbSize bytes more). The "fmt " chunk may be shorter (14 bytes is enough for the wave), so
// the record handed over is a zeroed copy whose cbSize never reaches past what was copied.
struct FormatRecord {
    union {
        WAVEFORMATEX format;
        unsigned char bytes[64];
    };
};

void format_record(const WaveChunks& chunks, FormatRecord& record) {
    memset(&record, 0, sizeof record);
    const size_t copied = chunks.format_size < sizeof record.bytes ? chunks.format_size
                                                                   : sizeof record.bytes;
    memcpy(record.bytes, chunks.format, copied);
    const size_t room = copied > sizeof(WAVEFORMATEX) ? copied - sizeof(WAVEFORMATEX) : 0;
    if (record.format.cbSize > room) record.format.cbSize = WORD(room);
}

void make_buffer(const WaveChunks& chunks) {
    FormatRecord record;
    format_record(chunks, record);
    DSBUFFERDESC description;
    memset(&description, 0, sizeof description);
    description.dwSize = sizeof description;
    description.dwFlags = kClickBufferFlags;
    description.dwBufferBytes = chunks.data_size;
    description.lpwfxFormat = &record.format;
    IDirectSoundBuffer* buffer = nullptr;
    if (FAILED(click.device->CreateSoundBuffer(&description, &buffer, nullptr)) || buffer == nullptr)
        return;
    void* first = nullptr;
    void* second = nullptr;
    DWORD first_size = 0, second_size = 0;
    if (FAILED(buffer->Lock(0, chunks.data_size, &first, &first_size, &second, &second_size, 0))) {
        buffer->Release();
        return;
    }
    const DWORD size = chunks.data_size;
    const DWORD into_first = first_size < size ? first_size : size;
    memcpy(first, chunks.data, into_first);
    if (second != nullptr && second_size > 0 && into_first < size) {
        const DWORD rest = size - into_first;
        memcpy(second, chunks.data + into_first, rest < second_size ? rest : second_size);
    }
    buffer->Unlock(first, first_size, second, second_size);
    buffer->SetVolume(volume_bounded(kClickVolume));
    click.buffer = buffer;
}

bool make_buffer_from(const unsigned char* bytes, size_t size) {
    WaveChunks chunks;
    if (!sound_core::find_wave_chunks(bytes, size, &chunks) || chunks.data_size == 0) return false;
    make_buffer(chunks);
    return click.buffer != nullptr;
}

// The file fallback: "CLICK_RCD" in the current directory, mapped read-only.
void make_buffer_from_file() {
    HANDLE file = CreateFileA(kClickName, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return;
    LARGE_INTEGER size;
    if (GetFileSizeEx(file, &size) && size.QuadPart > 0 && size.QuadPart < (1 << 30)) {
        HANDLE mapping = CreateFileMappingA(file, nullptr, PAGE_READONLY, 0, 0, nullptr);
        if (mapping != nullptr) {
            if (const void* view = MapViewOfFile(mapping, FILE_MAP_READ, 0, 0, 0)) {
                make_buffer_from(static_cast<const unsigned char*>(view), size_t(size.QuadPart));
                UnmapViewOfFile(view);
            }
            CloseHandle(mapping);
        }
    }
    CloseHandle(file);
}

}  // namespace

// The click buffer is made before click_init returns: nothing is left to wait for.
void settle_audio_status() {}

extern "C" void click_init(PlayerModuleInstance instance) {
    click_release();
    click.instance = resolve_module_instance(instance);
    audio_status.clicks_played = 0;
    if (FAILED(DirectSoundCreate(nullptr, &click.device, nullptr)) || click.device == nullptr) {
        click.device = nullptr;
        return;
    }
    click.device->SetCooperativeLevel(GetActiveWindow(), DSSCL_NORMAL);
    const unsigned char* bytes = nullptr;
    DWORD size = 0;
    const bool made = find_raw_resource(click.instance, kClickName, &bytes, &size) &&
                      make_buffer_from(bytes, size);
    if (!made) make_buffer_from_file();
    audio_status.click_ready = click.buffer != nullptr;
}

extern "C" void click_play(void) {
    if (click.buffer == nullptr) return;
    if (SUCCEEDED(click.buffer->Play(0, 0, 0))) ++audio_status.clicks_played;
}

extern "C" void click_release(void) {
    if (click.buffer != nullptr) click.buffer->Release();
    click.buffer = nullptr;
    if (click.device != nullptr) click.device->Release();
    click.device = nullptr;
    audio_status.click_ready = 0;
}

extern "C" void* player_audio_click_buffer(void) { return click.buffer; }
