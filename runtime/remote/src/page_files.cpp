/*
 * Loads a fixed list of page files from one folder into memory, each paired with its MIME type,
 * and looks them up by bare file name for the HTTP side. Loading is all or nothing: if any one
 * file cannot be read, the set is left empty and the reason names that file.
 */
#include "panel_remote/page_files.h"

#include <fstream>
#include <sstream>

namespace panel_remote {

namespace {

struct KnownFile {
    const char* name;
    const char* mime_type;
};

constexpr KnownFile kPageFiles[] = {
    {"index.html", "text/html; charset=utf-8"},
    {"view.html", "text/html; charset=utf-8"},
    {"panel.css", "text/css; charset=utf-8"},
    {"index.js", "text/javascript; charset=utf-8"},
    {"view.js", "text/javascript; charset=utf-8"},
    {"icon.svg", "image/svg+xml"},
};

}  // namespace

bool PageFiles::load(const std::string& folder, std::string* why) {
    files_.clear();
    for (const KnownFile& known : kPageFiles) {
        std::ifstream file(folder + "/" + known.name, std::ios::binary);
        std::ostringstream content;
        if (file) content << file.rdbuf();
        // A file that fails to open, or whose stream is bad after the read, empties everything
        // loaded so far.
        if (!file || file.bad()) {
            if (why) *why = "cannot read the page file " + folder + "/" + known.name;
            files_.clear();
            return false;
        }
        files_[known.name] = PageFile{content.str(), known.mime_type};
    }
    return true;
}

const PageFile* PageFiles::find(std::string_view name) const {
    const auto found = files_.find(name);
    // Unknown names give null rather than an empty file.
    return found == files_.end() ? nullptr : &found->second;
}

}  // namespace panel_remote
