// The panel a program shows when none is named: panels/default/panel.cfg, found from where the
// program is, as its modules are, so that it comes up whatever folder it was started from:
//
// 1. a program of a build tree (<build>/bin): the source tree's panels/default/panel.cfg, the
//    build having told the program the way from its bin folder to the source;
// 2. an installed program (<prefix>/bin): <prefix>/share/<project>/panels/default/panel.cfg;
// 3. otherwise panels/default/panel.cfg from the working directory.
#pragma once

#include <string>

namespace panel_apps {

// The first of the three that exists, absolute; the third as it is when none does (opening it
// then names the file that is missing).
std::string default_panel();

// Any of the project's own files found the same way, by its path in the source tree (the page
// files that browsers are served: "web/view.html"); a folder is found as a file is.
std::string project_file(const std::string& relative);

}  // namespace panel_apps
