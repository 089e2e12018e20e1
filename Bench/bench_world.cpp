// World update per 1/60 s frame (three physics sub-steps, contacts, goal test)
// on the sandbox yard: 100 props come to rest, or 20 crates tumbling onto each
// other. Counters: heap allocations and bytes per frame once the level runs
// (malloc is counted on this thread only; C++ new goes through malloc).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>

#include "boxobj.h"
#include "crate.h"
#include "geomdb.h"
#include "hostgl.h"
#include "markerpole.h"
#include "models.h"
#include "packcrate.h"
#include "stacker.h"
#include "wld.h"
#include "wldlevel.h"

// ---- allocation counting (not under AddressSanitizer, which owns malloc)
#if !defined(__SANITIZE_ADDRESS__)
namespace {
// Per-thread flag, so only allocations made on the thread that sets it are counted.
__attribute__((tls_model("initial-exec"))) thread_local bool tl_counting = false;
// Relaxed atomics suffice, because the counts are only read as differences around one update.
std::atomic<long> g_allocs{0}, g_bytes{0};
inline void counted(size_t n) {
    if (tl_counting) {
        g_allocs.fetch_add(1, std::memory_order_relaxed);
        g_bytes.fetch_add((long)n, std::memory_order_relaxed);
    }
}
} // namespace
extern "C" {
// These are glibc's own allocators. The overrides below forward to them instead of calling
// themselves.
void* __libc_malloc(size_t);
void* __libc_calloc(size_t, size_t);
void* __libc_realloc(void*, size_t);
void __libc_free(void*);
void* malloc(size_t n) {
    counted(n);
    return __libc_malloc(n);
}
void* calloc(size_t a, size_t b) {
    // Counts the full a × b bytes requested.
    counted(a * b);
    return __libc_calloc(a, b);
}
void* realloc(void* p, size_t n) {
    // A realloc counts as one allocation of the new size n, whatever the old size was.
    counted(n);
    return __libc_realloc(p, n);
}
// Frees are not counted; only allocations and bytes allocated are tracked.
void free(void* p) { __libc_free(p); }
}
// Marks that the overrides exist, so run() measures allocations only when they are compiled.
#define JJ_COUNTING 1
#endif

