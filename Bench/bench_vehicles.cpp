// One world update (three physics sub-steps) in the sandbox with the truck driving
// in a circle and the crane slewing, lifting and working the grapple.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "hostgl.h"
#include "nfy.h"
#include "wld.h"

static void BM_SandboxDrivingAndCrane(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    static bool gl = hostgl_open(HOST_HEADLESS, 64, 64); // models upload their buffers
    if (!gl) {
        state.SkipWithError("no GL context");
        return;
    }
    wld_attachment = 2;
    wld_create(-1);
    nfy_msg("accelcontrol setting=0.8");
    nfy_msg("steer setting=0.5");
    nfy_msg("cranecontrol tag=rotate setting=0.5");
    nfy_msg("cranecontrol tag=elevate setting=0.6");
    nfy_msg("cranecontrol tag=grapple setting=0.3");
    int frame = 0;
    for (auto _ : state) {
        wld_update(1 / 60.0f, true);
        // Swing the levers now and then so the ratchets and locks work too.
        if (++frame % 120 == 0) {
            nfy_msg((frame / 120) & 1 ? "cranecontrol tag=elevate setting=-0.6" : "cranecontrol tag=elevate setting=0.6");
            nfy_msg((frame / 120) & 1 ? "cranecontrol tag=grapple setting=-0.3" : "cranecontrol tag=grapple setting=0.3");
        }
    }
    nfy_msg("accelcontrol setting=0");
    nfy_msg("steer setting=0");
    wld_destroy();
    wld_attachment = 0;
}
BENCHMARK(BM_SandboxDrivingAndCrane)->Unit(benchmark::kMicrosecond);
