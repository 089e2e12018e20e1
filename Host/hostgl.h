// The window and its OpenGL ES 2.0 context (RGBA8 colour, 16-bit depth),
// current on the calling thread. The only place that creates a surface.
#pragma once

enum HostMode { HOST_FULLSCREEN, HOST_WINDOWED, HOST_HEADLESS };

// Opens the surface; w and h are ignored for HOST_FULLSCREEN (the display size is used).
bool hostgl_open(HostMode mode, int w, int h);
void hostgl_swap();
void hostgl_size(int& w, int& h);
void hostgl_close();
// True when the GL reports depth textures (the shadow map can be made).
bool hostgl_hasDepthTextures();
