// One golden comparison for every module's table of cases: each case is drawn through the
// host, compared with the reviewed picture it names, and fails with what that picture should
// show. In update mode (scripts/update-goldens) the drawing becomes the golden and the case
// is skipped with the path it was written to.
//
// A module instantiates the comparison with its table and its drawing:
//     INSTANTIATE_TEST_SUITE_P(Powerquad, GoldenPicture,
//                              ::testing::ValuesIn(golden_cases(kCases, draw_case)), case_name);
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "picture_compare.h"

namespace golden {

// A token and the value a case sets it to.
struct TokenValue {
    uint32_t token;
    double value;
};

struct GoldenCase {
    std::string name;    // the test's name
    std::string golden;  // the reviewed picture's name in expected/
    std::string shows;   // what that picture shows
    std::function<Picture()> draw;
};

inline void PrintTo(const GoldenCase& c, std::ostream* out) { *out << c.name; }

inline std::string case_name(const ::testing::TestParamInfo<GoldenCase>& info) { return info.param.name; }

class GoldenPicture : public ::testing::TestWithParam<GoldenCase> {};

// A module's table as golden cases. A case names its golden in `golden`, or by its own name.
template <typename Case, std::size_t N>
std::vector<GoldenCase> golden_cases(const Case (&table)[N], Picture (*draw)(const Case&)) {
    std::vector<GoldenCase> cases;
    for (const Case& c : table) {
        std::string golden = c.name;
        if constexpr (requires { c.golden; }) golden = c.golden;
        cases.push_back({c.name, golden, c.shows, [&c, draw] { return draw(c); }});
    }
    return cases;
}

}  // namespace golden
