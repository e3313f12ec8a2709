// The default panel as a pilot explores it with the pointer: wherever a gauge offers help,
// the host has a text for it, so no raw help number is ever shown.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "panel_host/help_texts.h"
#include "panel_host/module_locator.h"
#include "panel_host/panel_host.h"
#include "panel_variables/variable_store.h"
#include "panel_layout/panel.h"

namespace {

TEST(DefaultPanelHelp, EveryHelpIdUnderThePointerHasAText) {
    panel_variables::VariableStore store;
    panel_host::PanelHost host(store);
    const panel_host::ModuleLocator modules(PANEL_MODULE_DIR);
    panel_layout::Panel panel(host, modules);
    ASSERT_EQ(panel.load(PANEL_DEFAULT_CONFIG), std::vector<std::string>{});
    host.run_frame();

    std::set<uint32_t> help_ids;
    for (const panel_layout::PanelGauge& gauge : panel.gauges()) {
        // Every second pixel: the smallest group with help is far wider than that.
        for (int y = 0; y < gauge.design_height; y += 2)
            for (int x = 0; x < gauge.design_width; x += 2) {
                const panel_host::HoverInfo info = host.hover(gauge.instance, x, y);
                if (info.help_id == 0 || !help_ids.insert(info.help_id).second) continue;
                EXPECT_NE(panel_host::help_text(info.help_id), "")
                    << "help id 0x" << std::hex << info.help_id << " has no text";
                // The box of the help lies on the gauge and holds the pointer.
                EXPECT_LE(info.help_box.x, x);
                EXPECT_LE(info.help_box.y, y);
                EXPECT_GT(info.help_box.x + info.help_box.width, x);
                EXPECT_GT(info.help_box.y + info.help_box.height, y);
            }
    }
    // The transponder, the quadrant's three levers, the engine monitor and the dials.
    EXPECT_GE(help_ids.size(), 13u);
}

}  // namespace
