/*
 * Chooses where config files go and creates that directory. cfgdir holds the chosen path for the
 * whole run, because ctrl_filesPath keeps pointing into it.
 */
#include "filesdir.h"

#include <sys/stat.h>

#include <cstdio>

#include "ctrl.h"

namespace {
char cfgdir[128];
}

void host_chooseFilesDir(const char* home) {
    if (!home) {
        mkdir(ctrl_filesPath, 0700);
        return;
    }
    const int n = snprintf(cfgdir, sizeof(cfgdir), "%s/.jibjack", home);
    if (n < 0 || n >= (int)sizeof(cfgdir)) {
        printf("ERR HOME is too long for the files directory; using '%s'\n", ctrl_filesPath);
        mkdir(ctrl_filesPath, 0700);
        return;
    }
    ctrl_filesPath = cfgdir;
    printf("jibjack config files go in '%s'\n", cfgdir);
    mkdir(cfgdir, 0700);
}
