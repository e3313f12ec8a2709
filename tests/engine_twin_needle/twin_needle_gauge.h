// One twin-needle gauge placed on a bench of its own, its frames run with the floating-point
// traps on: set tokens, run frames, read the needles and lamps, hover, click, remove and
// place again. Optionally a service spy sits between the module and the host.
#pragma once

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "gauge_bench.h"
#include "service_spy.h"

namespace twin_needle_test {

using namespace gauge_test;

// Each member is a module of its own holding one gauge of the same name.
inline constexpr const char* kMembers[] = {"halttff", "halfuel", "halchvc", "halmprp",
                                           "halotop"};

enum class Dial { left, right };
const char* dial_name(Dial dial);

enum class LampCase : int { unlit = 0, red = 1, green = 2 };
std::ostream& operator<<(std::ostream& out, LampCase lamp);

struct TokenValue {
    uint32_t token;
    double value;
};

class TwinNeedleGauge : public GaugeBench {
public:
    enum class Spy { none, attached };

    explicit TwinNeedleGauge(const std::string& member, Spy spy = Spy::none);
    // The spy holds the module open: it goes before the bench unloads it.
    ~TwinNeedleGauge() override;

    bool placed() const { return gauge() != kNoInstance; }
    const std::string& error() const { return problem_.empty() ? GaugeBench::error() : problem_; }
    InstanceId instance() const { return gauge(); }

    using GaugeBench::set;
    void set(const std::vector<TokenValue>& values);

    const ElementState& needle(Dial dial) const;
    // The case each lamp shows, left then right.
    LampCase left_lamp() const;
    LampCase right_lamp() const;

    using GaugeBench::remove;
    // Teardown of the gauge (code 12, phase 6), and a fresh placement afterwards.
    void remove() { remove(instance()); }
    void place_again();

    ServiceSpy* spy() { return spy_.get(); }

private:
    const ElementState* find(int kind, bool left_half) const;

    std::string member_;
    std::unique_ptr<ServiceSpy> spy_;
    std::string problem_;
};

}  // namespace twin_needle_test
