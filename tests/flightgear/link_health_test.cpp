// The link's health: the panel goes dark while FlightGear sends nothing and comes back by
// itself; what is not a line of ours, or not from FlightGear, is counted and dropped.
#include "flightgear_bench.h"

namespace flightgear_test {
namespace {

// These texts must match exactly the reports the session passes to on_aircraft_report.
constexpr const char* kSending = "FlightGear is sending: the panel flies its aircraft";
constexpr const char* kSilent = "no data from FlightGear for 1 s: the displays and radios are off until it sends again";

class LinkHealth : public FlightGearPanel {
protected:
    // Every test gets a navcom to watch and line_, the first recorded line, as a known-good
    // datagram.
    LinkHealth() : navcom_(place("navstack", "navcom1")), line_(recorded_flight().front().line) {}

    const panel_flightgear::LinkCounts& counts() const { return session_.flightgear()->counts(); }
    bool lost() const { return session_.flightgear()->lost(); }

    InstanceId navcom_;
    std::string line_;
};

// The link starts lost, yet no report comes until the first line arrives, and that one report is
// kSending.
TEST_F(LinkHealth, TheRadiosAreDarkUntilTheFirstLineComes) {
    frame();
    EXPECT_TRUE(lost());
    EXPECT_EQ(drawn_texts(navcom_), 0);
    EXPECT_TRUE(reports_.empty());

    send(line_);
    frame();
    EXPECT_FALSE(lost());
    EXPECT_GT(drawn_texts(navcom_), 0);
    EXPECT_EQ(reports_, std::vector<std::string>{kSending});
}

TEST_F(LinkHealth, ASecondWithoutALineDarkensThePanelAndTheNextLineBringsItBack) {
    send(line_);
    frame();
    const int lit = drawn_texts(navcom_);
    ASSERT_GT(lit, 0);

    // Trace of the threshold: 999 ms after the line the link is still alive, and 1 ms more, 1000
    // ms in all, makes it lost; 5000 ms more add no second kSilent.
    frame(999);
    EXPECT_FALSE(lost()) << "a second has not passed";
    EXPECT_EQ(drawn_texts(navcom_), lit);

    frame(1);
    EXPECT_TRUE(lost());
    EXPECT_EQ(drawn_texts(navcom_), 0);
    frame(5000);
    EXPECT_EQ(reports_, (std::vector<std::string>{kSending, kSilent})) << "reported once";

    send(line_);
    frame();
    EXPECT_FALSE(lost());
    EXPECT_EQ(drawn_texts(navcom_), lit);
    EXPECT_EQ(reports_, (std::vector<std::string>{kSending, kSilent, kSending}));
}

// The avionics failure keeps the radios dark even though the link is alive.
TEST_F(LinkHealth, AFailureSetFromOutsideStaysWhenTheLinkComesBack) {
    session_.set_failure(failure::kAvionics, true);
    send(line_);
    frame();
    EXPECT_FALSE(lost());
    EXPECT_EQ(drawn_texts(navcom_), 0);
}

// `what` names the case in test output; `count` points at the LinkCounts counter that this
// datagram must raise.
struct Dropped {
    const char* what;
    std::string datagram;
    const char* from;
    uint64_t panel_flightgear::LinkCounts::*count;
};

std::ostream& operator<<(std::ostream& out, const Dropped& dropped) { return out << dropped.what; }

class LinkDrops : public LinkHealth, public ::testing::WithParamInterface<Dropped> {};

// Three drops 400 ms apart put 1200 ms since the good line, so the link is lost; received stays 1
// and the altitude does not change.
TEST_P(LinkDrops, CountsAndDropsItAndItKeepsNoLinkAlive) {
    const Dropped& dropped = GetParam();
    send(line_);
    frame();
    const double altitude = number(token::kAltitude);
    StreamSender other(dropped.from);
    for (int sent = 0; sent < 3; ++sent) {
        other.send(session_.flightgear()->port(), dropped.datagram);
        frame(400);
    }
    EXPECT_EQ(counts().*dropped.count, 3u);
    EXPECT_EQ(counts().received, 1u);
    EXPECT_EQ(number(token::kAltitude), altitude);
    EXPECT_TRUE(lost()) << "1.2 s with nothing good";
}

// Gives a valid line told apart from the recording by its altitude.
std::string with_altitude(double feet) {
    StreamSample sample = sample_of(recorded_flight().front().line);
    sample[Field::altitude_ft] = feet;
    return panel_flightgear::stream_line(sample);
}

// The oversized case adds kLongestLine blanks to a valid line, so it is too long by that whole
// length; the foreign case is a valid line from 127.0.0.2.
INSTANTIATE_TEST_SUITE_P(
    Datagrams, LinkDrops,
    ::testing::Values(
        Dropped{"a line short of a field", "1.0,2.0,3.0\n", "127.0.0.1", &panel_flightgear::LinkCounts::malformed},
        Dropped{"longer than a line can be", with_altitude(1234.0) + std::string(panel_flightgear::kLongestLine, ' '),
                "127.0.0.1", &panel_flightgear::LinkCounts::oversized},
        Dropped{"a good line from another sender", with_altitude(1234.0), "127.0.0.2",
                &panel_flightgear::LinkCounts::foreign}),
    [](const auto& info) { return std::to_string(info.index); });

// Both waiting datagrams count as received, but only the second one's altitude reaches the store.
TEST_F(LinkHealth, OnlyTheNewestOfTheLinesWaitingIsShown) {
    send(with_altitude(1000.0));
    send(with_altitude(2000.0));
    frame();
    EXPECT_EQ(number(token::kAltitude), 2000.0);
    EXPECT_EQ(counts().received, 2u);
}

}  // namespace
}  // namespace flightgear_test
