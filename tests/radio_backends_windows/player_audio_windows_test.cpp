// The player's Windows audio back-ends exercised for real (under Wine on the build machine):
// the DirectSound click buffer made from a "CLICK_RCD" wave, songs rendered by the DirectShow
// graph, played and restarted at their end through the notification window, the volume
// bounds, the MCI command strings and the mixer, and the harmless paths when a service or a
// file is missing. Prints every check that fails and closes with "N passed, M failed".
#include <windows.h>
#include <mmreg.h>
#include <dsound.h>
#include <dshow.h>
#include <stdio.h>

#include <string>
#include <vector>

#include "radio_backends/player_audio.h"
#include "radio_backends/player_audio_inspect.h"
#include "radio_backends/volume_rules.h"
#include "sound_core/wave_sound.h"
#include "sound_files.h"

namespace {

// Counters shared by every check; main's exit code comes from failed.
int passed = 0;
int failed = 0;

void check(bool ok, const char* what, int line) {
    if (ok) {
        ++passed;
    } else {
        ++failed;
        printf("FAILED line %d: %s\n", line, what);
    }
}
// Stringifies the condition and takes the caller's line so a failure prints the expression that
// failed.
#define CHECK(condition) check((condition), #condition, __LINE__)

void section(const char* title) { printf("-- %s\n", title); }

// Each call takes a fresh snapshot, so values read before and after an operation can be compared.
PlayerAudioState state() {
    PlayerAudioState s;
    player_audio_state(&s);
    return s;
}

void write_file(const std::string& name, const tune::Bytes& bytes) {
    // CREATE_ALWAYS replaces an earlier file, so each section's CLICK_RCD overwrites the last; if
    // the file cannot be opened nothing is written and later checks show it.
    HANDLE file = CreateFileA(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD done = 0;
    if (file != INVALID_HANDLE_VALUE) {
        WriteFile(file, bytes.data(), DWORD(bytes.size()), &done, nullptr);
        CloseHandle(file);
    }
}

bool file_exists(const std::string& name) {
    return GetFileAttributesA(name.c_str()) != INVALID_FILE_ATTRIBUTES;
}

tune::Bytes wave_samples(const tune::Bytes& wave) {
    sound_core::WaveChunks chunks;
    // A wave that find_wave_chunks rejects yields no samples, so the buffer is then expected to be
    // empty.
    if (!sound_core::find_wave_chunks(wave.data(), wave.size(), &chunks)) return {};
    return tune::Bytes(chunks.data, chunks.data + chunks.data_size);
}

// The bytes now in the click buffer, read through a lock of the whole buffer.
tune::Bytes click_buffer_bytes(IDirectSoundBuffer* buffer, DWORD size) {
    void* first = nullptr;
    void* second = nullptr;
    DWORD first_size = 0, second_size = 0;
    // A lock may come back in two pieces; both are appended in order so the bytes run from the
    // buffer's start to its end.
    if (FAILED(buffer->Lock(0, size, &first, &first_size, &second, &second_size, 0))) return {};
    tune::Bytes bytes(static_cast<unsigned char*>(first),
                      static_cast<unsigned char*>(first) + first_size);
    if (second != nullptr)
        bytes.insert(bytes.end(), static_cast<unsigned char*>(second),
                     static_cast<unsigned char*>(second) + second_size);
    // Unlock takes back exactly the pointers and sizes Lock returned.
    buffer->Unlock(first, first_size, second, second_size);
    return bytes;
}

// Checks the click buffer against the samples it was made from.
void check_click_buffer(const tune::Bytes& expected_samples) {
    // The back-end hands the buffer out untyped; the cast assumes it is a DirectSound buffer.
    auto* buffer = static_cast<IDirectSoundBuffer*>(player_audio_click_buffer());
    CHECK(buffer != nullptr);
    // Every call below goes through buffer, so a null one ends the check here.
    if (buffer == nullptr) return;
    DSBCAPS caps;
    memset(&caps, 0, sizeof caps);
    caps.dwSize = sizeof caps;
    CHECK(SUCCEEDED(buffer->GetCaps(&caps)));
    // The buffer holds the samples alone: 127 bytes for the whole click, 44 for the cut one below.
    CHECK(caps.dwBufferBytes == expected_samples.size());
    CHECK((caps.dwFlags & DSBCAPS_STATIC) != 0);
    CHECK((caps.dwFlags & DSBCAPS_CTRLVOLUME) != 0);
    CHECK((caps.dwFlags & DSBCAPS_CTRLFREQUENCY) != 0);
    CHECK((caps.dwFlags & DSBCAPS_CTRLPAN) != 0);
    WAVEFORMATEX format;
    memset(&format, 0, sizeof format);
    DWORD written = 0;
    CHECK(SUCCEEDED(buffer->GetFormat(&format, sizeof format, &written)));
    CHECK(format.wFormatTag == WAVE_FORMAT_PCM);
    CHECK(format.nChannels == 1);
    CHECK(format.nSamplesPerSec == 22050);
    CHECK(format.wBitsPerSample == 8);
    LONG volume = 0;
    CHECK(SUCCEEDED(buffer->GetVolume(&volume)));
    // -500 is in hundredths of a decibel, 5 dB down, about 0.562 of full amplitude by twenty
    // decibels per factor of ten.
    CHECK(volume == -500);
    CHECK(click_buffer_bytes(buffer, caps.dwBufferBytes) == expected_samples);
}

void test_click(const tune::Bytes& resource_click) {
    section("click from the module's CLICK_RCD resource");
    click_init(nullptr);  // the module holding the back-ends: this program
    CHECK(state().click_ready);
    check_click_buffer(wave_samples(resource_click));
    click_play();
    click_play();
    // Two plays count two even though the first click may still be sounding.
    CHECK(state().clicks_played == 2);
    // Gives the click time to sound before its buffer goes.
    Sleep(100);
    click_release();
    CHECK(player_audio_click_buffer() == nullptr);

    section("click from the file CLICK_RCD when the module has no such resource");
    tune::Bytes file_click = tune::click_wave();
    // Inverting every sample byte makes the file's click differ from the resource's, so passing
    // check_click_buffer shows the buffer came from the file.
    for (size_t i = 56; i < 56 + 127; ++i) file_click[i] = uint8_t(255 - file_click[i]);
    write_file("CLICK_RCD", file_click);
    // kernel32.dll carries no CLICK_RCD resource, so the back-end falls back to the file of that
    // name in the current directory.
    click_init(GetModuleHandleA("kernel32.dll"));
    check_click_buffer(wave_samples(file_click));
    click_play();
    // One, not three: the count is expected to start again with each click_init.
    CHECK(state().clicks_played == 1);
    Sleep(100);
    click_release();

    section("a click wave cut short inside its data: the samples it holds");
    tune::Bytes cut = tune::click_wave();
    // The data header still declares 127 samples but only 100 - 56 = 44 remain, and the buffer is
    // expected to hold those 44.
    cut.resize(100);
    write_file("CLICK_RCD", cut);
    click_init(GetModuleHandleA("kernel32.dll"));
    CHECK(state().click_ready);
    check_click_buffer(tune::Bytes(cut.begin() + 56, cut.end()));  // 44 of the 127 samples
    click_release();

    section("no usable click wave: every click operation is harmless");
    // The data chunk's header starts at 48; 52 bytes keep its identifier but not its size, so no
    // samples can be found.
    cut.resize(52);  // the data chunk's header cut short
    write_file("CLICK_RCD", cut);
    click_init(GetModuleHandleA("kernel32.dll"));
    CHECK(!state().click_ready);
    click_play();
    CHECK(state().clicks_played == 0);
    click_release();
    // A second release with nothing held must do nothing.
    click_release();

    section("a format chunk of 14 bytes (no sample size) is read no further than it goes");
    const tune::Bytes click = tune::click_wave();
    // Keeps the 12-byte RIFF header, writes a fmt header declaring 14, copies format bytes 20..33,
    // skips bits per sample at 34..35, then copies the fact and data chunks unchanged.
    tune::Bytes short_format(click.begin(), click.begin() + 12);
    const unsigned char fmt_header[] = {'f', 'm', 't', ' ', 14, 0, 0, 0};
    short_format.insert(short_format.end(), fmt_header, fmt_header + 8);
    short_format.insert(short_format.end(), click.begin() + 20, click.begin() + 34);
    short_format.insert(short_format.end(), click.begin() + 36, click.end());
    // The RIFF size is everything after its first 8 bytes: 182 - 8 = 174, written least
    // significant byte first.
    const uint32_t riff_size = uint32_t(short_format.size() - 8);
    for (int i = 0; i < 4; ++i) short_format[4 + i] = uint8_t(riff_size >> (8 * i));
    write_file("CLICK_RCD", short_format);
    click_init(GetModuleHandleA("kernel32.dll"));
    click_play();  // whether DirectSound took it or not, nothing breaks
    click_release();
    // Removed so the next section finds neither a resource nor a file.
    DeleteFileA("CLICK_RCD");

    section("no CLICK_RCD at all");
    click_init(GetModuleHandleA("kernel32.dll"));
    CHECK(!state().click_ready);
    click_play();
    click_release();
}

// Lets that much time pass while messages are delivered: by a message loop of the thread,
// as the panel host runs one, or by media_poll alone.
enum class Delivery { host_loop, media_poll };

void pump_for(DWORD milliseconds, Delivery delivery = Delivery::media_poll) {
    const DWORD start = GetTickCount();
    // Unsigned subtraction of tick counts still measures elapsed time when the counter wraps.
    while (GetTickCount() - start < milliseconds) {
        if (delivery == Delivery::host_loop) {
            MSG message;
            // Drains every queued message of the thread, the graph's notices to the notification
            // window among them.
            while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
                TranslateMessage(&message);
                DispatchMessageA(&message);
            }
        } else {
            media_poll();
        }
        // Paces the loop so polling does not spin.
        Sleep(10);
    }
}

struct GraphView {
    IMediaControl* control;
    IMediaEventEx* events;
    IBasicAudio* audio;
    IMediaSeeking* seeking;
};

GraphView graph() {
    GraphView view{};
    void *control, *events, *audio, *seeking;
    // The four graph interfaces come back untyped and are cast to their DirectShow types.
    player_audio_graph(&control, &events, &audio, &seeking);
    view.control = static_cast<IMediaControl*>(control);
    view.events = static_cast<IMediaEventEx*>(events);
    view.audio = static_cast<IBasicAudio*>(audio);
    view.seeking = static_cast<IMediaSeeking*>(seeking);
    return view;
}

long graph_volume() {
    long volume = 1;
    // 1 lies outside the -10000..0 range, so a missing interface or failed call never equals an
    // expected volume.
    if (graph().audio == nullptr || FAILED(graph().audio->get_Volume(&volume))) return 1;
    return volume;
}

bool graph_running() {
    OAFilterState filter_state = State_Stopped;
    // The 1000 ms timeout lets a state change in progress finish; only Running counts.
    return graph().control != nullptr &&
           SUCCEEDED(graph().control->GetState(1000, &filter_state)) && filter_state == State_Running;
}

void test_songs(const std::string& program_dir) {
    section("song files: the graph, its notification window and the probe");
    media_init(nullptr);
    CHECK(state().media_ready);
    HWND window = static_cast<HWND>(player_audio_notify_window());
    CHECK(window != nullptr);
    char class_name[32] = {};
    GetClassNameA(window, class_name, sizeof class_name);
    CHECK(strcmp(class_name, "EventNotify") == 0);

    const char* song = media_probe(".\\Sound\\short.wav");
    // A path that renders comes back as given; a missing file, a file that is not a wave, and a
    // 300-character path longer than MAX_PATH all give null.
    CHECK(song != nullptr && strcmp(song, ".\\Sound\\short.wav") == 0);
    CHECK(media_probe(".\\Sound\\missing.wav") == nullptr);
    CHECK(media_probe(".\\Sound\\text.wav") == nullptr);
    CHECK(media_probe(std::string(300, 'a').c_str()) == nullptr);

    section("demo songs as the player looks for them");
    const char* extensions[] = {"wma", "mp3", "wav", "mid"};
    // For each of songs 0..5 the extensions are tried in order and the first that renders counts;
    // one installed but not rendering is reported and the next is tried.
    for (int n = 0; n < 6; ++n) {
        std::string found = "none";
        for (const char* extension : extensions) {
            const std::string path =
                program_dir + "\\Sound\\song" + std::to_string(n) + "." + extension;
            if (!file_exists(path)) continue;
            if (media_probe(path.c_str()) != nullptr) {
                // Drops the program directory and its separator, leaving "Sound\\songN.ext".
                found = path.substr(program_dir.size() + 1);
                break;
            }
            printf("   song%d.%s is installed but does not render here\n", n, extension);
        }
        printf("   song%d: %s\n", n, found.c_str());
        // Only the wave songs are required; the other formats depend on decoders present and are
        // only printed.
        if (n == 0 || n == 3) CHECK(found.find(".wav") != std::string::npos);  // the wave songs
    }

    section("a song resource is played from a temporary copy");
    // "TESTSONG" is no file in the scratch folder, so the probe takes it from the program's
    // resources and returns the name of the copy it wrote.
    const char* copy = media_probe("TESTSONG");
    CHECK(copy != nullptr);
    std::string copy_name = copy != nullptr ? copy : "";
    CHECK(copy_name.find("Res") != std::string::npos);
    CHECK(file_exists(copy_name));
    CHECK(state().temporary_copies == 1);

    section("volume before playing is only kept");
    media_set_volume(-2000);
    // Kept in the state but applied only when a song starts.
    CHECK(state().file_volume == -2000);
    CHECK(!state().playing);

    section("a song plays, and starts again at its end");
    media_play(song);
    CHECK(state().playing);
    CHECK(graph_running());
    // The kept -2000 reaches the graph as the song starts.
    CHECK(graph_volume() == -2000);
    // The song lasts 0.6 s. The graph's notices reach the window through the thread's
    // message loop, and through media_poll where the host runs none.
    pump_for(1600, Delivery::host_loop);
    const int restarts_by_loop = state().song_restarts;
    pump_for(1600, Delivery::media_poll);
    // song_restarts is cumulative, so the difference is the share media_poll delivered.
    const int restarts_by_poll = state().song_restarts - restarts_by_loop;
    printf("   restarts seen: %d by the message loop, %d by media_poll\n", restarts_by_loop,
           restarts_by_poll);
    CHECK(restarts_by_loop >= 1);
    CHECK(restarts_by_poll >= 1);
    CHECK(graph_running());
    LONGLONG position = -1, duration = -1;
    if (graph().seeking != nullptr) {
        graph().seeking->GetCurrentPosition(&position);
        graph().seeking->GetDuration(&duration);
    }
    // After restarts the position must still fall within the song's duration.
    CHECK(duration > 0 && position >= 0 && position <= duration);

    section("volume bounds while playing");
    media_set_volume(500);
    // 500 is held to full volume and -20000 to silence at -10000, both in the state and in the
    // graph.
    CHECK(state().file_volume == 0);
    CHECK(graph_volume() == 0);
    media_set_volume(-20000);
    CHECK(state().file_volume == -10000);
    CHECK(graph_volume() == -10000);
    media_set_volume(-1050);
    // A volume inside the range passes unchanged.
    CHECK(graph_volume() == -1050);

    section("stopped: a new volume waits for the next song");
    media_stop();
    CHECK(!state().playing);
    CHECK(!graph_running());
    media_set_volume(-3000);
    // The stopped graph keeps -1050; -3000 is only kept until media_play applies it.
    CHECK(graph_volume() == -1050);
    media_play(song);
    CHECK(graph_volume() == -3000);
    pump_for(300);

    section("the song from the temporary copy plays");
    media_play(copy_name.c_str());
    CHECK(graph_running());
    pump_for(300);

    section("no song: nothing plays");
    // A null song stops whatever played and starts nothing.
    media_play(nullptr);
    CHECK(!state().playing);
    CHECK(!graph_running());
    media_play(".\\Sound\\missing.wav");  // a path that does not render: no crash, no sound
    pump_for(100);
    media_stop();

    section("release deletes the temporary copies");
    media_release();
    // Release deletes each temporary copy and sets the count back to 0.
    CHECK(!file_exists(copy_name));
    CHECK(state().temporary_copies == 0);
    CHECK(player_audio_notify_window() == window);  // the window stays with the module
}

void test_cd() {
    section("CD through MCI command strings");
    cd_open();
    cd_stop();
    cd_play_track(1);
    cd_play_track(6);
    cd_pause();
    cd_open_door();
    cd_close_door();
    cd_resume();
    cd_close();
    // cd_open sends two strings (open, then the tmsf time format) and cd_close two (stop, then
    // close), so nine calls give eleven strings.
    const char* expected[] = {
        "open cdaudio", "set cdaudio time format tmsf", "stop cdaudio", "play cdaudio from 1",
        "play cdaudio from 6", "pause cdaudio", "set cdaudio door open",
        "set cdaudio door closed", "resume cdaudio", "stop cdaudio", "close cdaudio",
    };
    const char* sent[64];
    uint32_t results[64];
    const int count = player_audio_mci_log(sent, results, 64);
    // The count must match exactly, so an extra or missing string fails even if the shown ones
    // agree.
    CHECK(count == int(sizeof expected / sizeof expected[0]));
    for (int i = 0; i < count && i < int(sizeof expected / sizeof expected[0]); ++i) {
        const bool same = strcmp(sent[i], expected[i]) == 0;
        if (!same) printf("   sent \"%s\", expected \"%s\"\n", sent[i], expected[i]);
        CHECK(same);
    }
    // A nonzero result of the open means no CD device; it is printed, not checked, since the
    // machine may have none.
    if (count > 0) printf("   open cdaudio: result %u (%s)\n", results[0], results[0] ? "no CD device" : "open");
    CHECK(!state().cd_ready);  // closed again
}

void test_mixer() {
    section("CD volume on the mixer's CD line");
    mixer_open();
    const PlayerAudioState opened = state();
    // Without a CD line the volume call must leave the level as it was.
    if (!opened.mixer_ready) {
        printf("   no mixer with a CD line here: the volume calls only keep the state\n");
        cd_set_volume(-8000);
        CHECK(state().cd_level == opened.cd_level);
    } else {
        printf("   CD line volume control %u .. %u\n", opened.cd_level_min, opened.cd_level_max);
        cd_set_volume(-8000);
        CHECK(state().cd_level == mixer_level(-8000, opened.cd_level_min, opened.cd_level_max));
        cd_set_volume(-10100);
        // -10100 is below silence and lands on the control's minimum; 100 is above full and lands
        // on its maximum.
        CHECK(state().cd_level == opened.cd_level_min);
        cd_set_volume(100);
        CHECK(state().cd_level == opened.cd_level_max);
    }
    mixer_close();
    CHECK(!state().mixer_ready);
    // After mixer_close a volume call must do nothing.
    cd_set_volume(-2000);  // closed: harmless

    section("the mixer rule");
    // -8000 is 2000 above -10000, which is 20 percent, and 65535 * 20 / 100 = 13107.
    CHECK(mixer_level(-8000, 0, 65535) == 13107);
    CHECK(mixer_level(-10100, 0, 65535) == 0);
    CHECK(mixer_level(100, 0, 65535) == 65535);
}

std::string directory_of_program() {
    char path[MAX_PATH];
    // The path is cut at its last separator, so the directory comes back without a trailing
    // backslash.
    const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string text(path, length);
    return text.substr(0, text.find_last_of("\\/"));
}

}  // namespace

