// Song files through the DirectShow filter graph. The graph plays on its own threads and
// reports only by posting message 0x8001 to the hidden window "EventNotify"; the window
// procedure, run on the panel thread by its message loop, takes the graph's events and sends
// a finished song back to its start.
#include <windows.h>
#include <dshow.h>
#include <string.h>

#include "../common/audio_status.h"
#include "../common/path_list.h"
#include "module_resources.h"
#include "radio_backends/player_audio.h"
#include "radio_backends/volume_rules.h"

namespace {

constexpr UINT kGraphNotice = 0x8001;
constexpr const char* kWindowClass = "EventNotify";

struct Graph {
    IGraphBuilder* builder = nullptr;
    IMediaControl* control = nullptr;
    IMediaEventEx* events = nullptr;
    IBasicAudio* audio = nullptr;
    IMediaSeeking* seeking = nullptr;
    IVideoWindow* video = nullptr;
};

struct Media {
    HMODULE instance = nullptr;
    bool com_started = false;
    Graph graph;
    HWND notify_window = nullptr;
    int playing = 0;
    LONG volume = kVolumeFull;
    RECT video_position = {0, 0, 0, 0};
    PathList temporary = {};  // temporary copies of song resources, in creation order
    PathList accepted = {};   // the paths media_probe accepted, which the player holds on to
};
Media media;

template <typename Interface>
void release(Interface*& pointer) {
    if (pointer != nullptr) pointer->Release();
    pointer = nullptr;
}

// A new filter graph and its media control, media event, basic audio and media seeking
// interfaces (each left null if the graph does not give it).
void create_graph() {
    Graph& g = media.graph;
    if (FAILED(CoCreateInstance(CLSID_FilterGraph, nullptr, CLSCTX_INPROC_SERVER,
                                IID_IGraphBuilder, reinterpret_cast<void**>(&g.builder)))) {
        g.builder = nullptr;
        return;
    }
    g.builder->QueryInterface(IID_IMediaControl, reinterpret_cast<void**>(&g.control));
    g.builder->QueryInterface(IID_IMediaEventEx, reinterpret_cast<void**>(&g.events));
    g.builder->QueryInterface(IID_IBasicAudio, reinterpret_cast<void**>(&g.audio));
    g.builder->QueryInterface(IID_IMediaSeeking, reinterpret_cast<void**>(&g.seeking));
}

void query_video_window() {
    if (media.graph.builder != nullptr)
        media.graph.builder->QueryInterface(IID_IVideoWindow,
                                            reinterpret_cast<void**>(&media.graph.video));
}

void release_graph_interfaces() {
    Graph& g = media.graph;
    release(g.seeking);
    release(g.audio);
    release(g.events);
    release(g.control);
    release(g.builder);
}

// The path in UTF-16 from the ANSI code page; false when it does not fit 256 characters.
bool wide_path(const char* path, WCHAR (&wide)[kPathCapacity]) {
    return MultiByteToWideChar(CP_ACP, 0, path, -1, wide, kPathCapacity) != 0;
}

// Takes every waiting event of the graph; a song that completed (or was aborted) is sent
// back to its start, so it plays again.
void take_graph_events() {
    IMediaEventEx* events = media.graph.events;
    if (events == nullptr) return;
    long code = 0;
    LONG_PTR first = 0, second = 0;
    while (events->GetEvent(&code, &first, &second, 0) == S_OK) {
        events->FreeEventParams(code, first, second);
        if ((code == EC_COMPLETE || code == EC_USERABORT) && media.graph.seeking != nullptr) {
            LONGLONG start = 0;
            media.graph.seeking->SetPositions(&start, AM_SEEKING_AbsolutePositioning, nullptr,
                                              AM_SEEKING_NoPositioning);
            ++audio_status.song_restarts;
        }
    }
}

LRESULT CALLBACK notify_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == kGraphNotice) take_graph_events();
    return DefWindowProcA(window, message, wparam, lparam);
}

void create_notify_window() {
    if (media.notify_window != nullptr) return;  // it lives as long as the module
    WNDCLASSA window_class;
    memset(&window_class, 0, sizeof window_class);
    window_class.lpfnWndProc = notify_procedure;
    window_class.hInstance = media.instance;
    window_class.lpszClassName = kWindowClass;
    RegisterClassA(&window_class);
    media.notify_window = CreateWindowExA(0, kWindowClass, nullptr, WS_CLIPCHILDREN, 0, 0, 0, 0,
                                          nullptr, nullptr, media.instance, nullptr);
    if (media.notify_window != nullptr) UpdateWindow(media.notify_window);
}

// Copies a song resource to a new temporary file; its kept name, or null.
const char* copy_to_temporary(const unsigned char* bytes, DWORD size) {
    if (media.temporary.count == kPathListCapacity) return nullptr;
    char directory[kPathCapacity];
    const DWORD length = GetTempPathA(sizeof directory, directory);
    if (length == 0 || length >= sizeof directory) return nullptr;
    char name[MAX_PATH];  // what GetTempFileNameA may write
    if (GetTempFileNameA(directory, "Res", 0, name) == 0) return nullptr;
    HANDLE file = CreateFileA(name, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_TEMPORARY, nullptr);
    bool written = false;
    if (file != INVALID_HANDLE_VALUE) {
        DWORD done = 0;
        written = WriteFile(file, bytes, size, &done, nullptr) && done == size;
        CloseHandle(file);
    }
    const char* kept = written ? path_list_keep(&media.temporary, name) : nullptr;
    if (kept == nullptr) DeleteFileA(name);
    audio_status.temporary_copies = media.temporary.count;
    return kept;
}

