// What level code sees of the world: the services a level's construction and
// goal test use, and the registration through which a level family plugs in.
// Each family of levels lives in its own file under Game/ and registers its
// levels with JJ_LEVEL; the world finds them by number.
#pragma once

#include <ode/ode.h>

#include "dynamicworldobj.h"
#include "staticworldobj.h"
#include "vmath.h"

class TruckObj;
class VehicleObj;

struct LevelDef {
    int nr;
    // Builds terrain, scenery and objects; sets the camera's orbit, elevation
    // and distance; returns the truck's start position ((0,0,0): no truck).
    vec3_t (*build)(float& camO, float& camE, float& camD);
    // Goal test after every world update.
    void (*checkWin)(bool& win, bool& lose);
};

struct LevelRegistration {
    explicit LevelRegistration(const LevelDef& def);
};
const LevelDef* level_find(int nr);

#define JJ_LEVEL_CAT2(a, b) a##b
#define JJ_LEVEL_CAT(a, b) JJ_LEVEL_CAT2(a, b)
#define JJ_LEVEL(nr, build, check)                                                                                     \
    static LevelRegistration JJ_LEVEL_CAT(jj_level_reg_, __LINE__)(LevelDef{nr, build, check})

// World services for level code (valid while the world is being built or runs).
dWorldID wld_world();
dSpaceID wld_space();
void wld_addObject(DynamicWorldObj* o);
void wld_setTerrain(StaticWorldObj* t);
void wld_setScenery(WorldObj* s);
TruckObj* wld_truck();
VehicleObj* wld_objectOfInterest();
void wld_setObjectOfInterest(VehicleObj* v);
DynamicWorldObj* wld_object(int i);
// First object with this exact name, or null.
DynamicWorldObj* wld_find(const char* name);
// Physics sub-steps taken since start-up (for tests and benchmarks).
long wld_substepCount();
