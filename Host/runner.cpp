/*
 * Drives the full game without a display. Options are parsed and a script is turned into
 * frame-stamped events. Each frame first delivers that frame's events through the same view and
 * key entry points the interactive host uses, then draws one frame. The game clock is replaced by
 * fixedClock, so simulated time advances exactly 1/60 s per frame whatever the wall time.
 * Per-frame simulation and drawing times are kept, and their medians are printed with the frame
 * count and the outcome taken from the first endGame notification.
 */
#include "runner.h"

#include <GLES2/gl2.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>

#include "ctrl.h"
#include "devinput.h"
#include "filesdir.h"
#include "hostgl.h"
#include "jjassert.h"
#include "menu.h"
#include "nfy.h"
#include "screendump.h"
#include "shdw.h"
#include "txdb.h"
#include "view.h"
#include "wld.h"

namespace {
// This is the loop counter of runner_main. fixedClock reads it, so frame 0 is at 1.0 s and frame
// 60 at 2.0 s.
long frameNr = 0;
double fixedClock() { return 1.0 + (double)frameNr / 60.0; }

// Only the first endGame counts; later ones leave the recorded outcome alone. A nonzero "win"
// value in the message means win, anything else means lose.
int result = -1; // -1 none, 0 lose, 1 win
void onEndGame(const char* msg) {
    if (result < 0)
        result = nfy_int(msg, "win") != 0 ? 1 : 0;
}

// Maps script key names, long aliases included, to the names the game's key handling takes. Escape
// becomes "esc", which runner_main routes to hostkeys_escape rather than hostkeys_key. Returns
// null for an unknown name.
const char* keyFor(const std::string& n) {
    static const char* table[][2] = {{"up", "up"},       {"down", "dn"},   {"dn", "dn"},   {"left", "le"},
                                     {"le", "le"},       {"right", "ri"},  {"ri", "ri"},   {"minus", "-"},
                                     {"-", "-"},         {"plus", "+"},    {"+", "+"},     {"enter", "enter"},
                                     {"space", " "},     {"escape", "esc"}};
    for (auto& e : table)
        if (n == e[0])
            return e[1];
    return nullptr;
}

bool fail(std::string& err, int line, const std::string& what) {
    err = "line " + std::to_string(line) + ": " + what;
    return false;
}

double wallMs() {
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return (double)ts.tv_sec * 1000.0 + (double)ts.tv_nsec / 1e6;
}

// Takes the vector by value, so sorting leaves the caller's samples alone. For an even count it
// returns the upper of the two middle values: {1,2,3,4} gives 3.
double median(std::vector<double> v) {
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Held touches as one pointer set, as a touch screen reports them.
struct Touches {
    // Parallel arrays: index i of ids, xs and ys describes one held touch, in press order, and all
    // three are passed together to the view calls.
    std::vector<int> ids;
    std::vector<float> xs, ys;
    int find(int id) const {
        for (size_t i = 0; i < ids.size(); ++i)
            if (ids[i] == id)
                return (int)i;
        return -1;
    }
};
} // namespace

// Each line is FRAME KIND ARGS, with # starting a comment. Events are appended to the given vector
// and then all are stably sorted by frame, so events of one frame keep their script order. Parsing
// stops at the first bad line, and events already appended stay in the vector.
bool runner_parseScript(const std::string& script, std::vector<RunnerEvent>& events, std::string& err) {
    std::istringstream in(script);
    std::string line;
    int lineNr = 0;
    while (std::getline(in, line)) {
        ++lineNr;
        const size_t hash = line.find('#');
        if (hash != std::string::npos)
            line = line.substr(0, hash);
        std::istringstream ls(line);
        std::string frameStr, kind;
        if (!(ls >> frameStr))
            continue; // blank or comment
        RunnerEvent ev;
        char* end = nullptr;
        const long f = strtol(frameStr.c_str(), &end, 10);
        // end must reach the end of the token, so "12x" or "-3" is refused.
        if (*end != '\0' || f < 0)
            return fail(err, lineNr, "frame number expected, got '" + frameStr + "'");
        ev.frame = (int)f;
        if (!(ls >> kind))
            return fail(err, lineNr, "event kind expected");
        if (kind == "msg") {
            ev.kind = RunnerEvent::MSG;
            // A message takes the rest of the line, with its leading spaces removed. It may
            // contain spaces and is never checked for extra words.
            std::getline(ls, ev.text);
            const size_t s = ev.text.find_first_not_of(' ');
            ev.text = s == std::string::npos ? "" : ev.text.substr(s);
            if (ev.text.empty())
                return fail(err, lineNr, "message text expected");
        } else if (kind == "key") {
            std::string name, state;
            if (!(ls >> name >> state))
                return fail(err, lineNr, "key NAME down|up expected");
            if (!keyFor(name))
                return fail(err, lineNr, "unknown key '" + name + "'");
            if (state != "down" && state != "up")
                return fail(err, lineNr, "down or up expected, got '" + state + "'");
            ev.kind = RunnerEvent::KEY;
            ev.text = keyFor(name);
            ev.down = state == "down";
        } else if (kind == "touch") {
            std::string phase;
            // Any id is accepted here. A move or up for an id not held is ignored later, when the
            // event is played.
            if (!(ls >> phase >> ev.id >> ev.x >> ev.y))
                return fail(err, lineNr, "touch down|move|up ID X Y expected");
            if (phase != "down" && phase != "move" && phase != "up")
                return fail(err, lineNr, "unknown touch phase '" + phase + "'");
            ev.kind = RunnerEvent::TOUCH;
            ev.text = phase;
        } else if (kind == "pad") {
            std::string what;
            // The pad control name is stored in text and passed on to the view without checking.
            if (!(ls >> what >> ev.text))
                return fail(err, lineNr, "pad axis|button NAME VALUE expected");
            if (what == "axis") {
                ev.kind = RunnerEvent::PAD_AXIS;
                if (!(ls >> ev.value))
                    return fail(err, lineNr, "axis value expected");
            } else if (what == "button") {
                int v;
                ev.kind = RunnerEvent::PAD_BUTTON;
                if (!(ls >> v) || (v != 0 && v != 1))
                    return fail(err, lineNr, "button value 0 or 1 expected");
                ev.down = v == 1;
            } else {
                return fail(err, lineNr, "pad axis or pad button expected");
            }
        } else {
            return fail(err, lineNr, "unknown event '" + kind + "'");
        }
        std::string extra;
        // A word left over after the arguments is an error. Messages are exempt, because they
        // already took the whole line.
        if (ev.kind != RunnerEvent::MSG && (ls >> extra))
            return fail(err, lineNr, "unexpected '" + extra + "'");
        events.push_back(ev);
    }
    std::stable_sort(events.begin(), events.end(),
                     [](const RunnerEvent& a, const RunnerEvent& b) { return a.frame < b.frame; });
    return true;
}

// Returns 2 for bad usage or a bad script, and 1 when the surface or the controller cannot be
// made. After a run it returns 0 whatever the result, which appears only in the printed summary
// line.
int runner_main(int argc, char** argv) {
    setvbuf(stdout, nullptr, _IOLBF, 0);
    // level -2 is only a default; levelGiven alone decides whether a start message is sent.
    int level = -2, frames = 60, w = 1280, h = 720;
    bool render = true, objects = false, levelGiven = false;
    std::string scriptPath, home;
    std::vector<std::pair<int, std::string>> shots;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Returns the option's value, and exits with status 2 when the option is the last
        // argument.
        auto next = [&]() -> const char* {
            if (i + 1 >= argc) {
                fprintf(stderr, "jibjack-run: %s needs a value\n", a.c_str());
                exit(2);
            }
            return argv[++i];
        };
        if (a == "--level") {
            level = atoi(next());
            levelGiven = true;
        } else if (a == "--frames") {
            frames = atoi(next());
        } else if (a == "--size") {
            if (sscanf(next(), "%dx%d", &w, &h) != 2 || w <= 0 || h <= 0) {
                fprintf(stderr, "jibjack-run: --size wants WxH\n");
                return 2;
            }
        } else if (a == "--script") {
            scriptPath = next();
        } else if (a == "--shot") {
            const std::string s = next();
            const size_t c = s.find(':');
            if (c == std::string::npos || c == 0) {
                fprintf(stderr, "jibjack-run: --shot wants FRAME:FILE.png\n");
                return 2;
            }
            // The frame part goes through atoi, so a non-numeric frame becomes 0. A shot whose
            // frame is never reached within --frames is not written.
            shots.push_back({atoi(s.substr(0, c).c_str()), s.substr(c + 1)});
        } else if (a == "--no-render") {
            render = false;
        } else if (a == "--objects") {
            objects = true;
        } else if (a == "--home") {
            home = next();
        } else {
            fprintf(stderr, "jibjack-run: unknown option '%s'\n", a.c_str());
            return 2;
        }
    }
    std::vector<RunnerEvent> events;
    if (!scriptPath.empty()) {
        std::ifstream f(scriptPath);
        if (!f) {
            fprintf(stderr, "jibjack-run: cannot read script '%s'\n", scriptPath.c_str());
            return 2;
        }
        std::stringstream ss;
        ss << f.rdbuf();
        std::string err;
        if (!runner_parseScript(ss.str(), events, err)) {
            fprintf(stderr, "jibjack-run: %s: %s\n", scriptPath.c_str(), err.c_str());
            return 2;
        }
    }
    // HOME is replaced before the files directory is chosen below, so --home redirects saved files
    // for this run.
    if (!home.empty())
        setenv("HOME", home.c_str(), 1);

