// The per-frame work of each GStreamer back-end, run by media_poll on the panel thread.
#pragma once

// Takes down a click pipeline whose device failed.
void click_poll();
// Goes on to the next track when a CD track ends; stops on a failure.
void cd_poll();
