/*
 * Runs a headless Chromium as a child process in its own process group, learns its DevTools
 * WebSocket address from what it writes to standard error, then sends DevTools commands over that
 * one socket, each waiting for the reply with its id. A Tab creates a page target and attaches a
 * flattened session, so its commands travel over the browser's socket tagged with a sessionId.
 * Screenshots come back as base64 PNG, which decode_png flattens over black into opaque ARGB32
 * pixels.
 */
#include "chromium.h"

#include "png_bytes.h"

#include <cairo.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <thread>
#include <vector>

namespace browser_test {

namespace beast = boost::beast;
namespace websocket = beast::websocket;

namespace {

// Chromium as the page tests want it: headless, a profile of its own, colours left exactly as
// the page draws them, and nothing that reaches out to the network.
std::vector<std::string> chromium_arguments(const std::string& program, const std::string& profile) {
    // Port 0 makes Chromium pick a free port, which is why the constructor reads the address from
    // standard error.
    return {program,
            "--headless=new",
            "--no-sandbox",
            "--disable-gpu",
            "--disable-quic",
            "--no-first-run",
            "--no-default-browser-check",
            "--disable-background-networking",
            "--disable-component-update",
            "--disable-sync",
            "--disable-extensions",
            "--disable-background-timer-throttling",
            "--disable-renderer-backgrounding",
            "--disable-backgrounding-occluded-windows",
            "--force-color-profile=srgb",
            "--hide-scrollbars",
            "--mute-audio",
            "--remote-debugging-address=127.0.0.1",
            "--remote-debugging-port=0",
            "--user-data-dir=" + profile,
            "about:blank"};
}

// Skips every character outside the alphabet, so '=' padding and line breaks drop out, and emits a
// byte whenever eight bits have gathered. "TWE=": T=19 and W=22 give 12 bits, byte 1238>>4=77
// ('M'), 4 bits left; E=4 makes 10, byte (79236>>2)&0xff=97 ('a'); '=' is skipped, giving "Ma".
std::string base64_decode(const std::string& text) {
    auto value = [](char c) -> int {
        if (c >= 'A' && c <= 'Z') return c - 'A';
        if (c >= 'a' && c <= 'z') return c - 'a' + 26;
        if (c >= '0' && c <= '9') return c - '0' + 52;
        if (c == '+') return 62;
        if (c == '/') return 63;
        return -1;
    };
    std::string out;
    uint32_t bits = 0;
    int count = 0;
    for (char c : text) {
        const int v = value(c);
        if (v < 0) continue;
        bits = (bits << 6) | static_cast<uint32_t>(v);
        count += 6;
        if (count >= 8) {
            count -= 8;
            out.push_back(static_cast<char>((bits >> count) & 0xff));
        }
    }
    return out;
}

}  // namespace

Chromium::Chromium() {
    const char* given = std::getenv("CHROMIUM");
    // An empty CHROMIUM counts as unset.
    const std::string program = given != nullptr && *given != '\0' ? given : "/usr/bin/chromium";
    // Checked before forking so a missing program gives a readable problem() rather than a child
    // that exits 127.
    if (access(program.c_str(), X_OK) != 0) {
        problem_ = "no chromium at " + program;
        return;
    }
    // mkdtemp fills in the X's in place, so the template must be a writable array.
    char profile[] = "/tmp/panel-chromium-XXXXXX";
    if (mkdtemp(profile) == nullptr) {
        problem_ = "cannot make a profile folder";
        return;
    }
    profile_ = profile;
    int pipe_ends[2];
    if (pipe(pipe_ends) != 0) return;
    const std::vector<std::string> arguments = chromium_arguments(program, profile_);
    process_ = fork();
    if (process_ == 0) {
        // A group of its own lets the destructor signal Chromium and the processes it starts in
        // that group with kill(-pid).
        setpgid(0, 0);
        dup2(pipe_ends[1], STDERR_FILENO);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        close(pipe_ends[0]);
        std::vector<char*> argv;
        for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        // Reached only if execv fails; _exit skips the atexit handlers and stream flushes
        // inherited from the parent.
        _exit(127);
    }
    // The parent drops its write end so read() returns 0 once Chromium closes standard error or
    // dies.
    close(pipe_ends[1]);
    // Chromium says where its DevTools listen on its standard error:
    // "DevTools listening on ws://127.0.0.1:PORT/devtools/browser/ID".
    constexpr std::string_view kListening = "DevTools listening on ws://127.0.0.1:";
    std::string said;
    size_t line_end = std::string::npos;
    size_t at = std::string::npos;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < deadline) {
        at = said.find(kListening);
        // Waits for the newline too, so a read that ends mid-line cannot cut the address short.
        if (at != std::string::npos && (line_end = said.find('\n', at)) != std::string::npos) break;
        pollfd wait{pipe_ends[0], POLLIN, 0};
        if (poll(&wait, 1, 200) <= 0) continue;
        char chunk[4096];
        const ssize_t got = read(pipe_ends[0], chunk, sizeof chunk);
        if (got <= 0) break;
        said.append(chunk, static_cast<size_t>(got));
    }
    close(pipe_ends[0]);
    if (at == std::string::npos || line_end == std::string::npos) {
        problem_ = "chromium did not start: " + said.substr(0, 2000);
        return;
    }
    // From "...:PORT/devtools/browser/ID" this leaves "PORT/devtools/browser/ID"; the first slash
    // splits the port from the path, which keeps its leading slash.
    const std::string address = said.substr(at + kListening.size(), line_end - at - kListening.size());
    const size_t slash = address.find('/');
    if (slash == std::string::npos) {
        problem_ = "chromium's DevTools address is not understood: " + address;
        return;
    }
    const std::string port = address.substr(0, slash);
    std::string path = address.substr(slash);
    while (!path.empty() && (path.back() == '\r' || path.back() == ' ')) path.pop_back();
    socket_ = std::make_unique<websocket::stream<beast::tcp_stream>>(io_);
    beast::error_code error;
    boost::asio::ip::tcp::endpoint endpoint(boost::asio::ip::make_address("127.0.0.1"),
                                            static_cast<unsigned short>(std::stoi(port)));
    beast::get_lowest_layer(*socket_).connect(endpoint, error);
    if (!error) socket_->handshake("127.0.0.1:" + port, path, error);
    if (error) {
        problem_ = "cannot reach chromium's DevTools: " + error.message();
        return;
    }
    // Raised so large replies, such as a screenshot's base64, fit in one WebSocket message.
    socket_->read_message_max(64 * 1024 * 1024);
    ready_ = true;
}

