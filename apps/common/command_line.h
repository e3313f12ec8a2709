// The programs' command lines, each read against its program's table of options: the one table
// drives both the checks and the message that says what is wrong ("unknown option --bogus",
// "--scale takes a whole number from 1 to 8, not 9"), which the program prints with its usage
// before it exits with status 2. Every program answers --help with its own help and --version
// with the project's version.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace panel_apps {

// What an option takes after it.
enum class OptionValue { none, file, folder, count, word };

struct OptionRule {
    const char* name;  // "--scale"
    OptionValue value = OptionValue::none;
    uint64_t least = 0;  // a count: the whole numbers it takes, least to most
    uint64_t most = 0;
};

struct CommandLine {
    std::map<std::string, std::string> texts;  // files, folders and words given, by option
    std::map<std::string, uint64_t> counts;    // counts given, by option
    std::set<std::string> switches;            // options given that take nothing
    std::vector<std::string> operands;         // the words that are no option, in order
    bool help = false;                         // --help or -h came before any fault
    bool version = false;                      // --version came before any fault
    std::string fault;                         // what is wrong; empty when nothing is

    std::string text(const std::string& option, const std::string& otherwise = {}) const;
    uint64_t count(const std::string& option, uint64_t otherwise) const;
    bool has_switch(const std::string& option) const { return switches.contains(option); }
};

// The arguments after the program's name read against `rules`, with at most `most_operands`
// words that are no option ("-" alone is such a word). An option given twice keeps its last
// value. Reading stops at the first fault, at --help or at --version.
CommandLine read_command_line(int argc, const char* const* argv, std::span<const OptionRule> rules,
                              size_t most_operands);

// `text` as a whole number from `least` to `most`: decimal digits only.
std::optional<uint64_t> whole_number(const std::string& text, uint64_t least, uint64_t most);

// What a count takes, for messages: "a whole number from 1 to 8", "a whole number, 0 or more".
std::string whole_number_rule(uint64_t least, uint64_t most);

// Prints the fault, then the usage, on standard error; returns 2, the status to exit with.
int command_line_fault(const std::string& fault, const char* usage);

// Prints "<program> (Turbo panel) <version>", the project's one version, on standard output;
// returns 0, the status to exit with.
int print_version(const char* program);

}  // namespace panel_apps
