// Modules whose records are broken are refused at load with one line that names the module
// file and what is wrong; none of their code runs, but for an init routine, which is refused
// when it faults.
#include <gtest/gtest.h>

#include <string>

#include "panel_host/panel_host.h"
#include "panel_variables/variable_store.h"

namespace {

std::string module_path(const std::string& name) { return std::string(PANEL_MODULE_DIR) + "/" + name + ".so"; }

struct BrokenCase {
    const char* module;
    std::string fault;  // what the line says after "module <path> refused: "
};

void PrintTo(const BrokenCase& broken, std::ostream* out) { *out << broken.module; }

class RefusedModule : public testing::TestWithParam<BrokenCase> {};

TEST_P(RefusedModule, WithOneLineNamingItAndTheFault) {
    panel_variables::VariableStore store;
    panel_host::PanelHost host(store);
    const std::string path = module_path(GetParam().module);
    std::string error;
    EXPECT_EQ(host.load_module(path, &error), nullptr);
    const std::string start = "module " + path + " refused: ";
    ASSERT_EQ(error.rfind(start, 0), 0u) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    const std::string fault = error.substr(start.size());
    if (GetParam().fault.back() == '*')
        EXPECT_EQ(fault.rfind(GetParam().fault.substr(0, GetParam().fault.size() - 1), 0), 0u) << error;
    else
        EXPECT_EQ(fault, GetParam().fault);
}

std::string name_of(const testing::TestParamInfo<BrokenCase>& info) { return info.param.module; }

// A trailing "*" stands for an address, which differs from run to run.
INSTANTIATE_TEST_SUITE_P(
    Load, RefusedModule,
    testing::Values(
        BrokenCase{"broken_linkage_outside", "Linkage lies outside the module"},
        BrokenCase{"broken_header_outside", "gauge table entry 1: header at 0x1000 lies outside the module"},
        BrokenCase{"broken_table_unterminated", "gauge table not terminated within 64 entries"},
        BrokenCase{"broken_unknown_generation", "gauge table entry 0: unknown header generation 0x300"},
        BrokenCase{"broken_unterminated_name", "gauge table entry 0: gauge name not terminated within 256 bytes"},
        BrokenCase{"broken_name_outside", "gauge table entry 0: gauge name at 0x1000 lies outside the module"},
        BrokenCase{"broken_element_list_outside",
                   "gauge table entry 0: gauge \"sound\": element list at 0x1000 lies outside the module"},
        BrokenCase{"broken_element_outside",
                   "gauge table entry 0: gauge \"sound\": element at 0x1000 lies outside the module"},
        BrokenCase{"broken_child_list_in_other_library", "gauge table entry 0: gauge \"sound\": child list at *"},
        BrokenCase{"broken_init_faults", "init routine faulted (bad memory access)"}),
    name_of);

// The same source with nothing spoilt loads, places its gauge and runs: the checks refuse
// only what is broken.
TEST(SoundModule, LoadsAndRuns) {
    panel_variables::VariableStore store;
    panel_host::PanelHost host(store);
    std::string error;
    panel_host::LoadedModule* module = host.load_module(module_path("broken_none"), &error);
    ASSERT_NE(module, nullptr) << error;
    const panel_host::InstanceId instance = host.place(module, "sound", &error);
    ASSERT_NE(instance, panel_host::kNoInstance) << error;
    store.set_number(0x41, 30.0);
    host.run_frame();
    ASSERT_EQ(host.elements(instance).size(), 2u);
    EXPECT_DOUBLE_EQ(host.elements(instance)[1].value, 30.0);
}

}  // namespace
