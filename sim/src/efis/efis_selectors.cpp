/*
 * Maps key events and outside values onto the three EFIS selectors through two constant tables
 * whose rows hold pointers to EfisSelectors members, so one loop serves every selector.
 * apply_efis_selector_event finds the event's row and either sets the selector to the event's
 * value or steps it. set_selector_token rounds an outside value, and publish_selectors writes each
 * selector to its token. Every value written to a selector passes through whole_degree_on_circle,
 * which keeps it in [0, 359].
 */
#include "efis/efis_selectors.h"

#include <cmath>

#include "panel_abi/vocabulary/key_events.h"
#include "panel_abi/vocabulary/tokens.h"

namespace panel_sim {

namespace token = panel_abi::token;
namespace event = panel_abi::event;

namespace {

// The bezel's up and down triangle buttons: this aircraft takes them as a coarse heading
// knob, stepping the selected heading by this many degrees.
constexpr int kCoarseHeadingStepDeg = 10;

// kSet takes the event's own value; kStep adds the row's step to the selector's current value.
enum class Change { kSet, kStep };

struct SelectorEvent {
    uint32_t event;
    // A pointer to a member, so a table row can name which of the three selectors it changes.
    int EfisSelectors::*selector;
    Change change;
    int step;  // degrees, for kStep
};

// The loop uses the first row whose event matches. A triangle button moves the heading by 10
// degrees, where the heading up and down events move it by 1.
constexpr SelectorEvent kSelectorEvents[] = {
    {.event = event::kSetVor1Course, .selector = &EfisSelectors::vor1_course, .change = Change::kSet, .step = 0},
    {.event = event::kSetVor2Course, .selector = &EfisSelectors::vor2_course, .change = Change::kSet, .step = 0},
    {.event = event::kVor1CourseDown, .selector = &EfisSelectors::vor1_course, .change = Change::kStep, .step = -1},
    {.event = event::kVor1CourseUp, .selector = &EfisSelectors::vor1_course, .change = Change::kStep, .step = 1},
    {.event = event::kVor2CourseDown, .selector = &EfisSelectors::vor2_course, .change = Change::kStep, .step = -1},
    {.event = event::kVor2CourseUp, .selector = &EfisSelectors::vor2_course, .change = Change::kStep, .step = 1},
    {.event = event::kSetSelectedHeading, .selector = &EfisSelectors::selected_heading, .change = Change::kSet, .step = 0},
    {.event = event::kSelectedHeadingDown, .selector = &EfisSelectors::selected_heading, .change = Change::kStep, .step = -1},
    {.event = event::kSelectedHeadingUp, .selector = &EfisSelectors::selected_heading, .change = Change::kStep, .step = 1},
    {.event = event::kBezelTriangleDown, .selector = &EfisSelectors::selected_heading, .change = Change::kStep,
     .step = -kCoarseHeadingStepDeg},
    {.event = event::kBezelTriangleUp, .selector = &EfisSelectors::selected_heading, .change = Change::kStep,
     .step = kCoarseHeadingStepDeg},
};

struct SelectorToken {
    uint32_t token;
    int EfisSelectors::*selector;
};

// This table also sets the order in which publish_selectors writes the tokens.
constexpr SelectorToken kSelectorTokens[] = {
    {.token = token::kVor1Course, .selector = &EfisSelectors::vor1_course},
    {.token = token::kVor2Course, .selector = &EfisSelectors::vor2_course},
    {.token = token::kSelectedHeading, .selector = &EfisSelectors::selected_heading},
};

}  // namespace

int whole_degree_on_circle(long long degrees) {
    // In C++ the remainder of a negative number is negative, hence the correction below. Examples:
    // -10 gives -10 and then 350; 725 gives 5.
    const long long wrapped = degrees % 360;
    return static_cast<int>(wrapped < 0 ? wrapped + 360 : wrapped);
}

bool apply_efis_selector_event(EfisSelectors& selectors, const panel_abi::KeyEvent& event) {
    for (const SelectorEvent& selector : kSelectorEvents) {
        if (selector.event != event.id) continue;
        int& value = selectors.*selector.selector;
        // The sum is formed in long long, so adding a step to a very large int value cannot
        // overflow. Example: heading 355 stepped up by 10 gives 365, which wraps to 5.
        const long long next = selector.change == Change::kSet ? static_cast<long long>(event.value)
                                                               : static_cast<long long>(value) + selector.step;
        value = whole_degree_on_circle(next);
        return true;
    }
    return false;
}

bool set_selector_token(EfisSelectors& selectors, uint32_t token, double degrees) {
    for (const SelectorToken& selector : kSelectorTokens) {
        if (selector.token != token) continue;
        // fmod first brings the value into the range -360 to 360, so the cast to long long always
        // fits. Examples: 359.6 rounds to 360 and wraps to 0; -10.6 rounds to -11 and wraps to
        // 349. A non-finite value leaves the selector unchanged, but the token is still reported
        // as a selector's.
        if (std::isfinite(degrees))
            selectors.*selector.selector = whole_degree_on_circle(static_cast<long long>(std::round(std::fmod(degrees, 360.0))));
        return true;
    }
    return false;
}

void publish_selectors(panel_variables::VariableStore& store, const EfisSelectors& selectors) {
    // Each selector is published as a whole number of degrees.
    for (const SelectorToken& selector : kSelectorTokens) store.set_number(selector.token, selectors.*selector.selector);
}

}  // namespace panel_sim