    if (!hostgl_open(HOST_HEADLESS, w, h))
        return 1;
    host_chooseFilesDir(getenv("HOME"));
    ctrl_setClock(fixedClock);
    ctrl_setDrawEnabled(render);
    const bool shadows = hostgl_hasDepthTextures();
    if (!ctrl_create(w, h, shadows)) {
        fprintf(stderr, "jibjack-run: the controller could not be created\n");
        return 1;
    }
    const char* pointer[] = {"handr"};
    const int numLoaded = txdb_load("", "assetstut", pointer, nullptr, 1);
    JJ_ASSERT(numLoaded == 1);
    // Registered before any level starts, so an early win or loss is recorded.
    nfy_obs_add("endGame", onEndGame);

    if (levelGiven) {
        menu_levelNr = level; // as if chosen in the menu: pausing shows this level
        char msg[128];
        // Level -1 is the sandbox, started with a fixed name and attachment 2; other numbers take
        // their name from the menu.
        if (level == -1)
            snprintf(msg, sizeof(msg), "start nr=-1 name=sandbox attachment=2");
        else
            snprintf(msg, sizeof(msg), "start nr=%d name=%s", level, menu_levelName(level));
        nfy_msg(msg);
    }

    Touches touches;
    std::vector<double> sim, draw;
    size_t next = 0;
    // The pointer is drawn once the script has used the mouse (pointer 0).
    float mx = (float)w / 2, my = (float)h / 2;
    bool pointerShown = false;
    bool quit = false;
    for (frameNr = 0; frameNr < frames && !quit; ++frameNr) {
        // Delivers every event stamped at or before this frame. Because the list is sorted, next
        // only moves forward and each event is delivered once. An event for frame 5 with --frames
        // 3 never runs.
        for (; next < events.size() && events[next].frame <= frameNr; ++next) {
            const RunnerEvent& ev = events[next];
            switch (ev.kind) {
            case RunnerEvent::MSG:
                nfy_msg(ev.text.c_str());
                break;
            case RunnerEvent::KEY:
                if (ev.text == "esc") {
                    // An escape that asks to leave still lets the rest of this frame's events run,
                    // then stops the run before the frame is drawn.
                    if (!hostkeys_escape(ev.down))
                        quit = true;
                } else {
                    hostkeys_key(ev.text.c_str(), ev.down);
                }
                break;
            case RunnerEvent::TOUCH: {
                int idx = touches.find(ev.id);
                // A down for an id already held keeps the old position and reports down again at
                // that index.
                if (ev.text == "down") {
                    if (idx < 0) {
                        touches.ids.push_back(ev.id);
                        touches.xs.push_back(ev.x);
                        touches.ys.push_back(ev.y);
                        idx = (int)touches.ids.size() - 1;
                    }
                    view_touchDown((int)touches.ids.size(), idx, touches.ids.data(), touches.xs.data(),
                                   touches.ys.data());
                } else if (idx >= 0) {
                    touches.xs[idx] = ev.x;
                    touches.ys[idx] = ev.y;
                    if (ev.text == "move") {
                        view_touchMove((int)touches.ids.size(), idx, touches.ids.data(), touches.xs.data(),
                                       touches.ys.data());
                    } else {
                        view_touchUp((int)touches.ids.size(), idx, touches.ids.data(), touches.xs.data(),
                                     touches.ys.data());
                        touches.ids.erase(touches.ids.begin() + idx);
                        touches.xs.erase(touches.xs.begin() + idx);
                        touches.ys.erase(touches.ys.begin() + idx);
                    }
                }
                // Touch id 0 stands for the mouse. Its last position, even after release, is where
                // the pointer is drawn.
                if (ev.id == 0) {
                    mx = ev.x;
                    my = ev.y;
                    pointerShown = true;
                }
                break;
            }
            case RunnerEvent::PAD_AXIS:
                view_setControllerAxisValue(ev.text.c_str(), ev.value);
                break;
            case RunnerEvent::PAD_BUTTON:
                view_setControllerButtonValue(ev.text.c_str(), ev.down);
                break;
            }
        }
        if (quit)
            break;
        const double t0 = wallMs();
        // With rendering off, ctrl_drawFrame still runs every frame, but the shadow pass, pointer,
        // shots and swaps are skipped.
        if (render) {
            shdw_use();
            ctrl_drawShadow();
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
        }
        ctrl_drawFrame();
        if (render) {
            if (pointerShown)
                ctrl_drawPointer(mx, my);
            glFinish(); // the GL's own time counts as drawing
        }
        // The time reported by ctrl_lastSimSeconds is subtracted from the frame's wall time. draw
        // keeps the rest: shadow pass, frame drawing, pointer and glFinish.
        const double simMs = ctrl_lastSimSeconds() * 1000.0;
        sim.push_back(simMs);
        draw.push_back(wallMs() - t0 - simMs);
        // Shots are read after glFinish and before the swap, from the buffer just drawn, and
        // several may name the same frame. With rendering off, no shot is taken and nothing is
        // reported.
        for (auto& s : shots)
            if (s.first == frameNr && render) {
                glFinish();
                if (!screendump_png(s.second.c_str(), w, h))
                    fprintf(stderr, "jibjack-run: cannot write '%s'\n", s.second.c_str());
            }
        if (render)
            hostgl_swap();
    }
    // Runs only with --objects and a world that exists at the end. Each line gives the name, the
    // position and the z of the object's up vector.
    if (objects && wld_created) {
        for (int i = 0; i < wld_objectCount(); ++i) {
            const vec3_t p = wld_objectPos(i), u = wld_objectUp(i);
            printf("object %s %.4f %.4f %.4f %.4f\n", wld_objectName(i), p.x, p.y, p.z, u.z);
        }
    }
    // frameNr is the number of frames drawn. It equals --frames unless escape ended the run early,
    // because the break skips the increment.
    printf("frames=%ld result=%s sim_ms=%.3f render_ms=%.3f\n", frameNr,
           result < 0 ? "none" : (result ? "win" : "lose"), median(sim), median(draw));
    fflush(stdout);
    return 0;
}
