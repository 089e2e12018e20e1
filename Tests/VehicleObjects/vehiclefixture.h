// A bare physics world for the vehicle tests, with the game's world parameters,
// on a real GL context (models register their buffers on construction).
#pragma once

#include <ode/ode.h>

#include "glfixture.h"
#include "nfy.h"
#include "truckobj.h"

class VehicleWorldTest : public GLTest {
  protected:
    void SetUp() override {
        dInitODE2(0);
        world = dWorldCreate();
        dWorldSetGravity(world, 0, 0, -4.8);
        dWorldSetQuickStepNumIterations(world, 20);
        dWorldSetERP(world, 0.7);
        space = dHashSpaceCreate(nullptr);
    }
    void TearDown() override {
        dSpaceDestroy(space);
        dWorldDestroy(world);
        dCloseODE();
    }
    // One frame as the world runs it: updates, then three sub-steps (no contacts).
    void frame(TruckObj* t, float dt = 1 / 60.0f) {
        t->update(dt);
        for (int i = 0; i < 3; ++i)
            dWorldQuickStep(world, 0.007505);
    }
    static float rearTarget(const TruckObj* t) { return (float)-dJointGetHinge2Param(t->joint[2], dParamVel2); }
    static float rearForce(const TruckObj* t) { return (float)dJointGetHinge2Param(t->joint[2], dParamFMax2); }

    dWorldID world = nullptr;
    dSpaceID space = nullptr;
};

// Counts bus messages of one label.
struct MsgCounter {
    static int& count() {
        static int n = 0;
        return n;
    }
    static void cb(const char*) { ++count(); }
};
