// Raw-data resources made by code at build time rather than kept as files. A manifest line
// names one as "gen:<name>" in place of a file ("name:<NAME> gen:<name> raw").
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace picture_builder {

struct DataGenerator {
    const char* name;
    const char* description;
    std::vector<uint8_t> (*make)();
};

std::span<const DataGenerator> data_generators();
const DataGenerator* find_data_generator(std::string_view name);

// The generators themselves, one file each.
std::vector<uint8_t> make_key_click();

}  // namespace picture_builder
