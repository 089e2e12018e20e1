// SDL input for the desktop: mouse as pointer 0, touch fingers as pointer sets,
// keys, wheel zoom and game controllers, all fed into the input mapping.
#pragma once

union SDL_Event;

enum SdlInputResult { SDLIN_NONE, SDLIN_QUIT, SDLIN_RESIZED, SDLIN_SCREENSHOT, SDLIN_PAUSE };

void sdlinput_init();
// Handles one event for a surface of the given height (pixel rows).
SdlInputResult sdlinput_handle(const SDL_Event& e, int surfaceH);
float sdlinput_mouseX();
float sdlinput_mouseY();