int main(int argc, char** argv) {
    // Unbuffered output keeps the lines in order and keeps those printed before a crash.
    setvbuf(stdout, nullptr, _IONBF, 0);
    const std::string program_dir = directory_of_program();
    // The click the program carries as its resource, written by the build from the same
    // generator; the test's scratch folder is the current directory.
    const tune::Bytes resource_click = tune::click_wave();

    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    // GetTempPathA ends in a backslash, so the name is appended directly.
    const std::string scratch = std::string(temp) + "radio_backends_test";
    CreateDirectoryA(scratch.c_str(), nullptr);
    // The relative paths below, ".\\Sound" and "CLICK_RCD", resolve against this scratch folder.
    SetCurrentDirectoryA(scratch.c_str());
    CreateDirectoryA("Sound", nullptr);
    tune::Tune short_tune;
    std::string error;
    tune::parse_tune("tempo 200\nC5:1 G5:1", short_tune, error);
    write_file("Sound\\short.wav", tune::wave_file(tune::render(short_tune, 22050), 22050, 1));
    // A file named .wav holding plain text, for the probe to reject.
    write_file("Sound\\text.wav", tune::Bytes{'n', 'o', ' ', 's', 'o', 'n', 'g'});
    // A CLICK_RCD left from an earlier run is removed so the first section depends on the resource
    // alone.
    DeleteFileA("CLICK_RCD");

    // test_click runs first, before any CLICK_RCD is written, and deletes the file it writes.
    test_click(resource_click);
    test_songs(program_dir);
    test_cd();
    test_mixer();

    // RemoveDirectoryA removes only empty folders, so the files go first.
    DeleteFileA("Sound\\short.wav");
    DeleteFileA("Sound\\text.wav");
    RemoveDirectoryA("Sound");
    // The scratch folder is left before removal, since the current directory cannot be removed.
    SetCurrentDirectoryA(temp);
    RemoveDirectoryA(scratch.c_str());
    (void)argc;
    (void)argv;
    printf("%d passed, %d failed\n", passed, failed);
    // Any failed check makes the exit code 1.
    return failed == 0 ? 0 : 1;
}
