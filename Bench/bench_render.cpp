// Frame times of the renderer on the headless GL at 1280 x 720: a crate yard
// of 40 models (shadow pass, lit pass, edge pass), and a menu-like overlay of
// console text and textured quads. Each iteration ends with glFinish so that
// the time is the drawing, not the queueing. Reported: median_ms per frame.
#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "../Tests/Base/renderscene.h"
#include "hostgl.h"
#include "quad.h"
#include "tty.h"
#include "txdb.h"

namespace {

const int W = 1280, H = 720;

bool openGL() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    static bool gl = hostgl_open(HOST_HEADLESS, W, H);
    return gl;
}

double now() {
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec + ts.tv_nsec * 1e-9;
}

// Per-frame times, kept in a fixed table; the median goes into a counter.
struct FrameTimes {
    enum { MAX = 4096 };
    double t[MAX];
    int n = 0;
    void add(double s) {
        if (n < MAX)
            t[n++] = s;
    }
    double medianMs() {
        if (n == 0)
            return 0;
        std::nth_element(t, t + n / 2, t + n);
        return t[n / 2] * 1000;
    }
};

// The window's own framebuffer when it has the size asked for, else an offscreen one.
GLuint frameTarget(renderscene::Target& target) {
    int w = 0, h = 0;
    hostgl_size(w, h);
    if (w == W && h == H)
        return 0;
    target.make(W, H);
    return target.fb;
}

void crateScene(benchmark::State& state, bool shadows) {
    if (!openGL()) {
        state.SkipWithError("no GL context");
        return;
    }
    renderscene::Target target;
    const GLuint fb = frameTarget(target);
    renderscene::Scene scene;
    fflush(stdout);
    if (!scene.setup(W, H, shadows, 39)) { // 39 crates and the ground: 40 models
        state.SkipWithError("programs did not load");
        return;
    }
    static FrameTimes times;
    times.n = 0;
    float a = 0;
    for (auto _ : state) {
        const double t0 = now();
        // The point of interest wanders a little, as it does behind a vehicle.
        a += 0.01f;
        scene.update(vec3_t(0.3f * cosf(a), 0.2f + 0.3f * sinf(a), 0.3f));
        scene.draw(fb);
        glFinish();
        times.add(now() - t0);
    }
    state.counters["median_ms"] = times.medianMs();
    state.counters["models"] = scene.numObjs;
    scene.teardown();
    if (target.fb)
        target.release();
}

void BM_RenderCrateYard40Shadows(benchmark::State& state) { crateScene(state, true); }
void BM_RenderCrateYard40NoShadows(benchmark::State& state) { crateScene(state, false); }

// The menu's share of drawing that this module owns: the console with four
// full lines and a dozen blended quads (level tile, buttons, stamp).
void BM_RenderConsoleAndQuads(benchmark::State& state) {
    if (!openGL()) {
        state.SkipWithError("no GL context");
        return;
    }
    renderscene::Target target;
    const GLuint fb = frameTarget(target);
    rendercontext_t rc;
    GLuint hud = 0, edge = 0;
    if (!glpr_load("Hud", hud, vsh_Hud, fsh_Hud, rc) || !glpr_load("Edge", edge, vsh_Edge, fsh_Edge, rc)) {
        state.SkipWithError("programs did not load");
        return;
    }
    const char* names[] = {"menuprev", "menuplay", "menunext", "menurestart", "menusettings", "stamp"};
    const int nNames = (int)(sizeof(names) / sizeof(names[0]));
    const int loaded = txdb_load("", "assetsbut", names, nullptr, nNames);
    quad_init();
    tty_init();
    tty_write("LEVEL 3: LOAD THE TRAILER WITH THE");
    tty_write("CRATES AND DRIVE IT TO THE MARKED");
    tty_write("SPOT. MIND THE POLES. 0123456789");
    tty_write("PRESS PLAY TO START. ESC TO QUIT.");
    tty_update(2);

    static FrameTimes times;
    times.n = 0;
    for (auto _ : state) {
        const double t0 = now();
        glBindFramebuffer(GL_FRAMEBUFFER, fb);
        glViewport(0, 0, W, H);
        glDisable(GL_DEPTH_TEST);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glUseProgram(edge);
        glViewport(0, H / 2, W, H / 2);
        glUniform4f(rc.edge_linecolourUniform, 0.8f, 1.0f, 0.7f, 1.0f);
        glUniform1f(rc.edge_fogintensityUniform, 0);
        tty_draw_edge("tty", rc);
        glUseProgram(hud);
        glDisable(GL_CULL_FACE);
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glViewport(0, 0, W, H / 2);
        for (int i = 0; i < 12; ++i) {
            const float x = -0.9f + 0.16f * i;
            quad_draw(names[i % nNames], rc, vec3_t(x, 0, 0), vec3_t(0.07f, 0, 0), vec3_t(0, 0.2f, 0));
        }
        glDisable(GL_BLEND);
        glFinish();
        times.add(now() - t0);
    }
    state.counters["median_ms"] = times.medianMs();
    state.counters["textures"] = loaded;
    state.counters["console_vertices"] = tty_lastConsoleVertexCount();
    quad_exit();
    txdb_clear();
    tty_reset();
    glUseProgram(0);
    glDeleteProgram(hud);
    glDeleteProgram(edge);
    if (target.fb)
        target.release();
}

} // namespace

BENCHMARK(BM_RenderCrateYard40Shadows)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(BM_RenderCrateYard40NoShadows)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(BM_RenderConsoleAndQuads)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
