// The page's own files, read once from the folder installed beside the programs: the only
// files the server hands out. A request names one of them by its bare name, which is looked up
// among these and never joined to a path, so no request reaches any other file.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace panel_remote {

struct PageFile {
    std::string content;
    std::string_view mime_type;
};

class PageFiles {
public:
    // Reads every page file from `folder`; false with the first that is missing in `why`.
    bool load(const std::string& folder, std::string* why);
    // The file of that name, or null.
    const PageFile* find(std::string_view name) const;

private:
    std::map<std::string, PageFile, std::less<>> files_;
};

}  // namespace panel_remote
