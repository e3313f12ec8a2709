// A fixed list of file names of at most 255 bytes: the temporary song copies and the song
// paths the back-ends accepted (which the player keeps pointers to).
#pragma once

enum { kPathListCapacity = 24, kPathCapacity = 256 };

struct PathList {
    char entries[kPathListCapacity][kPathCapacity];
    int count;
};

// The stored copy of path: the entry already holding the same text, else a new entry; null
// when the path is too long or the list is full.
const char* path_list_keep(PathList* list, const char* path);

// Removes the last entry (the most recent one).
void path_list_drop_last(PathList* list);
