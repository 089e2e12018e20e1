// jibjack: the game. Full screen by default; JIBJACK_WINDOW=WxH opens a
// resizable window; JIBJACK_INPUT=devices reads the raw Linux mouse and keyboard.
#include <GLES2/gl2.h>
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "ctrl.h"
#include "devinput.h"
#include "filesdir.h"
#include "hostgl.h"
#include "jjassert.h"
#include "screendump.h"
#include "sdlinput.h"
#include "shdw.h"
#include "txdb.h"

namespace {
// main calls this after every ctrl_create, including the one made on a resize, so the pointer
// texture exists for each new set of GL resources.
void loadPointer() {
    const char* names[] = {"handr"};
    const int numLoaded = txdb_load("", "assetstut", names, nullptr, 1);
    JJ_ASSERT(numLoaded == 1);
}
} // namespace

int main(int, char**) {
    setvbuf(stdout, nullptr, _IOLBF, 0);
    HostMode mode = HOST_FULLSCREEN;
    int ww = 1280, wh = 720;
    // A malformed or non-positive size falls back to full screen. The 1280x720 default then goes
    // unused, since full screen takes the display size.
    if (const char* win = getenv("JIBJACK_WINDOW")) {
        if (sscanf(win, "%dx%d", &ww, &wh) == 2 && ww > 0 && wh > 0)
            mode = HOST_WINDOWED;
        else
            printf("ERR JIBJACK_WINDOW='%s' is not WxH; opening full screen\n", win);
    }
    const char* in = getenv("JIBJACK_INPUT");
    // Only the exact value "devices" switches to raw Linux input. SDL input is then never
    // initialised, though SDL events are still polled.
    const bool devices = in && strcmp(in, "devices") == 0;

    if (!hostgl_open(mode, ww, wh))
        return 1;
    int w, h;
    hostgl_size(w, h);
    glClearColor(0.15f, 0.25f, 0.35f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    host_chooseFilesDir(getenv("HOME"));
    const bool shadows = hostgl_hasDepthTextures();
    ctrl_create(w, h, shadows);
    loadPointer();
    if (!devices)
        sdlinput_init();

    DevMouse mouse;
    int mouseFd = -1, kbdFd = -1;
    bool kbdSearched = false;
    for (;;) {
        if (devices) {
            // The mouse device is tried again every frame until it opens.
            if (mouseFd < 0)
                mouseFd = devinput_openMouse();
            devinput_pollMouse(mouse, mouseFd, (float)w, (float)h);
        }
        SDL_Event e;
        bool screenshot = false;
        while (SDL_PollEvent(&e)) {
            // With raw devices, SDL events other than quit and window events are ignored, so the
            // same input is not delivered twice.
            const SdlInputResult r = devices && e.type != SDL_QUIT && e.type != SDL_WINDOWEVENT
                                         ? SDLIN_NONE
                                         : sdlinput_handle(e, h);
            if (r == SDLIN_QUIT)
                exit(0);
            if (r == SDLIN_SCREENSHOT)
                screenshot = true;
            if (r == SDLIN_PAUSE)
                ctrl_pause();
            int nw, nh;
            hostgl_size(nw, nh);
            // Compared against the drawable size rather than the event, so a resize event with an
            // unchanged size rebuilds nothing.
            if (r == SDLIN_RESIZED && (nw != w || nh != h)) {
                // A new surface size: the GL resources are made again for it.
                ctrl_destroy();
                w = nw;
                h = nh;
                ctrl_create(w, h, shadows);
                loadPointer();
            }
        }
        // Each frame draws the shadow pass into the shadow target first. It then binds the default
        // framebuffer 0 for the visible frame, the pointer and the screenshot. The dump reads the
        // back buffer before the swap.
        shdw_use();
        ctrl_drawShadow();
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        ctrl_drawFrame();
        const float px = devices ? mouse.x : sdlinput_mouseX(), py = devices ? mouse.y : sdlinput_mouseY();
        ctrl_drawPointer(px, py);
        if (screenshot)
            dumpScreen(w, h);
        hostgl_swap();
        if (devices) {
            // The keyboard is looked up once, after the first frame is shown. If none is found,
            // kbdFd stays -1 and each poll returns true without reading.
            if (!kbdSearched) {
                kbdSearched = true;
                kbdFd = devinput_openKeyboard();
            }
            if (!devinput_pollKeyboard(kbdFd))
                exit(0);
        }
    }
}
