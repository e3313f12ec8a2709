// Once every test of the program has run, hand back the fonts and patterns that cairo and
// fontconfig keep for the whole process, so that a leak checker sees only what the tests
// themselves lost. Linked into every test program that draws.
#include <gtest/gtest.h>

#include "panel_view/renderer.h"

namespace gauge_test {
namespace {

class DrawingCaches : public ::testing::Environment {
public:
    void TearDown() override { panel_view::release_drawing_caches(); }
};

[[maybe_unused]] ::testing::Environment* const kDrawingCaches =
    ::testing::AddGlobalTestEnvironment(new DrawingCaches);

}  // namespace
}  // namespace gauge_test
