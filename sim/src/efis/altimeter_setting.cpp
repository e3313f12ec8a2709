/*
 * Holds the barometric setting and clamps values from outside to the setting window.
 */
#include "efis/altimeter_setting.h"

#include "common/envelope_limits.h"
#include "panel_abi/vocabulary/tokens.h"

namespace panel_sim {

namespace token = panel_abi::token;

bool AltimeterSetting::set_token(uint32_t token, double value) {
    if (token != token::kBarometricSetting) return false;
    // within turns not-a-number into 0, which clamps to 28.0. An infinity becomes the bound on its
    // side.
    setting_inhg_ = within(value, kLowestBarometricSettingInHg, kHighestBarometricSettingInHg);
    return true;
}

void AltimeterSetting::publish(panel_variables::VariableStore& store) const {
    store.set_number(token::kBarometricSetting, setting_inhg_);
}

}  // namespace panel_sim
