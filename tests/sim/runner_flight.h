// The simulated aircraft flown through panel_runner, as a user drives it: a scenario on the
// runner's standard input, the JSON lines it prints read back as numbers.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "runner_process.h"

namespace sim_runner_test {

// The lines panel_runner printed for `script`, run with the simulated aircraft.
inline std::vector<std::string> run_with_aircraft(const std::string& script) {
    const runner_test::RunnerResult result = runner_test::run_runner({"-"}, script);
    EXPECT_EQ(result.status, 0) << result.err;
    return runner_test::lines_of(result.out);
}

// The number after "field": in a JSON line; NaN when the line has no such field.
inline double field(const std::string& line, const std::string& name) {
    const std::string key = "\"" + name + "\":";
    const size_t at = line.find(key);
    if (at == std::string::npos) return std::nan("");
    return std::strtod(line.c_str() + at + key.size(), nullptr);
}

// The text after "field": in a JSON line (a text without escapes); empty when the line has no
// such field.
inline std::string text_field(const std::string& line, const std::string& name) {
    const std::string key = "\"" + name + "\":\"";
    const size_t at = line.find(key);
    if (at == std::string::npos) return {};
    const size_t start = at + key.size();
    return line.substr(start, line.find('"', start) - start);
}

// The lines of one type ("token", "element", ...).
inline std::vector<std::string> lines_of_type(const std::vector<std::string>& lines, const std::string& type) {
    std::vector<std::string> found;
    for (const std::string& line : lines)
        if (line.find("\"type\":\"" + type + "\"") != std::string::npos) found.push_back(line);
    return found;
}

}  // namespace sim_runner_test