void delete_last_temporary() {
    DeleteFileA(media.temporary.entries[media.temporary.count - 1]);
    path_list_drop_last(&media.temporary);
    audio_status.temporary_copies = media.temporary.count;
}

bool renders(const char* candidate) {
    WCHAR wide[kPathCapacity];
    if (media.graph.builder == nullptr || !wide_path(candidate, wide)) return false;
    return SUCCEEDED(media.graph.builder->RenderFile(wide, nullptr));
}

}  // namespace

extern "C" void media_init(PlayerModuleInstance instance) {
    media.instance = resolve_module_instance(instance);
    if (!media.com_started) {
        const HRESULT started = CoInitialize(nullptr);
        media.com_started = SUCCEEDED(started);  // S_FALSE too: it is balanced at release
    }
    if (media.graph.builder == nullptr) {
        create_graph();
        query_video_window();
    }
    create_notify_window();
    media.video_position = RECT{0, 0, 0, 0};
    audio_status.media_ready = media.graph.builder != nullptr;
}

extern "C" const char* media_probe(const char* path) {
    if (path == nullptr || strlen(path) >= size_t(kPathCapacity)) return nullptr;
    const unsigned char* bytes = nullptr;
    DWORD size = 0;
    if (find_raw_resource(media.instance, path, &bytes, &size)) {
        const char* copy = copy_to_temporary(bytes, size);
        if (copy == nullptr) return nullptr;
        if (renders(copy)) return copy;
        delete_last_temporary();  // a copy that does not play is no use to anyone
        return nullptr;
    }
    // Songs that render stay in this graph until the first media_play replaces it.
    return renders(path) ? path_list_keep(&media.accepted, path) : nullptr;
}

extern "C" void media_play(const char* path) {
    if (path == nullptr) {  // no song: stop, and play nothing
        media_stop();
        return;
    }
    WCHAR wide[kPathCapacity];
    if (!wide_path(path, wide)) {
        media_stop();
        return;
    }
    Graph& g = media.graph;
    release(g.video);
    if (g.control != nullptr) g.control->Stop();
    release_graph_interfaces();
    audio_status.media_ready = 0;
    media.playing = 0;
    audio_status.playing = 0;

    create_graph();
    if (g.builder == nullptr) return;  // no graph: the player stays silent
    audio_status.media_ready = 1;
    g.builder->RenderFile(wide, nullptr);
    query_video_window();
    if (g.video != nullptr) {
        // Song files have no picture; these may fail.
        g.video->put_Owner(reinterpret_cast<OAHWND>(GetActiveWindow()));
        g.video->put_WindowStyle(WS_CHILD | WS_CLIPSIBLINGS);
        g.video->SetWindowPosition(media.video_position.left, media.video_position.top,
                                   media.video_position.right, media.video_position.bottom);
    }
    if (g.events != nullptr)
        g.events->SetNotifyWindow(reinterpret_cast<OAHWND>(media.notify_window), kGraphNotice, 0);
    if (g.control != nullptr) g.control->Run();
    if (g.audio != nullptr) g.audio->put_Volume(media.volume);
    media.playing = 1;
    audio_status.playing = 1;
}

extern "C" void media_stop(void) {
    if (media.graph.control != nullptr) media.graph.control->Stop();
    media.playing = 0;
    audio_status.playing = 0;
    if (media.graph.video != nullptr) media.graph.video->put_Visible(OAFALSE);
}

extern "C" void media_set_volume(int32_t v) {
    media.volume = volume_bounded(v);
    audio_status.file_volume = media.volume;
    if (media.playing && media.graph.audio != nullptr) media.graph.audio->put_Volume(media.volume);
}

extern "C" void media_poll(void) {
    if (media.notify_window == nullptr) return;
    MSG message;
    while (PeekMessageA(&message, media.notify_window, kGraphNotice, kGraphNotice, PM_REMOVE))
        DispatchMessageA(&message);
}

extern "C" void media_release(void) {
    while (media.temporary.count > 0) delete_last_temporary();
    media.accepted.count = 0;
    Graph& g = media.graph;
    if (g.video != nullptr) {
        g.video->put_Visible(OAFALSE);
        g.video->put_Owner(0);
    }
    release(g.video);
    release_graph_interfaces();
    if (media.com_started) CoUninitialize();
    media.com_started = false;
    media.playing = 0;
    audio_status.playing = 0;
    audio_status.media_ready = 0;
}

extern "C" void player_audio_graph(void** control, void** events, void** audio, void** seeking) {
    *control = media.graph.control;
    *events = media.graph.events;
    *audio = media.graph.audio;
    *seeking = media.graph.seeking;
}

extern "C" void* player_audio_notify_window(void) { return media.notify_window; }
