// A stand-in for FSSound that plays nothing: it gives the results a test scripted for its loads
// and plays and writes down every call. Built as libFSSound.so beside a copy of the autoflight
// module (bin/ next to modules/), where the module's run path finds it in place of the real one.
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

// Forget every call so far and script what the next calls return: the loads give
// load_results[0], load_results[1], ... and the plays play_results[0], ...; once a list is
// used up, every load gives 1 and every play 1. A load that gives 1 hands out a fresh handle
// (41, 42, ...); any other result leaves the handle 0.
void fssound_double_script(const int* load_results, int loads, const int* play_results, int plays);

// The calls since the last script, one a line: "load Sound\dingdong.wav -> 1, handle 41" and
// "play 41 0 -> 1". The text stays valid until the next call into the double.
const char* fssound_double_calls(void);

#ifdef __cplusplus
}
#endif
