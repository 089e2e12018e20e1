// Screen dumps: the back buffer read back and written as PPM and PNG.
#pragma once

// Writes /tmp/dumpNN.ppm and /tmp/dumpNN.png of the w x h surface.
void dumpScreen(int w, int h);
// Writes the w x h surface (bottom row first in GL) as a PNG, top row first.
bool screendump_png(const char* path, int w, int h);
