// The HTTP side of the server: the page's files, the list of views, the page of each view,
// and the way in to a view's WebSocket, each behind the checks of access.h.
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

#include <memory>
#include <optional>
#include <string>

#include "browser_connection.h"
#include "server_core.h"

namespace panel_remote {

namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;

namespace {

// A request is its request line and headers: a browser's fit well within this.
constexpr uint32_t kLongestHeaders = 8192;

// The 403 body sent when the query's token grants no access; a refused WebSocket upgrade without
// access also gets it.
constexpr const char* kNeedsToken =
    "This panel asks for its access token: open the address the panel program printed, "
    "with its ?token=... part.\n";
// The 421 body sent when no press token is configured and the Host header is not a loopback name.
constexpr const char* kLoopbackOnly =
    "This panel answers only to this machine's own names (localhost, 127.0.0.1).\n";

// One accepted TCP connection, answering HTTP requests one after another while keep-alive holds,
// until an error, a close, or an upgrade moves its stream into a BrowserConnection. Each
// asynchronous step captures a shared_ptr to the object, so it lives exactly as long as an
// operation is pending.
class HttpConnection : public std::enable_shared_from_this<HttpConnection> {
public:
    HttpConnection(ServerCore& core, boost::asio::ip::tcp::socket socket)
        : core_(core), stream_(std::move(socket)) {}

    void read_next() {
        // A fresh parser is made for each request because a beast request_parser handles a single
        // message. A body limit of 0 refuses any request that carries a body. The timeout covers
        // the whole read, so a silent client ends up in on_read with a timeout error.
        parser_.emplace();
        parser_->header_limit(kLongestHeaders);
        parser_->body_limit(0);
        stream_.expires_after(core_.settings.request_timeout);
        http::async_read(stream_, buffer_, *parser_,
                         [self = shared_from_this()](beast::error_code error, size_t) { self->on_read(error); });
    }

    ~HttpConnection() {
        // After an upgrade the stream has moved on, so the count is left for the new owner.
        if (!upgraded_) --core_.connections;
    }

private:
    using Request = http::request<http::empty_body>;

    void on_read(beast::error_code error) {
        // Ordinary ends of a connection, such as the peer closing, an idle timeout or a reset,
        // close quietly and are not counted as refusals.
        if (error == http::error::end_of_stream || error == beast::error::timeout ||
            error == boost::asio::error::connection_reset || error == boost::asio::error::eof)
            return close();
        if (error) {
            ++core_.refused_requests;
            const http::status status = error == http::error::header_limit ? http::status::request_header_fields_too_large
                                        : error == http::error::body_limit ? http::status::payload_too_large
                                                                           : http::status::bad_request;
            // A broken request is answered with a status matching the limit it hit and then
            // closed, since keep_alive is false.
            return respond(status, "text/plain; charset=utf-8", "The request could not be read.\n", false, false);
        }
        const Request& request = parser_->get();
        // Upgrade requests skip the method check and go through their own admission in upgrade.
        if (websocket::is_upgrade(request)) return upgrade();
        if (request.method() != http::verb::get && request.method() != http::verb::head) {
            ++core_.refused_requests;
            return respond(http::status::method_not_allowed, "text/plain; charset=utf-8", "Only GET is served.\n",
                           request.keep_alive(), false);
        }
        route(request);
    }

    // Whether the request may be answered at all, and what its token lets it do.
    std::optional<Access> admitted(const Request& request, http::status& refusal, const char*& why) {
        const std::string_view host(request[http::field::host].data(), request[http::field::host].size());
        // With no press token configured, only loopback Host names are answered. With one
        // configured, any Host passes and the token alone decides.
        if (core_.settings.tokens.press.empty() && !is_loopback_host(host)) {
            refusal = http::status::misdirected_request;
            why = kLoopbackOnly;
            return std::nullopt;
        }
        const std::string_view target(request.target().data(), request.target().size());
        // The token is the query's "token" parameter. access_for weighs it against the configured
        // tokens, and Access::none leads to a 403.
        const Access access = access_for(core_.settings.tokens, query_parameter(target, "token"));
        if (access == Access::none) {
            refusal = http::status::forbidden;
            why = kNeedsToken;
            return std::nullopt;
        }
        return access;
    }

    // Takes a path without its leading slash and returns the index of the first view whose path
    // matches exactly, in settings order.
    std::optional<size_t> view_named(std::string_view path) const {
        for (size_t view = 0; view < core_.settings.views.size(); ++view)
            if (path == core_.settings.views[view].path) return view;
        return std::nullopt;
    }

