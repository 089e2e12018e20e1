// The game's one assertion: a programming error or a missing start-up resource
// is reported on stdout and stops the program.
#pragma once

#include <cstdio>
#include <cstdlib>

[[noreturn]] inline void jj_assert_failed(const char* file, int line, const char* cond) {
    printf("ERR ASSERT FAILED at %s(%d):  %s\n", file, line, cond);
    fflush(stdout);
    abort();
}

#define JJ_ASSERT(c)                                                                                                   \
    do {                                                                                                               \
        if (!(c))                                                                                                      \
            jj_assert_failed(__FILE__, __LINE__, #c);                                                                  \
    } while (0)