namespace {

const dReal kOrigin[3] = {0, 0, 0};

// The flat sandbox terrain, at the origin, shared by both benchmark levels.
void yard() { wld_setTerrain(new StaticWorldObj("terrain", &dsc_sandbox, nullptr, wld_space(), kOrigin)); }

// 100 props of five kinds on a 10 x 10 grid, 1 m apart, on the flat yard.
vec3_t buildRest(float&, float&, float&) {
    yard();
    dWorldID w = wld_world();
    dSpaceID s = wld_space();
    const dReal block[3] = {0.3, 0.3, 0.3};
    // The grid spans x -8.5..0.5 and y -4.5..4.5. The kind cycles with (i + j) % 5, so i = 0, j =
    // 0 is a crate at (-8.5, -4.5, 0.225).
    for (int i = 0; i < 10; ++i)
        for (int j = 0; j < 10; ++j) {
            const dReal x = -8.5 + i, y = -4.5 + j;
            switch ((i + j) % 5) {
            case 0: {
                const dReal p[3] = {x, y, 0.225};
                wld_addObject(new Crate("crate", &dsc_crate, w, s, p));
                break;
            }
            case 1: {
                const dReal p[3] = {x, y, 0.2};
                wld_addObject(new PackCrate("packcrate", w, s, p));
                break;
            }
            case 2: {
                const dReal p[3] = {x, y, 0.2};
                wld_addObject(new Stacker("stacker", w, s, p));
                break;
            }
            case 3: {
                const dReal p[3] = {x, y, 0.35};
                wld_addObject(new MarkerPole("pole", w, s, p));
                break;
            }
            default: {
                const dReal p[3] = {x, y, 0.15};
                wld_addObject(new BoxObj("block", &dsc_carvedblock, w, s, p, block, 0.4f, kOrigin));
            }
            }
        }
    return vec3_t(0, 0, 0);
}

// 20 crates in a tight 5 x 4 cluster; they are thrown up again and again.
vec3_t buildTumble(float&, float&, float&) {
    yard();
    // All twenty crates start at one point; run() calls throwCrates before the settle frames to
    // spread them.
    for (int k = 0; k < 20; ++k) {
        const dReal p[3] = {0, 0, 1};
        wld_addObject(new Crate("crate", &dsc_crate, wld_world(), wld_space(), p));
    }
    return vec3_t(0, 0, 0);
}

void noGoal(bool&, bool&) {}

// Registers levels 90 and 91, the numbers run() passes to wld_create.
JJ_LEVEL(90, buildRest, noGoal);
JJ_LEVEL(91, buildTumble, noGoal);

void throwCrates() {
    for (int k = 0; k < wld_objectCount(); ++k) {
        dBodyID b = wld_object(k)->body;
        // Lays the objects out as 5 columns per row. For example k = 7 gives i = 2, j = 1:
        // position (-0.1, -0.25, 0.6), velocity (-0.15, 0, 1.5) and spin (5, 1, 4).
        const int i = k % 5, j = k / 5;
        dBodySetPosition(b, -1 + 0.45 * i, -0.7 + 0.45 * j, 0.6 + 0.25 * ((i + j) % 3));
        dBodySetLinearVel(b, 0.3 * (j - 1.5), -0.3 * (i - 2), 1.5);
        dBodySetAngularVel(b, 3 + i, 2 - j, 4);
        // Sleeping bodies are woken, or the new velocities would not take effect.
        dBodyEnable(b);
    }
}

bool openGL() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    static bool gl = hostgl_open(HOST_HEADLESS, 64, 64); // models upload their buffers
    return gl;
}

void run(benchmark::State& state, int level, int relaunchEvery) {
    if (!openGL()) {
        state.SkipWithError("no GL context");
        return;
    }
    // Cleared before wld_create so the level registers its models afresh.
    geomdb_clear();
    wld_create(level);
    if (relaunchEvery)
        throwCrates();
    // The 300 settle frames run before the timed loop, so they are never timed or counted.
    for (int f = 0; f < 300; ++f) // let the yard settle
        wld_update(1 / 60.0f, true);
    long allocs = 0, bytes = 0, frames = 0;
    for (auto _ : state) {
        // Relaunches every relaunchEvery frames with the timer paused, so the repositioning is not
        // timed.
        if (relaunchEvery && frames % relaunchEvery == 0) {
            state.PauseTiming();
            throwCrates();
            state.ResumeTiming();
        }
#ifdef JJ_COUNTING
        // Counting is switched on only around the world update, so the loop's own work is left
        // out.
        const long a0 = g_allocs.load(), b0 = g_bytes.load();
        tl_counting = true;
#endif
        wld_update(1 / 60.0f, true);
#ifdef JJ_COUNTING
        tl_counting = false;
        allocs += g_allocs.load() - a0;
        bytes += g_bytes.load() - b0;
#endif
        ++frames;
    }
    // Dividing by at least 1 gives 0 when no frame ran.
    state.counters["allocs_per_frame"] = (double)allocs / (frames ? frames : 1);
    state.counters["bytes_per_frame"] = (double)bytes / (frames ? frames : 1);
    wld_destroy();
}

void BM_WorldUpdate_100PropsAtRest(benchmark::State& state) { run(state, 90, 0); }
void BM_WorldUpdate_20CratesTumbling(benchmark::State& state) { run(state, 91, 120); }

} // namespace

BENCHMARK(BM_WorldUpdate_100PropsAtRest)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WorldUpdate_20CratesTumbling)->Unit(benchmark::kMicrosecond);
