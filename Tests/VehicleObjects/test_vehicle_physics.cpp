// The truck, crane and grapple on real physics in the sandbox: flat tarmac at z = 0, truck near the origin.
#include <cmath>
#include <cstdio>

#include "boxobj.h"
#include "cylobj.h"
#include "glfixture.h"
#include "nfy.h"
#include "truckobj.h"
#include "wld.h"
#include "wldlevel.h"

namespace {

class SandboxTest : public GLTest {
  protected:
    void SetUp() override {
        wld_attachment = 2;
        wld_create(-1);
        truck = wld_truck();
        ASSERT_NE(nullptr, truck);
        run(60); // settle on the suspension
    }
    void TearDown() override {
        nfy_msg("accelcontrol setting=0");
        nfy_msg("steer setting=0");
        wld_destroy();
        wld_attachment = 0;
    }
    void run(int frames) {
        for (int i = 0; i < frames; ++i)
            wld_update(1 / 60.0f, true);
    }
    float speed() { return truck->lvel().dotProduct(truck->fwd()); }
    TruckObj* truck = nullptr;
};

TEST_F(SandboxTest, Scratch) {
    printf("start %g %g %g\n", truck->pos().x, truck->pos().y, truck->pos().z);
    nfy_msg("accelcontrol setting=1");
    for (int i = 0; i < 10; ++i) {
        run(20);
        printf("t %d x %g speed %g wheel %g\n", i, truck->pos().x, speed(), truck->wheelVelocity(2));
    }
    nfy_msg("accelcontrol setting=-1");
    for (int i = 0; i < 10; ++i) {
        run(20);
        printf("b %d x %g speed %g wheel %g rev %d\n", i, truck->pos().x, speed(), truck->wheelVelocity(2), truck->reversegear);
    }
}

} // namespace
