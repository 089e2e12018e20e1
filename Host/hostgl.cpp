/*
 * Owns the single SDL window and its OpenGL ES 2.0 context, kept in file-level pointers that
 * hostgl_open sets and hostgl_close clears. hostgl_open must succeed before swap, size or the
 * depth-texture query are used, since those act on the stored window and the current context.
 * Headless mode uses SDL's offscreen video driver with vsync off, so frames run as fast as they
 * are drawn.
 */
#include "hostgl.h"

#include <GLES2/gl2.h>
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
SDL_Window* window = nullptr;
SDL_GLContext context = nullptr;
} // namespace

bool hostgl_open(HostMode mode, int w, int h) {
    // The driver is chosen before the video subsystem starts, because SDL reads SDL_VIDEODRIVER at
    // initialisation.
    if (mode == HOST_HEADLESS)
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        printf("ERR SDL video: %s\n", SDL_GetError());
        return false;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    Uint32 flags = SDL_WINDOW_OPENGL;
    if (mode == HOST_FULLSCREEN) {
        SDL_DisplayMode dm;
        // If the desktop mode cannot be read, the given w and h stay as the window size.
        if (SDL_GetDesktopDisplayMode(0, &dm) == 0) {
            w = dm.w;
            h = dm.h;
        }
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    } else if (mode == HOST_WINDOWED) {
        flags |= SDL_WINDOW_RESIZABLE;
    }
    window = SDL_CreateWindow("JibJack", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!window) {
        printf("ERR cannot open a window: %s\n", SDL_GetError());
        return false;
    }
    context = SDL_GL_CreateContext(window);
    if (!context) {
        printf("ERR cannot create an OpenGL ES 2.0 context: %s\n", SDL_GetError());
        return false;
    }
    SDL_GL_MakeCurrent(window, context);
    // A swap interval of 1 waits for vertical sync; headless uses 0 so that frames are not held
    // back.
    SDL_GL_SetSwapInterval(mode == HOST_HEADLESS ? 0 : 1);
    return true;
}

void hostgl_swap() { SDL_GL_SwapWindow(window); }

void hostgl_size(int& w, int& h) { SDL_GL_GetDrawableSize(window, &w, &h); }

void hostgl_close() {
    if (context)
        SDL_GL_DeleteContext(context);
    if (window)
        SDL_DestroyWindow(window);
    context = nullptr;
    window = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool hostgl_hasDepthTextures() {
    const char* ext = (const char*)glGetString(GL_EXTENSIONS);
    // This is a substring test over the extension list, so any extension whose name contains
    // _depth_texture counts.
    return ext && strstr(ext, "_depth_texture");
}
