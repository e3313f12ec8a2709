// panel_runner's faults: one line on standard error naming the script and line, exit status
// 2, and on standard output exactly the lines produced before the fault; a mistake in the
// arguments named, with the usage after it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "runner_lines.h"
#include "runner_process.h"

namespace runner_test {
namespace {

// "{modules}" stands for the built modules folder and "{scratch}" for the test's own folder.
std::string filled(std::string text, const std::string& scratch) {
    // Replaces every occurrence of each mark, searching again from the start after each
    // replacement; with scratch "/tmp/s", "place ap {scratch}/gone/autoflight.so autopilot"
    // becomes "place ap /tmp/s/gone/autoflight.so autopilot".
    for (const auto& [mark, value] : {std::pair<std::string, std::string>{"{modules}", module_dir()},
                                      std::pair<std::string, std::string>{"{scratch}", scratch}})
        for (size_t at; (at = text.find(mark)) != std::string::npos;) text.replace(at, mark.size(), value);
    return text;
}

// Checks the shape that every fault shares. The exit status is 2 and standard output is exactly
// `out_before_fault`. Standard error is a single newline-terminated line that begins with `start`
// and contains `fault` somewhere, so `fault` may be a whole message or only a fragment such as a
// path.
void expect_one_fault_line(const RunnerResult& result, const std::string& start, const std::string& fault,
                           const std::string& out_before_fault = "") {
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.out, out_before_fault);
    // Exactly one newline, together with the last-character check below, means one line and
    // nothing after it. A `fault` ending in "\n" can therefore match only at the very end.
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
    // rfind from position 0 can only match at the start, so this is a prefix test.
    EXPECT_EQ(result.err.rfind(start, 0), 0u) << result.err;
    EXPECT_NE(result.err.find(fault), std::string::npos) << result.err;
    EXPECT_EQ(result.err.back(), '\n');
}

// One script that must stop at `line`. The "{modules}" and "{scratch}" marks in options, script
// and fault are filled in before the run.
struct ScriptFaultCase {
    const char* name;
    std::vector<std::string> options;
    std::string script;
    int line;
    std::string fault;  // the whole message where it is the runner's own
    std::string out = "";  // the lines produced before the fault
};

// gtest names a failing case by its name instead of printing its fields.
void PrintTo(const ScriptFaultCase& fault, std::ostream* out) { *out << fault.name; }

class StopsAtFault : public testing::TestWithParam<ScriptFaultCase> {};

TEST_P(StopsAtFault, WithOneLineAndStatus2) {
    const ScratchFolder scratch;
    std::vector<std::string> options = GetParam().options;
    for (std::string& option : options) option = filled(option, scratch.path());
    std::string script_path;
    const RunnerResult result = run_script(scratch, filled(GetParam().script, scratch.path()), options, &script_path);
    expect_one_fault_line(result, script_path + ":" + std::to_string(GetParam().line) + ": ",
                          filled(GetParam().fault, scratch.path()), GetParam().out);
}

std::string name_of(const testing::TestParamInfo<ScriptFaultCase>& info) { return info.param.name; }

// A bare module name is looked for as "<name>.so" in the modules folder, or in the folder given by
// --modules. When the fault comes while running, the echo before it has already been printed. A
// syntax fault stops the script before anything runs, so in SyntaxFaultStopsBeforeAnyOutput even
// "echo first" prints nothing. The element fault asks for index 11 of an instance that has 11
// elements, whose indexes are 0 to 10.
INSTANTIATE_TEST_SUITE_P(
    Faults, StopsAtFault,
    testing::Values(
        ScriptFaultCase{"MissingModuleByName", {}, "echo before\nframes 2\nplace ap nosuchmodule autopilot\n", 3,
                        "module file not found: {modules}/nosuchmodule.so\n", R"({"type":"echo","text":"before"})" "\n"},
        ScriptFaultCase{"MissingModuleByPath", {}, "place ap {scratch}/gone/autoflight.so autopilot\n", 1,
                        "module file not found: {scratch}/gone/autoflight.so\n"},
        ScriptFaultCase{"ModuleMissingFromGivenFolder", {"--modules", "{scratch}"}, "place ap autoflight autopilot\n", 1,
                        "module file not found: {scratch}/autoflight.so\n"},
        ScriptFaultCase{"FileThatIsNoModule", {}, "place ap {scratch}/scenario.scn autopilot\n", 1,
                        "{scratch}/scenario.scn"},
        ScriptFaultCase{"UnknownGauge", {}, "echo before\nplace ap autoflight nosuchgauge\n", 2, "\"nosuchgauge\"",
                        R"({"type":"echo","text":"before"})" "\n"},
        ScriptFaultCase{"SyntaxFaultStopsBeforeAnyOutput", {}, "echo first\nplace ap autoflight autopilot\nframes x\n", 3,
                        "bad number \"x\"\n"},
        ScriptFaultCase{"TextForANumberToken", {"--bare"},
                        "echo before\nset " + hex(token::kVerticalSpeed) + " text abc\n", 2,
                        "token " + hex(token::kVerticalSpeed) + " does not take a text\n",
                        R"({"type":"echo","text":"before"})" "\n"},
        ScriptFaultCase{"ElementPastTheLast", {"--bare"}, "place ap autoflight autopilot\nframes 1\nshow ap 11\n", 3,
                        "instance \"ap\" has no element 11 (it has 11)\n"},
        ScriptFaultCase{"SnapshotThatCannotBeWritten", {"--bare"},
                        "place g fixture_middle second\nframes 1\nsnapshot g {scratch}/none/g.png\n", 3,
                        "cannot write {scratch}/none/g.png: "}),
    name_of);

// With no script line to name, the fault starts with the path and "cannot open: ", followed by the
// reason, here "No such file or directory".
TEST(Runner, MissingScriptIsOneLine) {
    const ScratchFolder scratch;
    const std::string script = scratch.path() + "/none.scn";
    const RunnerResult result = run_runner({script});
    expect_one_fault_line(result, script + ": cannot open: ", "No such file or directory\n");
}

// A folder exists but is no script file, so it fails at the same "cannot open" stage. The reason
// only has to contain the given text.
TEST(Runner, FolderAsScriptIsOneLine) {
    const ScratchFolder scratch;
    const RunnerResult result = run_runner({scratch.path()});
    expect_one_fault_line(result, scratch.path() + ": cannot open: ", "is a directory\n");
}

// Given "-" as the script, the runner reads standard input and names it "<stdin>" where a path
// would go.
TEST(Runner, ScriptFromStandardInputNamesItselfInFaults) {
    const RunnerResult result = run_runner({"-"}, "echo ok\njump\n");
    // A malformed line stops the script before anything runs.
    expect_one_fault_line(result, "<stdin>:2: ", "unknown command \"jump\"\n");
}

// The expected standard error is exactly two lines: `said`, then a usage line.
struct UsageCase {
    std::vector<std::string> arguments;
    std::string said;  // the mistake named on the first line; the usage follows it
};

void PrintTo(const UsageCase& usage, std::ostream* out) { *out << usage.said; }

class RejectsArguments : public testing::TestWithParam<UsageCase> {};

// A mistake in the arguments writes nothing to standard output. The second line must start with
// "usage: panel_runner " and mention SCRIPT.
TEST_P(RejectsArguments, NamingTheMistakeBeforeTheUsageLine) {
    const RunnerResult result = run_runner(GetParam().arguments);
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.out, "");
    const std::vector<std::string> lines = lines_of(result.err);
    // ASSERT rather than EXPECT, so lines[1] is never read when fewer lines came.
    ASSERT_EQ(lines.size(), 2u) << result.err;
    EXPECT_EQ(lines[0], GetParam().said);
    EXPECT_EQ(lines[1].rfind("usage: panel_runner ", 0), 0u) << lines[1];
    EXPECT_NE(lines[1].find("SCRIPT"), std::string::npos) << lines[1];
}

// With no name generator, gtest numbers these cases 0 to 4. "--bare" alone still gives no script.
// "--modules" with nothing after it lacks its folder. A second script path counts as an unexpected
// argument.
INSTANTIATE_TEST_SUITE_P(Arguments, RejectsArguments,
                         testing::Values(UsageCase{{}, "no script given"}, UsageCase{{"--bare"}, "no script given"},
                                         UsageCase{{"--modules"}, "--modules needs a folder after it"},
                                         UsageCase{{"--fast", "a.scn"}, "unknown option --fast"},
                                         UsageCase{{"a.scn", "b.scn"}, "unexpected argument b.scn"}));

}  // namespace
}  // namespace runner_test
