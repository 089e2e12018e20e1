/*
 * Stores the game's settings, last played level and level completion markers as small files in one
 * directory. Settings and the last level go through files_writeAtomic, which writes a dot-prefixed
 * temporary file, syncs it to disk and renames it over the target. Completion markers are empty
 * files named by a two-digit level number, created without writing any content. The readers leave
 * the caller's values untouched when a file is missing or a value is out of range, so callers set
 * defaults first.
 */
#include "gamefiles.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
// Upper bound, including the terminator, for every "dir/name" path built here.
const int PATH_SZ = 128;

// A path that does not fit is refused rather than cut short: a cut path
// would name some other file.
bool makePath(char* out, const char* dir, const char* name) {
    const int n = snprintf(out, PATH_SZ, "%s/%s", dir, name);
    // snprintf returns the length it would have needed, so n >= PATH_SZ means truncation; e.g. a
    // 120-character dir plus "/.settings" needs 130 and is refused.
    return n > 0 && n < PATH_SZ;
}
} // namespace

bool files_writeAtomic(const char* dir, const char* name, const char* content, int len) {
    // The extra 16 bytes cover the leading dot and the ".XXXXXX" suffix that mkstemp needs.
    char path[PATH_SZ], tmp[PATH_SZ + 16];
    if (!makePath(path, dir, name))
        return false;
    // The temporary name begins with a dot, so it is never taken for a marker.
    if (snprintf(tmp, sizeof(tmp), "%s/.%s.XXXXXX", dir, name[0] == '.' ? name + 1 : name) >= (int)sizeof(tmp))
        return false;
    // mkstemp replaces the XXXXXX with unique characters and creates the file, so two writers
    // never share a temporary file.
    const int fd = mkstemp(tmp);
    if (fd < 0)
        return false;
    bool ok = true;
    int done = 0;
    // write may store fewer bytes than asked, so this loops until all len bytes are written; a
    // zero or negative return ends the loop as a failure instead of spinning. With len 0 the loop
    // is skipped and an empty file is written.
    while (ok && done < len) {
        const ssize_t w = write(fd, content + done, (size_t)(len - done));
        if (w <= 0)
            ok = false;
        else
            done += (int)w;
    }
    // The data must reach the disk before the rename makes the new name point at it.
    ok = ok && fsync(fd) == 0;
    // close is evaluated before the && so the descriptor is released even when an earlier step
    // failed.
    ok = (close(fd) == 0) && ok;
    // rename() replaces the old file in one step: a crash leaves the old or the new file.
    if (ok && rename(tmp, path) == 0)
        return true;
    // Reached on any failure, including a failed rename, so no temporary file is left behind.
    unlink(tmp);
    return false;
}

// Unknown lines are ignored, and a key that is absent keeps the value the caller passed in.
void files_readSettings(const char* dir, bool& soundEnabled, bool& leversInverted) {
    char path[PATH_SZ];
    if (!makePath(path, dir, ".settings"))
        return;
    FILE* f = fopen(path, "r");
    if (!f)
        return;
    char line[128];
    while (fgets(line, sizeof(line), f)) {
        // 13 and 15 are the lengths of "soundEnabled " and "leversInverted ", trailing space
        // included.
        if (strncmp(line, "soundEnabled ", 13) == 0)
            soundEnabled = atoi(line + 13) != 0;
        else if (strncmp(line, "leversInverted ", 15) == 0)
            leversInverted = atoi(line + 15) != 0;
    }
    fclose(f);
}

void files_writeSettings(const char* dir, bool soundEnabled, bool leversInverted) {
    char buf[64];
    // No trailing newline is needed, because fgets also returns a last line that has none.
    const int n = snprintf(buf, sizeof(buf), "soundEnabled %d\nleversInverted %d", soundEnabled ? 1 : 0,
                           leversInverted ? 1 : 0);
    // On failure the previous settings file stays as it was.
    files_writeAtomic(dir, ".settings", buf, n);
}

void files_writeLast(const char* dir, int level) {
    char buf[16];
    const int n = snprintf(buf, sizeof(buf), "%d", level);
    files_writeAtomic(dir, ".last", buf, n);
}

// Entries are only ever set to true, never cleared, so the caller must clear completed first.
bool files_readProgress(const char* dir, bool completed[16], int& lastLevel) {
    bool listed = true;
    DIR* d = opendir(dir);
    if (!d) {
        printf("ERR Cannot open dir %s\n", dir);
        listed = false;
    } else {
        while (struct dirent* e = readdir(d)) {
            // Skips ".", "..", ".settings", ".last" and the dot-prefixed temporary files.
            if (e->d_name[0] == '.')
                continue;
            // Names are read as leading decimal digits, e.g. "07" gives 7; numbers outside 0..15
            // are ignored.
            const int nr = atoi(e->d_name);
            if (nr >= 0 && nr <= 15)
                completed[nr] = true;
        }
        closedir(d);
    }
    char path[PATH_SZ];
    if (makePath(path, dir, ".last")) {
        if (FILE* f = fopen(path, "r")) {
            char buf[80];
            // At most 79 bytes are read, leaving room for the terminator written next.
            const size_t n = fread(buf, 1, 79, f);
            buf[n] = '\0';
            const int nr = (int)strtol(buf, nullptr, 10);
            if (nr >= 0 && nr <= 15)
                lastLevel = nr;
            fclose(f);
        }
    }
    return listed;
}

// Markers are only created, never removed, so a level once completed stays completed.
void files_writeMarkers(const char* dir, const bool completed[16]) {
    for (int i = 0; i < 16; ++i) {
        if (!completed[i])
            continue;
        char name[8], path[PATH_SZ];
        // %02d turns 3 into "03", the name files_readProgress parses back.
        snprintf(name, sizeof(name), "%02d", i);
        // Append mode creates the file if it is absent and leaves an existing marker unchanged.
        FILE* f = makePath(path, dir, name) ? fopen(path, "a") : nullptr;
        if (!f) {
            printf("ERR cannot open '%s' for writing\n", path);
            continue;
        }
        fclose(f);
    }
}
