// A real headless OpenGL ES 2.0 context for the GL tests (SDL offscreen + Mesa).
#pragma once

#include <gtest/gtest.h>

#include "hostgl.h"

class GLTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        static bool open = false;
        if (!open)
            open = hostgl_open(HOST_HEADLESS, 256, 256);
        ASSERT_TRUE(open);
    }
};
