// Our generic protocol as shipped for FlightGear, and the lines it makes as the panel reads
// them.
#include <fstream>
#include <regex>
#include <sstream>

#include "flightgear_bench.h"
#include "panel_flightgear/stream_fields.h"

namespace flightgear_test {
namespace {

using panel_flightgear::FieldKind;
using panel_flightgear::kFieldCount;
using panel_flightgear::kStreamFields;

// The type and node texts of one chunk of the protocol XML.
struct Chunk {
    std::string type;
    std::string node;
};

// Reads the whole file and matches chunks with lazy `[\s\S]*?`, so each match stays within one
// chunk and expects its type before its node. A missing file gives no text and no chunks, which
// the count assertion then catches.
std::vector<Chunk> shipped_chunks() {
    std::ifstream file(FLIGHTGEAR_PROTOCOL);
    std::stringstream text;
    text << file.rdbuf();
    const std::string xml = text.str();
    const std::regex chunk(R"(<chunk>[\s\S]*?<type>([^<]*)</type>[\s\S]*?<node>([^<]*)</node>[\s\S]*?</chunk>)");
    std::vector<Chunk> chunks;
    for (auto it = std::sregex_iterator(xml.begin(), xml.end(), chunk); it != std::sregex_iterator(); ++it)
        chunks.push_back({(*it)[1], (*it)[2]});
    return chunks;
}

// Chunk i must carry the property of kStreamFields[i], with type "string" for a text field and
// "float" for any other.
TEST(Protocol, TheShippedDefinitionSendsEveryFieldThePanelReadsInItsOrder) {
    const std::vector<Chunk> chunks = shipped_chunks();
    ASSERT_EQ(chunks.size(), kFieldCount);
    for (size_t field = 0; field < kFieldCount; ++field) {
        EXPECT_EQ(chunks[field].node, kStreamFields[field].property) << kStreamFields[field].name;
        EXPECT_EQ(chunks[field].type, kStreamFields[field].kind == FieldKind::text ? "string" : "float")
            << kStreamFields[field].name;
    }
}

// More than 100 lines are required so that the loop checks a real flight and not an empty file.
TEST(Protocol, EveryRecordedLineIsALineOfOurs) {
    const std::vector<RecordedLine> flight = recorded_flight();
    ASSERT_GT(flight.size(), 100u);
    for (const RecordedLine& recorded : flight) {
        std::string problem;
        EXPECT_TRUE(panel_flightgear::read_stream_line(recorded.line, &problem)) << problem << ": " << recorded.line;
    }
}

struct BadLine {
    const char* what;
    std::string line;
};

std::ostream& operator<<(std::ostream& out, const BadLine& bad) { return out << bad.what; }

class ProtocolBadLine : public ::testing::TestWithParam<BadLine> {};

// Every rejection must also give a problem text.
TEST_P(ProtocolBadLine, IsNoLineOfOurs) {
    std::string problem;
    EXPECT_FALSE(panel_flightgear::read_stream_line(GetParam().line, &problem));
    EXPECT_FALSE(problem.empty());
}

std::string good_line() { return recorded_flight().front().line; }
// Cuts at the last comma, dropping the last field, and puts the newline back.
std::string without_last_field() {
    std::string line = good_line();
    return line.substr(0, line.rfind(',')) + "\n";
}
// Skips `index` commas to reach the field, which ends at the next comma or the newline;
// with_field(4, "") empties the fifth field, leaving two commas side by side.
std::string with_field(size_t index, const std::string& value) {
    std::string line = good_line();
    size_t start = 0;
    for (size_t field = 0; field < index; ++field) start = line.find(',', start) + 1;
    const size_t end = line.find_first_of(",\n", start);
    return line.replace(start, end - start, value);
}

// "a field more" inserts ",1.0" just before the trailing newline of the first recorded line.
INSTANTIATE_TEST_SUITE_P(
    Lines, ProtocolBadLine,
    ::testing::Values(BadLine{"a field short", without_last_field()},
                      BadLine{"a field more", good_line().insert(good_line().size() - 1, ",1.0")},
                      BadLine{"a word for a number", with_field(0, "level")},
                      BadLine{"an empty number", with_field(4, "")},
                      BadLine{"not a finite number", with_field(4, "inf")},
                      BadLine{"a number and more", with_field(4, "5000ft")},
                      BadLine{"a control character", with_field(0, "1\t2")}, BadLine{"nothing", "\n"}),
    [](const auto& info) { return std::to_string(info.index); });

}  // namespace
}  // namespace flightgear_test
