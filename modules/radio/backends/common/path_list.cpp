/*
 * Stores each distinct path once in fixed slots and hands out the stored text.
 */
#include "path_list.h"

#include <string.h>

const char* path_list_keep(PathList* list, const char* path) {
    const size_t length = strlen(path);
    // A 256-byte path would leave no room for its terminating zero.
    if (length >= size_t(kPathCapacity)) return nullptr;
    for (int i = 0; i < list->count; ++i)
        if (strcmp(list->entries[i], path) == 0) return list->entries[i];
    // A full list still returns a match found above; it refuses only new text.
    if (list->count == kPathListCapacity) return nullptr;
    char* entry = list->entries[list->count++];
    memcpy(entry, path, length + 1);
    return entry;
}

void path_list_drop_last(PathList* list) {
    if (list->count > 0) --list->count;
}
