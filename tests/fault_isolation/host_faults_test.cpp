// A gauge whose call faults is stopped at its first fault, reported once with the call that
// faulted, never called again and drawn as failed; the steady gauge beside it runs on.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "panel_host/panel_host.h"
#include "panel_variables/variable_store.h"

namespace {

using panel_host::InstanceId;

constexpr uint32_t kSteadyToken = 0x41;
constexpr uint32_t kSteadyKeyEvent = 0x11001;
volatile uintptr_t bad_address = 8;
const std::string kModule = std::string(PANEL_MODULE_DIR) + "/faulting_gauges.so";

enum class Trigger { frames, click };

struct FaultCase {
    const char* gauge;
    Trigger trigger;
    std::string call;
    std::string cause;
};

void PrintTo(const FaultCase& fault, std::ostream* out) { *out << fault.gauge; }

class FaultyGauge : public testing::TestWithParam<FaultCase> {
protected:
    FaultyGauge() : host_(store_, {.call_budget_ms = 300}) {
        host_.on_gauge_fault([this](const panel_host::GaugeFault& fault) { faults_.push_back(fault); });
        host_.on_key_event([this](const panel_abi::KeyEvent& event) { keys_.push_back(event.id); });
    }

    void trigger(InstanceId instance) {
        if (GetParam().trigger == Trigger::click) {
            host_.mouse_press(instance, 10, 10, panel_host::MouseButton::left);
            host_.mouse_release();
        }
        host_.run_frame();
    }

