#include "needle_values.h"

#include <gtest/gtest.h>

namespace twin_needle_test {

namespace {

// The turbine inlet temperature dial reads hundreds of degrees F.
constexpr double kTurbineInletUnitsPerHundredF = 100 * units::kTurbineInletUnitsPerDegreeF;
static_assert(kTurbineInletUnitsPerHundredF == 128);

// The RPM dial reads hundreds of RPM; RPM is the speed factor × the speed scale / 4.
constexpr double kSpeedScale = 10000;
constexpr double kEngineSpeedUnitsPerHundredRpm =
    100 * 4 * units::kEngineSpeedUnitsPerFactor / kSpeedScale;

// Any fuel weight per gallon: the fuel flow dial reads gallons per hour.
constexpr double kFuelWeightPerGallon = 6;

}  // namespace

std::vector<TokenValue> tokens_showing(const std::string& member, Dial dial, double value) {
    const bool left = dial == Dial::left;
    if (member == "halttff")
        return left ? std::vector<TokenValue>{{token::kTurbineInletTemperature,
                                               value * kTurbineInletUnitsPerHundredF}}
                    : std::vector<TokenValue>{
                          {token::kFuelFlow, value * kFuelWeightPerGallon},
                          {token::kFuelWeightPerGallon, kFuelWeightPerGallon}};
    if (member == "halfuel")
        // One tank of 100 on the side, nothing in the centre: the quantity is the percentage.
        return left ? std::vector<TokenValue>{{token::kLeftMainTankCapacity, 100},
                                              {token::kLeftFuelQuantity, value}}
                    : std::vector<TokenValue>{{token::kRightMainTankCapacity, 100},
                                              {token::kRightFuelQuantity, value}};
    if (member == "halchvc")
        return {{left ? token::kCylinderHeadTemperature : token::kSuction, value}};
    if (member == "halmprp")
        return left ? std::vector<TokenValue>{{token::kManifoldPressure,
                                               value * units::kManifoldUnitsPerInHg}}
                    : std::vector<TokenValue>{
                          {token::kEngineSpeed, value * kEngineSpeedUnitsPerHundredRpm},
                          {token::kEngineSpeedScale, kSpeedScale}};
    if (member == "halotop")
        return left ? std::vector<TokenValue>{{token::kOilTemperature,
                                               value + units::kOilTemperatureOffsetF}}
                    : std::vector<TokenValue>{
                          {token::kOilPressure, value * units::kOilPressureUnitsPerPsi}};
    ADD_FAILURE() << "no member " << member;
    return {};
}

const twin_needle::DialGeometry& dial_geometry(const std::string& member, Dial dial) {
    namespace dials = twin_needle::dials;
    const twin_needle::TwinDials* pair = &dials::halttff;
    if (member == "halfuel") pair = &dials::halfuel;
    if (member == "halchvc") pair = &dials::halchvc;
    if (member == "halmprp") pair = &dials::halmprp;
    if (member == "halotop") pair = &dials::halotop;
    return dial == Dial::left ? pair->left : pair->right;
}

}  // namespace twin_needle_test
