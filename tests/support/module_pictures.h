// A module's pictures straight from the resource directory it exports, decoded as the host
// decodes them: for tests of the art a module carries.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "panel_abi/resources.h"
#include "panel_host/bitmap.h"

namespace gauge_test {

using Bitmap = panel_host::Bitmap;
using DecodedBitmap = panel_host::DecodedBitmap;
using panel_host::describe;

class ModulePictures {
public:
    // Opens the module of this build on its own, beside any host that has it loaded.
    explicit ModulePictures(const std::string& module);
    ~ModulePictures();
    ModulePictures(const ModulePictures&) = delete;
    ModulePictures& operator=(const ModulePictures&) = delete;

    // False, with the reason in error(), when the module or its directory is missing.
    bool loaded() const { return directory_ != nullptr; }
    const std::string& error() const { return error_; }
    const panel_abi::ResourceDirectory* directory() const { return directory_; }

    // The bitmap's bytes as stored; empty when the module has no bitmap of that id.
    std::vector<unsigned char> bytes(uint32_t id) const;
    DecodedBitmap decode(uint32_t id) const;
    // The decoded bitmap; a failure, and an empty bitmap, when it is missing or damaged.
    Bitmap picture(uint32_t id) const;
    // The picture of an icon's case, found as the host finds it; a failure, and an empty
    // bitmap, when there is none.
    Bitmap icon_case(uint32_t first_id, int case_index) const;
    // The raw-data resource's bytes; a failure, and no bytes, when there is none.
    std::vector<unsigned char> raw_data(const std::string& name) const;

private:
    void* handle_ = nullptr;
    const panel_abi::ResourceDirectory* directory_ = nullptr;
    std::string error_;
};

}  // namespace gauge_test
