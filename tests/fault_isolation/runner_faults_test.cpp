// panel_runner with faulty gauges: each fault is a gauge_fault line, the script goes on to its
// end with status 0, and the steady gauge keeps working; a broken module is a one-line script
// fault that leaves the lines printed before it on standard output.
#include <gtest/gtest.h>

#include <string>

#include "runner_process.h"

namespace {

using runner_test::RunnerResult;
using runner_test::ScratchFolder;

// Four instances of faulting_gauges, one steady and three that fault, check that each fault
// becomes one gauge_fault line on standard output and that every later command still runs.
TEST(RunnerWithFaultyGauges, ReportsEachFaultAndRunsTheScriptToTheEnd) {
    const ScratchFolder scratch;
    // "set 0x41 12.5" is what drives the steady needle: its element later shows value 12.5 and
    // angle 12.5.
    const RunnerResult result = runner_test::run_script(scratch,
                                                        "place steady faulting_gauges steady\n"
                                                        "place bad faulting_gauges bad_memory\n"
                                                        "place sum faulting_gauges divide\n"
                                                        "place oops faulting_gauges bad_write\n"
                                                        "set 0x41 12.5\n"
                                                        "frames 3\n"
                                                        "click oops 10 10\n"
                                                        "click oops 10 10\n"
                                                        "frames 2\n"
                                                        "echo still flying\n"
                                                        "show bad\n"
                                                        "show steady\n"
                                                        "click steady 10 10\n",
                                                        {"--bare"});
    // Faults are reported on standard output, so standard error must stay empty; it is streamed
    // into the message only to explain a failing status.
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "");
    // Frames trace the script: "frames 3" runs frames 1 to 3, and both bad callbacks fault in
    // frame 1; the clicks come at frame 3, and only the first click on oops adds a line; "frames
    // 2" then reaches frame 5, the frame of the steady click's key_event. The failed instance
    // shows value 0, angle 0 and failed true.
    EXPECT_EQ(result.out,
              R"({"type":"gauge_fault","frame":1,"module":"faulting_gauges","gauge":"bad_memory","instance":"bad","call":"needle callback","cause":"bad memory access"})"
              "\n"
              R"({"type":"gauge_fault","frame":1,"module":"faulting_gauges","gauge":"divide","instance":"sum","call":"gauge callback 6","cause":"arithmetic trap"})"
              "\n"
              R"({"type":"gauge_fault","frame":3,"module":"faulting_gauges","gauge":"bad_write","instance":"oops","call":"mouse handler","cause":"bad memory access"})"
              "\n"
              R"({"type":"echo","text":"still flying"})"
              "\n"
              R"({"type":"element","instance":"bad","index":0,"depth":0,"kind":"needle","value":0,"angle":0,"hidden":false,"failed":true})"
              "\n"
              R"({"type":"element","instance":"steady","index":0,"depth":0,"kind":"needle","value":12.5,"angle":12.5,"hidden":false,"failed":false})"
              "\n"
              R"({"type":"key_event","frame":5,"id":"0x11001","value":0})"
              "\n");
}

TEST(RunnerWithBrokenModule, StopsWithOneLineAndKeepsWhatItPrinted) {
    const ScratchFolder scratch;
    std::string script_path;
    // script_path receives the script file's path, so the expected message can name it in the
    // "path:line:" form.
    const RunnerResult result = runner_test::run_script(
        scratch, "echo before\nplace g broken_unknown_generation sound\necho after\n", {"--bare"}, &script_path);
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.out, R"({"type":"echo","text":"before"})" "\n");
    EXPECT_EQ(result.err, script_path + ":2: module " + runner_test::module_dir() +
                              "/broken_unknown_generation.so refused: gauge table entry 0: unknown header "
                              "generation 0x300\n");
}

}  // namespace
