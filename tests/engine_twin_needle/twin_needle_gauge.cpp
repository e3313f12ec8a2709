/*
 * Wraps a gauge bench around one twin-needle member: the constructor loads the member's module,
 * optionally attaches a service spy to it, then places the gauge. Needles and lamps are told apart
 * by element kind and by which side of column 320 their position lies. Lookups that find nothing
 * record a test failure and return a fallback instead of stopping the test.
 */
#include "twin_needle_gauge.h"

#include <gtest/gtest.h>

#include "module_path.h"

namespace twin_needle_test {

namespace {

// The dials split the face at its middle column.
constexpr int kGaugeMiddleX = 320;

}  // namespace

const char* dial_name(Dial dial) { return dial == Dial::left ? "left" : "right"; }

std::ostream& operator<<(std::ostream& out, LampCase lamp) {
    switch (lamp) {
    case LampCase::unlit: return out << "unlit";
    case LampCase::red: return out << "red";
    case LampCase::green: return out << "green";
    }
    return out << "case " << static_cast<int>(lamp);
}

// A failed load or spy attach returns before placing, so placed() stays false and error() reports
// why.
TwinNeedleGauge::TwinNeedleGauge(const std::string& member, Spy spy)
    : GaugeBench({.trap_floating_point = true}), member_(member) {
    if (load(member) == nullptr) return;
    if (spy == Spy::attached) {
        spy_ = std::make_unique<ServiceSpy>(module_path(member));
        if (!spy_->attached()) {
            problem_ = "the service spy found no ImportTable in " + member;
            return;
        }
    }
    place_again();
}

// Resetting here runs before GaugeBench's destructor, which gives the order the header requires.
TwinNeedleGauge::~TwinNeedleGauge() { spy_.reset(); }

void TwinNeedleGauge::set(const std::vector<TokenValue>& values) {
    for (const TokenValue& value : values) set(value.token, value.value);
}

void TwinNeedleGauge::place_again() { place({member_.c_str(), member_.c_str()}); }

// Returns the first match; an element at exactly x = 320 counts as the right half.
const ElementState* TwinNeedleGauge::find(int kind, bool left_half) const {
    for (const ElementState& state : elements())
        if (state.kind == kind && (state.element->position.x < kGaugeMiddleX) == left_half)
            return &state;
    return nullptr;
}

const ElementState& TwinNeedleGauge::needle(Dial dial) const {
    if (const ElementState* state = find(panel_abi::kNeedle, dial == Dial::left)) return *state;
    ADD_FAILURE() << member_ << " has no " << dial_name(dial) << " needle";
    // A static empty state keeps the returned reference valid after a failure.
    static const ElementState none;
    return none;
}

LampCase TwinNeedleGauge::left_lamp() const {
    const ElementState* state = find(panel_abi::kIcon, true);
    if (state == nullptr) ADD_FAILURE() << member_ << " has no left lamp";
    // A missing lamp yields case -1, which operator<< prints as "case -1".
    return static_cast<LampCase>(state != nullptr ? state->icon_case : -1);
}

LampCase TwinNeedleGauge::right_lamp() const {
    const ElementState* state = find(panel_abi::kIcon, false);
    if (state == nullptr) ADD_FAILURE() << member_ << " has no right lamp";
    return static_cast<LampCase>(state != nullptr ? state->icon_case : -1);
}

}  // namespace twin_needle_test
