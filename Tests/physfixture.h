// A bare physics world with the game's world parameters and the real contact
// handler, on the headless GL context (object construction registers models
// with the geometry database).
#pragma once

#include <ode/ode.h>

#include <vector>

#include "contact.h"
#include "geomdb.h"
#include "glfixture.h"

class PhysicsWorldTest : public GLTest {
  protected:
    void SetUp() override {
        dInitODE2(0);
        world = dWorldCreate();
        dWorldSetGravity(world, 0, 0, -4.8);
        dWorldSetQuickStepNumIterations(world, 20);
        dWorldSetERP(world, 0.7);
        space = dHashSpaceCreate(nullptr);
        dHashSpaceSetLevels(space, -2, 7);
        group = dJointGroupCreate(0);
        contact_setContext(world, group, nullptr);
    }
    void TearDown() override {
        contact_setObserver(nullptr);
        contact_setContext(nullptr, nullptr, nullptr);
        dJointGroupEmpty(group);
        dJointGroupDestroy(group);
        dSpaceDestroy(space);
        dWorldDestroy(world);
        dCloseODE();
        geomdb_clear();
    }
    // One sub-step as the world takes it: collide, quick-step, empty the contacts.
    void step(int n = 1, dReal dt = 0.007505) {
        for (int i = 0; i < n; ++i) {
            dSpaceCollide(space, nullptr, contact_nearCallback);
            dWorldQuickStep(world, dt);
            dJointGroupEmpty(group);
        }
    }
    // The body's geoms in creation order (ODE keeps them newest first).
    static std::vector<dGeomID> geomsOf(dBodyID body) {
        std::vector<dGeomID> v;
        for (dGeomID g = dBodyGetFirstGeom(body); g; g = dBodyGetNextGeom(g))
            v.insert(v.begin(), g);
        return v;
    }

    dWorldID world = nullptr;
    dSpaceID space = nullptr;
    dJointGroupID group = nullptr;
};
