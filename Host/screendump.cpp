/*
 * Reads the current framebuffer with glReadPixels and saves it as files. screendump_png serves the
 * runner's named shots. dumpScreen writes a numbered PPM and PNG pair into /tmp, and its counter
 * advances on each call even when a write fails.
 */
#include "screendump.h"

#include <GLES2/gl2.h>

#include <cstdio>
#include <vector>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace {
int dumpCounter = 0;
}

bool screendump_png(const char* path, int w, int h) {
    std::vector<unsigned char> px((size_t)w * h * 4);
    // Pack alignment 1 keeps rows tightly packed, matching the w * 4 row stride given to the
    // writer.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
    for (size_t i = 3; i < px.size(); i += 4)
        px[i] = 255; // the surface has no meaningful alpha for a picture
    // GL rows start at the bottom, so the writer flips them to put the top row first. This setting
    // is global to the writer and stays on for later writes.
    stbi_flip_vertically_on_write(1);
    return stbi_write_png(path, w, h, 4, px.data(), w * 4) != 0;
}

void dumpScreen(int w, int h) {
    // GLES2 guarantees only RGBA reads: read that and keep RGB.
    std::vector<unsigned char> rgba((size_t)w * h * 4), px((size_t)w * h * 3);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    for (size_t i = 0, n = (size_t)w * h; i < n; ++i)
        for (int c = 0; c < 3; ++c)
            px[3 * i + c] = rgba[4 * i + c];
    char path[64];
    // %02d pads the number to two digits up to 99 and simply widens after that.
    snprintf(path, sizeof(path), "/tmp/dump%02d.ppm", dumpCounter);
    if (FILE* f = fopen(path, "wb")) {
        fprintf(f, "P6\n%d %d\n255\n", w, h);
        fwrite(px.data(), 1, px.size(), f);
        fclose(f);
        printf("dumped screen to '%s'\n", path);
    }
    snprintf(path, sizeof(path), "/tmp/dump%02d.png", dumpCounter);
    if (screendump_png(path, w, h))
        printf("dumped screen to '%s'\n", path);
    ++dumpCounter;
}