// Closes the TCP connection without a WebSocket close, sends SIGTERM to the whole group, polls up
// to 50 × 100 ms for the child to exit, then SIGKILLs the group and reaps the child with a
// blocking waitpid; the profile folder is removed last, errors ignored.
Chromium::~Chromium() {
    if (socket_) {
        beast::error_code ignored;
        beast::get_lowest_layer(*socket_).close();
    }
    if (process_ > 0) {
        kill(-process_, SIGTERM);
        int status = 0;
        for (int wait = 0; wait < 50 && waitpid(process_, &status, WNOHANG) == 0; ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        kill(-process_, SIGKILL);
        waitpid(process_, &status, 0);
    }
    if (!profile_.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(profile_, ignored);
    }
}

// Synchronous: writes the command, then reads messages until the reply carrying this id, dropping
// events and other replies. Each write and read gets 60 s on the TCP layer. A failed write or read
// clears ready_, so every later command returns the "no browser" error at once.
Json Chromium::command(const std::string& method, Json params, const std::string& session) {
    if (!ready_) return Json{{"error", "no browser"}};
    const int id = next_id_++;
    Json message = {{"id", id}, {"method", method}, {"params", std::move(params)}};
    if (!session.empty()) message["sessionId"] = session;
    beast::error_code error;
    beast::get_lowest_layer(*socket_).expires_after(std::chrono::seconds(60));
    socket_->text(true);
    socket_->write(boost::asio::buffer(message.dump()), error);
    while (!error) {
        beast::flat_buffer buffer;
        beast::get_lowest_layer(*socket_).expires_after(std::chrono::seconds(60));
        socket_->read(buffer, error);
        if (error) break;
        // Parsed without exceptions; text that is not JSON becomes a discarded value and is
        // skipped as not an object.
        Json answer = Json::parse(beast::buffers_to_string(buffer.data()), nullptr, false);
        if (!answer.is_object() || !answer.contains("id") || answer["id"] != id) continue;  // an event
        if (answer.contains("error")) return Json{{"error", answer["error"]}};
        return answer.value("result", Json::object());
    }
    ready_ = false;
    return Json{{"error", "lost the browser: " + error.message()}};
}

Tab::Tab(Chromium& browser, int width, int height) : browser_(browser) {
    // flatten makes the session's messages travel over the browser's own socket, tagged with the
    // sessionId that send adds.
    target_ = browser_.command("Target.createTarget", {{"url", "about:blank"}}).value("targetId", "");
    session_ = browser_.command("Target.attachToTarget", {{"targetId", target_}, {"flatten", true}})
                   .value("sessionId", "");
    // A scale factor of 1 makes screenshot pixels map one to one onto the viewport's CSS pixels.
    send("Emulation.setDeviceMetricsOverride",
         {{"width", width}, {"height", height}, {"deviceScaleFactor", 1}, {"mobile", false}});
    send("Emulation.setTouchEmulationEnabled", {{"enabled", true}, {"maxTouchPoints", 2}});
}

Tab::~Tab() {
    if (!target_.empty()) browser_.command("Target.closeTarget", {{"targetId", target_}});
}

Json Tab::send(const std::string& method, Json params) { return browser_.command(method, std::move(params), session_); }

void Tab::go(const std::string& url) {
    send("Page.navigate", {{"url", url}});
    // Its result is not checked: a page that never completes just costs wait_for's default 10 s.
    wait_for("document.readyState === 'complete'");
}

Json Tab::eval(const std::string& expression) {
    const Json result =
        send("Runtime.evaluate", {{"expression", expression}, {"awaitPromise", true}, {"returnByValue", true}});
    // Exceptions, command errors and missing results all come back as a null Json.
    if (result.contains("exceptionDetails") || !result.contains("result")) return Json();
    return result["result"].value("value", Json());
}

bool Tab::wait_for(const std::string& expression, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
        // Boolean() makes any truthy value count; a null from a failed eval never equals true.
        if (eval("Boolean(" + expression + ")") == Json(true)) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

void Tab::mouse_press(int x, int y, const std::string& button) {
    send("Input.dispatchMouseEvent", {{"type", "mousePressed"}, {"x", x}, {"y", y}, {"button", button},
                                      {"buttons", button == "right" ? 2 : 1}, {"clickCount", 1}});
}

void Tab::mouse_release(int x, int y, const std::string& button) {
    send("Input.dispatchMouseEvent",
         {{"type", "mouseReleased"}, {"x", x}, {"y", y}, {"button", button}, {"buttons", 0}, {"clickCount", 1}});
}

void Tab::mouse_move(int x, int y, const std::string& button) {
    send("Input.dispatchMouseEvent", {{"type", "mouseMoved"}, {"x", x}, {"y", y}, {"button", button},
                                      {"buttons", button == "left" ? 1 : button == "right" ? 2 : 0}});
}

void Tab::click(int x, int y, const std::string& button) {
    // Moving first lets the page see the pointer arrive before the press.
    mouse_move(x, y);
    mouse_press(x, y, button);
    mouse_release(x, y, button);
}

void Tab::touch_start(int x, int y) {
    send("Input.dispatchTouchEvent", {{"type", "touchStart"}, {"touchPoints", Json::array({{{"x", x}, {"y", y}}})}});
}

void Tab::touch_end() { send("Input.dispatchTouchEvent", {{"type", "touchEnd"}, {"touchPoints", Json::array()}}); }

std::string Tab::screenshot() {
    const Json shot = send("Page.captureScreenshot", {{"format", "png"}});
    return base64_decode(shot.value("data", ""));
}

Pixels decode_png(const std::string& png) {
    Pixels pixels;
    const gauge_test::Picture shot = gauge_test::picture_from_png(png);
    if (!shot) return pixels;
    // Flattened over black, as the panel's canvas shows over black.
    pixels.width = cairo_image_surface_get_width(shot.get());
    pixels.height = cairo_image_surface_get_height(shot.get());
    const gauge_test::Picture flat(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixels.width, pixels.height));
    cairo_t* cr = cairo_create(flat.get());
    // Painting black first and the PNG over it turns transparent pixels black; the alpha is then
    // forced to 0xff so every pixel is opaque.
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_paint(cr);
    cairo_set_source_surface(cr, shot.get(), 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(flat.get());
    const int stride = cairo_image_surface_get_stride(flat.get());
    const unsigned char* data = cairo_image_surface_get_data(flat.get());
    // Copied row by row because the stride may exceed width × 4; each pixel is read as one native
    // uint32, as ARGB32 stores it.
    for (int y = 0; y < pixels.height; ++y)
        for (int x = 0; x < pixels.width; ++x)
            pixels.argb.push_back(*reinterpret_cast<const uint32_t*>(data + y * stride + x * 4) | 0xff000000u);
    return pixels;
}

}  // namespace browser_test
