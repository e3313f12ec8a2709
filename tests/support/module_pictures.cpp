/*
 * Opens a module's shared library by name and finds its exported resource directory. Bitmaps, icon
 * cases and raw data are looked up through the panel_host helpers. A failed open or a missing
 * directory symbol leaves the reason in error_. picture, icon_case and raw_data report a missing
 * or undecodable entry as a test failure and return an empty result. bytes returns empty without a
 * failure, and decode leaves the error to its caller. Resource bytes are copied into vectors, so
 * they remain usable after the destructor closes the library.
 */
#include "module_pictures.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include "module_path.h"
#include "panel_host/module_resources.h"

namespace gauge_test {

namespace {

std::vector<unsigned char> bytes_of(const panel_abi::ResourceEntry& entry) {
    const auto span = panel_host::resource_bytes(entry);
    return {span.begin(), span.end()};
}

// A decode failure is recorded as a non-fatal expectation naming the bitmap id, and the bitmap is
// returned either way.
Bitmap decoded_or_failure(const std::vector<unsigned char>& bytes, uint32_t id) {
    const DecodedBitmap decoded = panel_host::decode_bmp(bytes);
    EXPECT_TRUE(decoded.ok()) << "bitmap " << id << ": " << panel_host::describe(decoded.error);
    return decoded.bitmap;
}

}  // namespace

ModulePictures::ModulePictures(const std::string& module) {
    // RTLD_NOW resolves all symbols while opening, so an unresolved symbol fails here. RTLD_LOCAL
    // keeps the library's symbols out of the global namespace, so modules exporting the same
    // directory symbol do not collide.
    handle_ = dlopen(module_path(module).c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle_ == nullptr) {
        const char* reason = dlerror();
        error_ = reason != nullptr ? reason : "cannot open " + module;
        return;
    }
    directory_ = static_cast<const panel_abi::ResourceDirectory*>(
        dlsym(handle_, PANEL_RESOURCE_DIRECTORY_SYMBOL));
    if (directory_ == nullptr) error_ = module + " exports no resource directory";
}

ModulePictures::~ModulePictures() {
    if (handle_ != nullptr) dlclose(handle_);
}

std::vector<unsigned char> ModulePictures::bytes(uint32_t id) const {
    const panel_abi::ResourceEntry* entry = panel_host::find_bitmap(directory_, id);
    if (entry == nullptr) return {};
    return bytes_of(*entry);
}

DecodedBitmap ModulePictures::decode(uint32_t id) const {
    return panel_host::decode_bmp(bytes(id));
}

Bitmap ModulePictures::picture(uint32_t id) const {
    const panel_abi::ResourceEntry* entry = panel_host::find_bitmap(directory_, id);
    if (entry == nullptr) {
        ADD_FAILURE() << "no bitmap " << id;
        return {};
    }
    return decoded_or_failure(bytes_of(*entry), id);
}

// The failure message uses entry->id, the id of the bitmap found for that case, rather than
// first_id.
Bitmap ModulePictures::icon_case(uint32_t first_id, int case_index) const {
    const panel_abi::ResourceEntry* entry =
        panel_host::find_icon_case_bitmap(directory_, first_id, case_index);
    if (entry == nullptr) {
        ADD_FAILURE() << "no bitmap for case " << case_index << " of icon " << first_id;
        return {};
    }
    return decoded_or_failure(bytes_of(*entry), entry->id);
}

std::vector<unsigned char> ModulePictures::raw_data(const std::string& name) const {
    const panel_abi::ResourceEntry* entry = panel_host::find_raw_data(directory_, name);
    if (entry == nullptr) {
        ADD_FAILURE() << "no raw data " << name;
        return {};
    }
    return bytes_of(*entry);
}

}  // namespace gauge_test
