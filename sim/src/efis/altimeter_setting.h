// The altimeter's barometric setting, in inches of mercury, as the instruments read it
// (token BarometricSetting): the standard 29.92 at start. A value from outside is held to the
// altimeter's setting window, 28.00 to 31.00; not-a-number counts as the window's low end.
#pragma once

#include <cstdint>

#include "panel_variables/variable_store.h"

namespace panel_sim {

constexpr double kStandardBarometricSettingInHg = 29.92;
constexpr double kLowestBarometricSettingInHg = 28.0;
constexpr double kHighestBarometricSettingInHg = 31.0;

class AltimeterSetting {
public:
    void reset() { setting_inhg_ = kStandardBarometricSettingInHg; }
    // False for a token that is not the setting.
    bool set_token(uint32_t token, double value);
    void publish(panel_variables::VariableStore& store) const;
    double inhg() const { return setting_inhg_; }

private:
    double setting_inhg_ = kStandardBarometricSettingInHg;
};

}  // namespace panel_sim
