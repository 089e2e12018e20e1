// Shared by the rendering tests: the real programs and pixel read-back.
#pragma once

#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <string>

#include "glpr.h"
#include "hostgl.h"
#include "rendercontext.h"
#include "shadersources.h"

struct Rgba {
    int r, g, b, a;
};

inline Rgba readPixel(int x, int y) {
    unsigned char p[4] = {0, 0, 0, 0};
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
    return Rgba{p[0], p[1], p[2], p[3]};
}

// The viewport on the whole test surface (other tests leave theirs behind).
inline void useWholeSurface(int& w, int& h) {
    hostgl_size(w, h);
    glViewport(0, 0, w, h);
}

// Loads one program quietly; fails the test when it does not load.
inline GLuint loadProgram(const char* name, const char* vsh, const char* fsh, rendercontext_t& rc) {
    GLuint prog = 0;
    testing::internal::CaptureStdout();
    const bool ok = glpr_load(name, prog, vsh, fsh, rc);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(ok) << out;
    return prog;
}

// Counts pixels of the w x h viewport at the origin for which pred holds.
template <typename Pred> int countPixels(int w, int h, Pred pred) {
    static unsigned char px[1280 * 720 * 4];
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, px);
    int n = 0;
    for (int i = 0; i < w * h; ++i)
        if (pred(Rgba{px[4 * i], px[4 * i + 1], px[4 * i + 2], px[4 * i + 3]}))
            ++n;
    return n;
}
