#include "data_generators.h"

namespace picture_builder {

namespace {

// Add a generator here, with its function in a file of its own.
constexpr DataGenerator kGenerators[] = {
    {.name = "key_click",
     .description = "the entertainment player's key click: a wave file of 127 samples, 8-bit "
                    "mono PCM at 22050 samples per second (184 bytes)",
     .make = make_key_click},
};

}  // namespace

std::span<const DataGenerator> data_generators() { return kGenerators; }

const DataGenerator* find_data_generator(std::string_view name) {
    for (const DataGenerator& generator : kGenerators)
        if (name == generator.name) return &generator;
    return nullptr;
}

}  // namespace picture_builder
