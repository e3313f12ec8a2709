// The back-ends find their resources in the module that holds them when the player gives no
// instance (the host's start-up word is not the module's own).
#include <gtest/gtest.h>

#include <cstdlib>
#include <dlfcn.h>

#include "radio_backends/player_audio.h"
#include "radio_backends/player_audio_inspect.h"

namespace {

TEST(OwnModule, ClickIsFoundInTheModulesOwnResources) {
    setenv("RADIO_CLICK_SINK", "fakesink", 1);
    void* module = dlopen(OWN_MODULE_FIXTURE, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(module, nullptr) << dlerror();
    auto instance = reinterpret_cast<const void* (*)()>(dlsym(module, "own_module_instance"));
    auto directory = reinterpret_cast<const void* (*)()>(dlsym(module, "own_module_directory"));
    auto click_ready = reinterpret_cast<int (*)()>(dlsym(module, "own_module_click_ready"));
    ASSERT_TRUE(instance && directory && click_ready);
    EXPECT_EQ(instance(), directory());
    EXPECT_EQ(click_ready(), 1);
    dlclose(module);
    unsetenv("RADIO_CLICK_SINK");
}

TEST(OwnModule, ProgramWithoutResourcesHasNoInstanceAndStaysSilent) {
    EXPECT_EQ(player_module_instance(), nullptr);
    click_init(nullptr);
    PlayerAudioState state;
    player_audio_state(&state);
    EXPECT_FALSE(state.click_ready);
    click_play();
    click_release();
}

}  // namespace