    void route(const Request& request) {
        const bool keep_alive = request.keep_alive();
        const bool head = request.method() == http::verb::head;
        const std::string_view target(request.target().data(), request.target().size());
        const std::string_view path = target_path(target);
        // The page's own files are the project's, the same for every panel: they need no token.
        if (path.starts_with("/page/")) {
            // substr(6) drops "/page/", so "/page/view.js" looks up "view.js". These replies pass
            // private_content false and so get no-cache instead of no-store.
            if (const PageFile* file = core_.pages.find(path.substr(6)))
                return respond(http::status::ok, file->mime_type, file->content, keep_alive, head, false);
            return not_found(keep_alive);
        }
        http::status refusal = http::status::forbidden;
        const char* why = "";
        if (!admitted(request, refusal, why)) {
            ++core_.refused_requests;
            return respond(refusal, "text/plain; charset=utf-8", why, keep_alive, head);
        }
        // The index and every view's page are static files; a view's data reaches the page over
        // its WebSocket and views.json.
        if (path == "/" || path == "/index.html") return page("index.html", keep_alive, head);
        if (path == "/views.json")
            return respond(http::status::ok, "application/json", core_.settings.views_json, keep_alive, head);
        // A path like "/kitchen" serves view.html when some view's path is "kitchen"; a bare "/"
        // was handled above.
        if (path.size() > 1 && view_named(path.substr(1))) return page("view.html", keep_alive, head);
        not_found(keep_alive);
    }

    void page(const char* name, bool keep_alive, bool head) {
        const PageFile* file = core_.pages.find(name);
        respond(http::status::ok, file->mime_type, file->content, keep_alive, head);
    }

    void not_found(bool keep_alive) {
        ++core_.refused_requests;
        respond(http::status::not_found, "text/plain; charset=utf-8", "There is no such page.\n", keep_alive, false);
    }

    // The WebSocket path is "/ws/" followed by a view's path.
    void upgrade() {
        const Request& request = parser_->get();
        const std::string_view target(request.target().data(), request.target().size());
        const std::string_view path = target_path(target);
        http::status refusal = http::status::forbidden;
        const char* why = "";
        const std::optional<Access> access = admitted(request, refusal, why);
        const std::string_view origin(request[http::field::origin].data(), request[http::field::origin].size());
        const std::string_view host(request[http::field::host].data(), request[http::field::host].size());
        std::optional<size_t> view;
        if (path.starts_with("/ws/")) view = view_named(path.substr(4));
        // The reason is chosen in this order: without access, admission's own message stands; with
        // access but a foreign Origin, the origin message; with both but no such view, a 404.
        // Every refusal here closes the connection.
        if (!access || !is_own_origin(origin, host) || !view) {
            ++core_.refused_requests;
            if (access && !is_own_origin(origin, host)) why = "A browser may connect only from the panel's own pages.\n";
            if (access && is_own_origin(origin, host)) {
                refusal = http::status::not_found;
                why = "There is no such view.\n";
            }
            return respond(refusal, "text/plain; charset=utf-8", why, false, false);
        }
        // This is set before stream_ moves, so this object's destructor leaves the connection
        // count alone; release hands the parsed request to start.
        upgraded_ = true;
        std::make_shared<BrowserConnection>(core_, std::move(stream_), *view, *access)->start(parser_->release());
    }

    // The response lives in a shared_ptr captured by the completion handler, so it outlives
    // async_write. Version 11 is HTTP/1.1. After the write, a keep-alive connection reads its next
    // request, and any other connection, or one whose write failed, closes.
    void respond(http::status status, std::string_view type, std::string_view body, bool keep_alive, bool head,
                 bool private_content = true) {
        auto response = std::make_shared<http::response<http::string_body>>(status, 11);
        response->set(http::field::server, "panel");
        response->set(http::field::content_type, std::string(type));
        // Everything behind the token defaults to no-store; the token-free page files use no-cache
        // so browsers revalidate them.
        response->set(http::field::cache_control, private_content ? "no-store" : "no-cache");
        response->set("X-Content-Type-Options", "nosniff");
        response->set("Referrer-Policy", "no-referrer");
        response->set("Content-Security-Policy",
                      "default-src 'self'; img-src 'self' blob: data:; connect-src 'self'; frame-ancestors 'none'");
        response->keep_alive(keep_alive);
        if (head) {
            // A HEAD reply states the length the body would have, but sends no body.
            response->content_length(body.size());
        } else {
            response->body().assign(body.data(), body.size());
            response->prepare_payload();
        }
        // The timeout is renewed here so it also bounds a client that reads the reply slowly.
        stream_.expires_after(core_.settings.request_timeout);
        http::async_write(stream_, *response,
                          [self = shared_from_this(), response, keep_alive](beast::error_code error, size_t) {
                              if (error || !keep_alive) return self->close();
                              self->read_next();
                          });
    }

    // Shutting down the sending side first lets the peer see an orderly end after the last
    // response. Its error is ignored because the socket closes right after.
    void close() {
        beast::error_code ignored;
        stream_.socket().shutdown(boost::asio::ip::tcp::socket::shutdown_send, ignored);
        stream_.close();
    }

    ServerCore& core_;
    beast::tcp_stream stream_;
    beast::flat_buffer buffer_;
    std::optional<http::request_parser<http::empty_body>> parser_;
    bool upgraded_ = false;
};

}  // namespace

void serve_http(ServerCore& core, boost::asio::ip::tcp::socket socket) {
    // The only owner of the new connection is the shared_ptr captured by its pending read.
    std::make_shared<HttpConnection>(core, std::move(socket))->read_next();
}

}  // namespace panel_remote
