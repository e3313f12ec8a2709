/*
 * Runs each module's golden case: draws it, checks the drawing against its named golden, and fails
 * with what that golden should show.
 */
#include "golden_case.h"

#include "golden_files.h"

namespace golden {
namespace {

TEST_P(GoldenPicture, MatchesTheReviewedPicture) {
    const GoldenCase& c = GetParam();
    const Picture drawn = c.draw();
    ASSERT_TRUE(drawn);
    const GoldenResult result = check_golden(c.golden, drawn.get());
    // Written or kept outcomes skip with the message instead of passing.
    if (result.outcome == Outcome::written || result.outcome == Outcome::kept)
        GTEST_SKIP() << result.message;
    EXPECT_EQ(result.outcome, Outcome::matched) << "expected: " << c.shows << "\n" << result.message;
}

}  // namespace
}  // namespace golden
