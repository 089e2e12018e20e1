// The headless runner: the real game driven frame by frame with a fixed
// 1/60 s clock, from a script of input events, with PNG screenshots.
//   jibjack-run [--level N] [--frames N] [--size WxH] [--script FILE] [--shot FRAME:FILE.png]...
//               [--no-render] [--objects] [--home DIR]
#pragma once

#include <string>
#include <vector>

struct RunnerEvent {
    enum Kind { MSG, KEY, TOUCH, PAD_AXIS, PAD_BUTTON } kind;
    int frame;
    std::string text; // message text, key name, touch phase or pad control name
    bool down = false;
    int id = 0;
    float x = 0, y = 0, value = 0;
};

// Parses a script; on a bad line returns false with "line N: ..." in err.
bool runner_parseScript(const std::string& script, std::vector<RunnerEvent>& events, std::string& err);

int runner_main(int argc, char** argv);
