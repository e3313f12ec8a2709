// The panel a program shows when none is named, panels/default/panel.cfg, and every other file
// of the project a program looks up (the modules, the sounds, page files), found from where the
// program is, so that it comes up whatever folder it was started from:
//
// 1. a program of a build tree (<build>/bin): the file in the source tree (panels/, demo/,
//    web/) or in the build tree (modules/, bin/Sound), the build having told the program the
//    way from its bin folder to each;
// 2. an installed program (<prefix>/bin): the installation's data folder
//    (<prefix>/share/turbo_panel) or modules folder (<prefix>/lib/turbo_panel/modules), by the
//    way from the program's bin folder, so that a prefix moved elsewhere as a whole still works;
// 3. otherwise the path as it is, from the working directory.
#pragma once

#include <string>

namespace panel_apps {

// The first of the three that exists, absolute; the third as it is when none does (opening it
// then names the file that is missing).
std::string default_panel();

// Any of the project's own files found the same way, by its path in the source tree (the page
// files that browsers are served: "web/view.html"); a folder is found as a file is.
std::string project_file(const std::string& relative);

// The folder of the gauge modules: <build>/modules, or the installation's
// <prefix>/lib/turbo_panel/modules; the first of them when neither exists (loading a module
// then names the file that is missing). Empty when the program's own path cannot be read.
std::string modules_folder();

// The installation's data folder holding the sounds (<prefix>/share/turbo_panel, whose Sound
// folder has the chime and the demo songs); empty for a program of a build tree, whose sounds
// lie beside it, and when there is none.
std::string installed_sound_root();

}  // namespace panel_apps
