/*
 * Reads a program's arguments against its table of OptionRules into a CommandLine, sorting each
 * word into switches, texts, counts or operands. Reading stops at --help, at --version, or at the
 * first fault, which leaves a one-line message. Counts are checked by whole_number, and the same
 * range words the message through whole_number_rule. The text and count lookups give a fallback
 * for an option not given.
 */
#include "command_line.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <limits>

// The project's version, set by the build.
#ifndef PANEL_VERSION
#error "PANEL_VERSION must give the project's version"
#endif

namespace panel_apps {

namespace {

// "--png needs a file after it", "--frames needs a number after it (a whole number from 1 to
// 1000000)".
std::string missing_value(const std::string& name, const OptionRule& rule) {
    // The none case breaks out to the closing message, which also covers any value outside the
    // enum.
    switch (rule.value) {
    case OptionValue::file: return name + " needs a file after it";
    case OptionValue::folder: return name + " needs a folder after it";
    case OptionValue::word: return name + " needs a value after it";
    case OptionValue::count:
        return name + " needs a number after it (" + whole_number_rule(rule.least, rule.most) + ")";
    case OptionValue::none: break;
    }
    return name + " takes nothing after it";
}

const OptionRule* find_rule(std::span<const OptionRule> rules, const std::string& name) {
    for (const OptionRule& rule : rules)
        if (name == rule.name) return &rule;
    return nullptr;
}

// A lone "-" is one character, so it counts as an operand rather than an option.
bool looks_like_option(const std::string& word) { return word.size() > 1 && word[0] == '-'; }

}  // namespace

std::string CommandLine::text(const std::string& option, const std::string& otherwise) const {
    const auto found = texts.find(option);
    return found != texts.end() ? found->second : otherwise;
}

uint64_t CommandLine::count(const std::string& option, uint64_t otherwise) const {
    const auto found = counts.find(option);
    return found != counts.end() ? found->second : otherwise;
}

std::optional<uint64_t> whole_number(const std::string& text, uint64_t least, uint64_t most) {
    // Only digits pass, so a sign, a space or "0x" is refused before strtoull, which would
    // otherwise accept them.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    // errno is cleared so that a later ERANGE can only come from this call: a value past 2^64-1
    // sets it and is refused.
    errno = 0;
    const unsigned long long value = std::strtoull(text.c_str(), nullptr, 10);
    if (errno == ERANGE || value < least || value > most) return std::nullopt;
    return value;
}

std::string whole_number_rule(uint64_t least, uint64_t most) {
    // A most equal to the largest uint64_t means no upper bound, so the message names only the
    // least.
    if (most == std::numeric_limits<uint64_t>::max()) return "a whole number, " + std::to_string(least) + " or more";
    return "a whole number from " + std::to_string(least) + " to " + std::to_string(most);
}

CommandLine read_command_line(int argc, const char* const* argv, std::span<const OptionRule> rules,
                              size_t most_operands) {
    CommandLine line;
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        // --help and --version count only before any fault, so "--bogus --help" stops at the
        // unknown option.
        if (word == "--help" || word == "-h") {
            line.help = true;
            return line;
        }
        if (word == "--version") {
            line.version = true;
            return line;
        }
        if (!looks_like_option(word)) {
            // With most_operands 1, the arguments "a b" stop at b as unexpected.
            if (line.operands.size() == most_operands) {
                line.fault = "unexpected argument " + word;
                return line;
            }
            line.operands.push_back(word);
            continue;
        }
        const OptionRule* rule = find_rule(rules, word);
        if (rule == nullptr) {
            line.fault = "unknown option " + word;
            return line;
        }
        if (rule->value == OptionValue::none) {
            line.switches.insert(word);
            continue;
        }
        // Whatever follows an option that takes something is its value, "-5" included.
        const std::string value = i + 1 < argc ? argv[++i] : "";
        // An empty argument ("") counts as missing, just like an option given last with nothing
        // after it.
        if (value.empty()) {
            line.fault = missing_value(word, *rule);
            return line;
        }
        if (rule->value != OptionValue::count) {
            // A later occurrence overwrites, so "--png a --png b" keeps b.
            line.texts[word] = value;
            continue;
        }
        const std::optional<uint64_t> number = whole_number(value, rule->least, rule->most);
        if (!number) {
            line.fault = word + " takes " + whole_number_rule(rule->least, rule->most) + ", not " + value;
            return line;
        }
        line.counts[word] = *number;
    }
    return line;
}

int command_line_fault(const std::string& fault, const char* usage) {
    std::fprintf(stderr, "%s\n%s", fault.c_str(), usage);
    return 2;
}

int print_version(const char* program) {
    std::printf("%s (Turbo panel) %s\n", program, PANEL_VERSION);
    return 0;
}

}  // namespace panel_apps
