// The vehicle tests' world: frames stepped without contacts, and the truck's rear motor readers.
#pragma once

#include <ode/ode.h>

#include "nfy.h"
#include "physfixture.h"
#include "truckobj.h"

class VehicleWorldTest : public PhysicsWorldTest {
  protected:
    // One frame as the world runs it: updates, then three sub-steps (no contacts).
    void frame(TruckObj* t, float dt = 1 / 60.0f) {
        t->update(dt);
        for (int i = 0; i < 3; ++i)
            dWorldQuickStep(world, 0.007505);
    }
    static float rearTarget(const TruckObj* t) { return (float)-dJointGetHinge2Param(t->joint[2], dParamVel2); }
    static float rearForce(const TruckObj* t) { return (float)dJointGetHinge2Param(t->joint[2], dParamFMax2); }
};

// Counts bus messages of one label.
struct MsgCounter {
    static int& count() {
        static int n = 0;
        return n;
    }
    static void cb(const char*) { ++count(); }
};
