/*
 * Decides who may reach the served panel from the raw text of a listen setting, a request target,
 * and its Host and Origin headers. Token checks go through a comparison whose running time does
 * not depend on where a guess goes wrong. Query values are percent-decoded before comparison. Host
 * names are split from their port the same way for the loopback test and the Origin test.
 */
#include "panel_remote/access.h"

#include <boost/asio/ip/address.hpp>

#include <array>
#include <random>

namespace panel_remote {

namespace {

// At most five digits are taken, so the sum cannot overflow before the range check; "99999" passes
// the loop and is then refused as above 65535, and a sign or an empty text is refused outright.
std::optional<uint16_t> port_number(std::string_view text) {
    if (text.empty() || text.size() > 5) return std::nullopt;
    uint32_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + static_cast<uint32_t>(c - '0');
    }
    if (value > 65535) return std::nullopt;
    return static_cast<uint16_t>(value);
}

// Compares without stopping at the first difference, so that the time taken tells nothing
// of how much of a guessed token was right.
bool same_token(std::string_view a, std::string_view b) {
    // Tokens of unequal length are refused at once, so only the length can show in the timing;
    // equal lengths always walk every byte, OR-ing their differences.
    if (a.size() != b.size()) return false;
    unsigned char difference = 0;
    for (size_t i = 0; i < a.size(); ++i) difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    return difference == 0;
}

int hex_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A query value with %XX and '+' read back.
std::string unescaped(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out.push_back(' ');
        } else if (text[i] == '%' && i + 2 < text.size() && hex_value(text[i + 1]) >= 0 && hex_value(text[i + 2]) >= 0) {
            out.push_back(static_cast<char>(hex_value(text[i + 1]) * 16 + hex_value(text[i + 2])));
            i += 2;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

// The host part of a Host header, without the port: "[::1]" keeps its brackets off.
std::string_view host_name(std::string_view host) {
    // After the closing bracket there may be nothing, or ':' and a valid port; "[::1]:8470" gives
    // "::1", while "[::1]x" gives an empty name, which every caller refuses.
    if (!host.empty() && host.front() == '[') {
        const size_t close = host.find(']');
        if (close == std::string_view::npos) return {};
        const std::string_view rest = host.substr(close + 1);
        if (!rest.empty() && (rest.front() != ':' || !port_number(rest.substr(1)))) return {};
        return host.substr(1, close - 1);
    }
    // An unbracketed host splits at its first colon, so a bare IPv6 such as "::1" has a bad port
    // and gives an empty name.
    const size_t colon = host.find(':');
    if (colon == std::string_view::npos) return host;
    if (!port_number(host.substr(colon + 1))) return {};
    return host.substr(0, colon);
}

}  // namespace

std::optional<ListenAddress> read_listen_address(std::string_view text, std::string* why) {
    ListenAddress listen;
    std::string_view port = text;
    // Splitting at the last colon leaves a bracketed IPv6 whole; a text with no colon is all port
    // and keeps the default address.
    if (const size_t colon = text.rfind(':'); colon != std::string_view::npos) {
        std::string address(text.substr(0, colon));
        port = text.substr(colon + 1);
        if (address.size() >= 2 && address.front() == '[' && address.back() == ']')
            address = address.substr(1, address.size() - 2);
        if (address == "localhost") address = "127.0.0.1";
        boost::system::error_code error;
        boost::asio::ip::make_address(address, error);
        if (address.empty() || error) {
            if (why) *why = "not an IP address: " + std::string(text.substr(0, colon));
            return std::nullopt;
        }
        listen.address = address;
    }
    const std::optional<uint16_t> number = port_number(port);
    if (!number) {
        if (why) *why = "not a port number from 0 to 65535: " + std::string(port);
        return std::nullopt;
    }
    listen.port = *number;
    return listen;
}

bool is_loopback_address(const std::string& address) {
    boost::system::error_code error;
    const boost::asio::ip::address ip = boost::asio::ip::make_address(address, error);
    return !error && ip.is_loopback();
}

std::string new_token() {
    std::random_device device;
    std::string token;
    constexpr char kDigits[] = "0123456789abcdef";
    // Four 32-bit draws, each written low nibble first as eight hex digits, make the 32 digits.
    for (int i = 0; i < 4; ++i) {
        const uint32_t bits = device();
        for (int shift = 0; shift < 32; shift += 4) token.push_back(kDigits[(bits >> shift) & 0xf]);
    }
    return token;
}

Access access_for(const AccessTokens& tokens, std::string_view token) {
    // With no access token set, every request may press, whatever token it carries.
    if (tokens.press.empty()) return Access::press;
    if (same_token(token, tokens.press)) return Access::press;
    // The view token is tried only when one is set, so a request carrying no token never matches
    // an empty view token.
    if (!tokens.watch.empty() && same_token(token, tokens.watch)) return Access::watch;
    return Access::none;
}

std::string_view target_path(std::string_view target) { return target.substr(0, target.find('?')); }

std::string query_parameter(std::string_view target, std::string_view name) {
    const size_t question = target.find('?');
    if (question == std::string_view::npos) return {};
    std::string_view query = target.substr(question + 1);
    while (!query.empty()) {
        const size_t amp = query.find('&');
        const std::string_view pair = query.substr(0, amp);
        const size_t equals = pair.find('=');
        // The first pair with that exact name wins; a bare "token" without '=' gives an empty
        // value.
        if (pair.substr(0, equals) == name)
            return equals == std::string_view::npos ? std::string() : unescaped(pair.substr(equals + 1));
        if (amp == std::string_view::npos) break;
        query = query.substr(amp + 1);
    }
    return {};
}

bool is_loopback_host(std::string_view host) {
    const std::string_view name = host_name(host);
    if (name == "localhost") return true;
    return !name.empty() && is_loopback_address(std::string(name));
}

bool is_own_origin(std::string_view origin, std::string_view host) {
    return !host.empty() && host_name(host).size() > 0 && origin.size() == host.size() + 7 &&
           origin.substr(0, 7) == "http://" && origin.substr(7) == host;
}

}  // namespace panel_remote
