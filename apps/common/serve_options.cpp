/*
 * Checks the serving options of a parsed command line and fills ServeOptions. The listen address
 * is checked first, then the format of each token, then how the two tokens pair. The first check
 * that fails writes its message to fault and returns false, and options may already hold the
 * listen address.
 */
#include "serve_options.h"

namespace panel_apps {

namespace {

// A token given on the command line: long enough not to be guessed, and only characters that
// travel in an address unchanged.
constexpr size_t kShortestToken = 16;

bool good_token(const std::string& token) {
    // A token of 16 to 128 characters drawn from letters, digits and - _ . ~ passes, so "abc"
    // fails on length and a 20-character token containing a space fails on that character.
    if (token.size() < kShortestToken || token.size() > 128) return false;
    for (char c : token) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!letter && c != '-' && c != '_' && c != '.' && c != '~') return false;
    }
    return true;
}

}  // namespace

const char* const kTokenHelp =
    "  --token T          the access token browsers must give to see and press the panel (16 to 128\n"
    "                     letters, digits, - _ . ~); made up when serving beyond this machine\n"
    "  --view-token T     a second token with which a browser only watches; made up likewise\n";

bool read_serve_options(const CommandLine& line, const std::string& listen_option, const std::string& listen_default,
                        ServeOptions& options, std::string& fault) {
    std::string why;
    const std::string listen = line.text(listen_option, listen_default);
    const auto address = panel_remote::read_listen_address(listen, &why);
    if (!address) {
        fault = listen_option + " " + listen + ": " + why;
        return false;
    }
    options.listen = *address;
    for (const char* option : {"--token", "--view-token"}) {
        const std::string token = line.text(option);
        // An empty token means the option was not given, so it is not checked here.
        if (!token.empty() && !good_token(token)) {
            fault = std::string(option) + " takes 16 to 128 letters, digits, - _ . ~";
            return false;
        }
    }
    options.tokens.press = line.text("--token");
    options.tokens.watch = line.text("--view-token");
    // A watch token alone is refused, because without a press token every browser could press.
    if (options.tokens.press.empty() && !options.tokens.watch.empty()) {
        fault = "--view-token needs --token as well (without it every browser may press)";
        return false;
    }
    if (!options.tokens.watch.empty() && options.tokens.watch == options.tokens.press) {
        fault = "--view-token must differ from --token";
        return false;
    }
    return true;
}

}  // namespace panel_apps
