// Who may reach the served panel. A server on a loopback address answers this machine only,
// and asks for nothing unless a token is set; on any other address every request must carry
// the access token (pressing allowed) or the view token (watching only), which the program
// makes up when none is given. A browser's WebSocket must come from the server's own pages
// (its Origin is the address it asked for), and a server that asks for no token answers only
// to its loopback names, so that no web page elsewhere can reach it through a name of its own
// that points here.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace panel_remote {

// Where to listen: "[ADDR:]PORT", ADDR an IPv4 address, "[IPv6]" or "localhost" (the default,
// 127.0.0.1). PORT 0 lets the system choose.
struct ListenAddress {
    std::string address = "127.0.0.1";
    uint16_t port = 0;
};
std::optional<ListenAddress> read_listen_address(std::string_view text, std::string* why = nullptr);
bool is_loopback_address(const std::string& address);

enum class Access { none, watch, press };

struct AccessTokens {
    std::string press;  // the access token: empty when none is asked
    std::string watch;  // the view token: empty when there is none
};

// 128 random bits as 32 lowercase hex digits.
std::string new_token();

// What a request carrying `token` (empty: none) may do.
Access access_for(const AccessTokens& tokens, std::string_view token);

// The value of one parameter of a request target's query ("/ws/window/0?token=ab"), empty
// when absent; the target's path without the query.
std::string query_parameter(std::string_view target, std::string_view name);
std::string_view target_path(std::string_view target);

// Whether a Host header names this machine's loopback ("localhost:8470", "127.0.0.1",
// "[::1]:8470").
bool is_loopback_host(std::string_view host);

// Whether a WebSocket request's Origin is the page of the same server ("http://" + Host).
bool is_own_origin(std::string_view origin, std::string_view host);

}  // namespace panel_remote
