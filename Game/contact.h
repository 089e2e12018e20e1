// The contact handler: turns touching geom pairs into contact joints with the
// surface their categories call for (tyres, belt, prongs, the common surface).
#pragma once

#include <ode/ode.h>

class VehicleObj;

enum { CONTACT_MAX_PER_PAIR = 32 };

// The world the contacts go into and the driven vehicle (whose wheels roll).
void contact_setContext(dWorldID world, dJointGroupID group, VehicleObj* objectOfInterest);
// Broad-phase callback for dSpaceCollide; data is unused.
void contact_nearCallback(void* data, dGeomID o1, dGeomID o2);
// Test hook: called with every contact right before its joint is made.
void contact_setObserver(void (*observer)(const dContact& c, dGeomID o1, dGeomID o2));
