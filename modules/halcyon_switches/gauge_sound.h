// The switch panel's hold on the outside library GaugeSound: loaded before the first frame,
// kept loaded while the gauge runs, told to stop its sounds and released at teardown. The
// panel plays no sound of its own. Without the library the gauge works all the same and says
// nothing; at teardown it then has no TerminateSounds to call and skips it.
#pragma once

namespace halcyon_switches {

// Before the first frame: loads the library unless this module holds it already.
void load_gauge_sound();
// Every frame: takes the library that is loaded, or loads it again if something unloaded it.
void keep_gauge_sound();
// At teardown: stops every sound of the library and releases it.
void release_gauge_sound();

}  // namespace halcyon_switches