    panel_variables::VariableStore store_;
    panel_host::PanelHost host_;
    std::vector<panel_host::GaugeFault> faults_;
    std::vector<uint32_t> keys_;
};

TEST_P(FaultyGauge, IsStoppedReportedOnceAndTheRestRunsOn) {
    std::string error;
    panel_host::LoadedModule* module = host_.load_module(kModule, &error);
    ASSERT_NE(module, nullptr) << error;
    const InstanceId steady = host_.place(module, "steady", &error);
    const InstanceId faulty = host_.place(module, GetParam().gauge, &error);
    ASSERT_NE(faulty, panel_host::kNoInstance) << error;
    store_.set_number(kSteadyToken, 10.0);
    host_.run_frame();
    EXPECT_TRUE(faults_.empty() || GetParam().trigger == Trigger::frames);

    trigger(faulty);
    ASSERT_EQ(faults_.size(), 1u);
    EXPECT_EQ(faults_[0].module, kModule);
    EXPECT_EQ(faults_[0].gauge, GetParam().gauge);
    EXPECT_EQ(faults_[0].instance, faulty);
    EXPECT_EQ(faults_[0].call, GetParam().call);
    EXPECT_EQ(faults_[0].cause, GetParam().cause);
    EXPECT_TRUE(host_.faulted(faulty));
    EXPECT_FALSE(host_.faulted(steady));

    // Called again in every way: no second report, and every element stays failed.
    for (int i = 0; i < 3; ++i) {
        host_.mouse_press(faulty, 10, 10, panel_host::MouseButton::left);
        host_.mouse_release();
        host_.run_frame();
    }
    EXPECT_EQ(faults_.size(), 1u);
    ASSERT_FALSE(host_.elements(faulty).empty());
    for (const panel_host::ElementState& state : host_.elements(faulty)) {
        EXPECT_TRUE(state.failed);
        EXPECT_FALSE(state.drawn);
    }
    EXPECT_FALSE(host_.hover(faulty, 10, 10).over_area);

    // The steady gauge follows its token and takes its click.
    store_.set_number(kSteadyToken, 42.0);
    host_.run_frame();
    EXPECT_DOUBLE_EQ(host_.elements(steady)[0].value, 42.0);
    EXPECT_FALSE(host_.elements(steady)[0].failed);
    host_.mouse_press(steady, 10, 10, panel_host::MouseButton::left);
    host_.mouse_release();
    EXPECT_EQ(keys_, std::vector<uint32_t>{kSteadyKeyEvent});

    // Removing the faulted gauge calls nothing in it and reports nothing.
    host_.remove(faulty);
    EXPECT_EQ(faults_.size(), 1u);
    EXPECT_FALSE(host_.has_instance(faulty));
}

std::string name_of(const testing::TestParamInfo<FaultCase>& info) { return info.param.gauge; }

INSTANTIATE_TEST_SUITE_P(
    Calls, FaultyGauge,
    testing::Values(FaultCase{"bad_memory", Trigger::frames, "needle callback", "bad memory access"},
                    FaultCase{"divide", Trigger::frames, "gauge callback 6", "arithmetic trap"},
                    FaultCase{"deep", Trigger::frames, "phase 3 hook", "stack overflow"},
                    FaultCase{"trap", Trigger::frames, "icon callback", "illegal instruction"},
                    FaultCase{"spin", Trigger::click, "mouse handler", "no return within its time budget"},
                    FaultCase{"bad_write", Trigger::click, "mouse handler", "bad memory access"}),
    name_of);

// Several faulty gauges fault in the same frame; each is reported once and the panel goes on.
TEST(FaultyGauges, EachIsReportedOnceInTheSameFrame) {
    panel_variables::VariableStore store;
    panel_host::PanelHost host(store);
    std::vector<std::string> faulted;
    host.on_gauge_fault([&](const panel_host::GaugeFault& fault) { faulted.push_back(fault.gauge); });
    std::string error;
    panel_host::LoadedModule* module = host.load_module(kModule, &error);
    ASSERT_NE(module, nullptr) << error;
    for (const char* gauge : {"bad_memory", "steady", "divide", "deep"})
        ASSERT_NE(host.place(module, gauge, &error), panel_host::kNoInstance) << error;
    for (int i = 0; i < 5; ++i) host.run_frame();
    EXPECT_EQ(faulted, (std::vector<std::string>{"bad_memory", "divide", "deep"}));
}

// Whether a module file is mapped in the process now.
bool mapped(const std::string& path) {
    void* handle = dlopen(path.c_str(), RTLD_LAZY | RTLD_NOLOAD);
    if (handle == nullptr) return false;
    dlclose(handle);
    return true;
}

// A module one of whose gauges faulted may still run code of its own (a start-up a gauge began
// on a thread), so the host never unloads it; a module whose gauges all ran clean goes with
// the host.
TEST(FaultyGauges, KeepTheirModuleMappedAfterTheHostIsGone) {
    const std::string clean = std::string(PANEL_MODULE_DIR) + "/fixture_newest.so";
    {
        panel_variables::VariableStore store;
        panel_host::PanelHost host(store);
        std::string error;
        panel_host::LoadedModule* faulting = host.load_module(kModule, &error);
        ASSERT_NE(faulting, nullptr) << error;
        const InstanceId bad = host.place(faulting, "bad_memory", &error);
        ASSERT_NE(bad, panel_host::kNoInstance) << error;
        panel_host::LoadedModule* steady = host.load_module(clean, &error);
        ASSERT_NE(steady, nullptr) << error;
        ASSERT_NE(host.place(steady, "plain", &error), panel_host::kNoInstance) << error;
        host.run_frame();
        ASSERT_TRUE(host.faulted(bad));
    }
    EXPECT_TRUE(mapped(kModule));
    EXPECT_FALSE(mapped(clean));
}

// A fault in the host's own code, outside any gauge call, still ends the process as before.
TEST(HostFault, OutsideAGaugeCallIsNotSwallowed) {
    EXPECT_EXIT(
        {
            panel_variables::VariableStore store;
            panel_host::PanelHost host(store);
            std::string error;
            panel_host::LoadedModule* module = host.load_module(kModule, &error);
            host.place(module, "bad_memory", &error);
            host.run_frame();  // the handlers are in place now
            *reinterpret_cast<volatile int*>(bad_address) = 1;
        },
        testing::KilledBySignal(SIGSEGV), "");
}

}  // namespace
