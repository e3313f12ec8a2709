/*
 * Parses and writes the short text messages a browser sends for pointer input: a word naming the
 * kind, then, for kinds that carry a point, two decimal coordinates, and for "down" a button word
 * as well. One table pairs each word with its kind and with whether it carries a point. Reading
 * matches the first word against that table, and writing looks the kind up in the same table, so
 * the two directions always agree on the words.
 */
#include "panel_remote/input_message.h"

#include <array>
#include <vector>

namespace panel_remote {

namespace {

struct Grammar {
    std::string_view word;
    InputKind kind;
    bool has_point;
};

// Both reading and writing walk this table in order. A "down" message has four words (for example
// "down 10 20 left"), the other kinds with a point have three, and the kinds without a point have
// one.
constexpr std::array<Grammar, 5> kGrammar{{
    {"down", InputKind::down, true},
    {"move", InputKind::move, true},
    {"up", InputKind::up, false},
    {"hover", InputKind::hover, true},
    {"leave", InputKind::leave, false},
}};

// Words separated by single spaces, no empty word.
bool split_words(std::string_view text, std::vector<std::string_view>& words) {
    size_t start = 0;
    while (true) {
        const size_t space = text.find(' ', start);
        // When no space is left, the count is npos, so the rest of the text becomes the last word.
        // A leading, trailing or doubled space yields an empty word and so false.
        const std::string_view word = text.substr(start, space == std::string_view::npos ? space : space - start);
        if (word.empty()) return false;
        words.push_back(word);
        if (space == std::string_view::npos) return true;
        start = space + 1;
    }
}

// Decimal digits only, no sign, no leading zero but for "0" itself.
std::optional<int> coordinate(std::string_view word) {
    // Allowing at most five digits keeps the running value far inside int before the range check
    // against kLargestCoordinate. "007", "-1" and "+3" are all refused.
    if (word.empty() || word.size() > 5 || (word.size() > 1 && word[0] == '0')) return std::nullopt;
    int value = 0;
    for (char c : word) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value > kLargestCoordinate) return std::nullopt;
    return value;
}

// The reason is written only when the caller passes somewhere to put it; a null why just yields
// nullopt.
std::optional<InputMessage> fail(std::string* why, const char* reason) {
    if (why != nullptr) *why = reason;
    return std::nullopt;
}

}  // namespace

std::optional<InputMessage> read_input_message(std::string_view text, std::string* why) {
    if (text.empty()) return fail(why, "empty message");
    // The length is checked before splitting, which bounds how many words can be collected.
    if (text.size() > kLongestInputMessage) return fail(why, "message too long");
    std::vector<std::string_view> words;
    if (!split_words(text, words)) return fail(why, "words must be separated by single spaces");
    for (const Grammar& grammar : kGrammar) {
        if (words[0] != grammar.word) continue;
        InputMessage message;
        message.kind = grammar.kind;
        // For example, "move 5 7" matches a grammar entry that has a point and is not down, so
        // three words are expected; "up 5 7" expects one and fails.
        const size_t expected = !grammar.has_point ? 1 : grammar.kind == InputKind::down ? 4 : 3;
        if (words.size() != expected) return fail(why, "wrong number of words");
        if (!grammar.has_point) return message;
        const std::optional<int> x = coordinate(words[1]);
        const std::optional<int> y = coordinate(words[2]);
        if (!x || !y) return fail(why, "coordinates must be whole numbers from 0 to 16383");
        message.x = *x;
        message.y = *y;
        if (grammar.kind == InputKind::down) {
            if (words[3] == "right")
                message.right = true;
            else if (words[3] != "left")
                return fail(why, "the button must be left or right");
        }
        return message;
    }
    return fail(why, "unknown message");
}

// Produces exactly the form read_input_message accepts: down at (10, 20) with the right button
// gives "down 10 20 right". A kind with no table entry gives an empty string.
std::string write_input_message(const InputMessage& message) {
    for (const Grammar& grammar : kGrammar) {
        if (grammar.kind != message.kind) continue;
        std::string text(grammar.word);
        if (grammar.has_point) text += " " + std::to_string(message.x) + " " + std::to_string(message.y);
        if (message.kind == InputKind::down) text += message.right ? " right" : " left";
        return text;
    }
    return {};
}

}  // namespace panel_remote
