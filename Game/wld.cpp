/*
 * Owns the ODE world of the current level. wld_create initialises ODE, tunes the world and runs
 * the registered level's build, which places objects and returns the truck position; a truck is
 * spawned only for a non-zero position. Each create must be paired with wld_destroy. wld_update
 * advances every object, then steps physics in fixed substeps with collisions handled by
 * contact_nearCallback. It stops for good once a body's position is non-finite, then asks the
 * level for win or loss and posts endGame once. Levels add themselves to the table through static
 * LevelRegistration objects, and the draw calls render scenery, terrain and objects.
 */
#include "wld.h"

#include <GLES2/gl2.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "contact.h"
#include "jjassert.h"
#include "nfy.h"
#include "truckobj.h"
#include "wldlevel.h"

int wld_level = -1;
bool wld_created = false;
// Used only by the sandbox (level -1); values outside 0..4 fall back to attachment 2.
int wld_attachment = 0;

namespace {
enum { WORLD_MAX_OBJS = 256 };

dWorldID world = nullptr;
dSpaceID space = nullptr;
dJointGroupID contactgroup = nullptr;
// The world owns these and deletes them in wld_destroy; wld_addObject asserts the 256 capacity.
DynamicWorldObj* objects[WORLD_MAX_OBJS];
int objCnt = 0;
StaticWorldObj* terrain = nullptr;
WorldObj* scenery = nullptr;
TruckObj* truck = nullptr;
VehicleObj* objectOfInterest = nullptr;
bool ended = false;
// A body whose pose went non-finite: the level is lost and stepping stops,
// so the NaN cannot spread through joints and contacts.
bool broken = false;
long substeps = 0;

std::vector<LevelDef>& levelTable() {
    // Built on first use, so registrations running from other files' static constructors find the
    // table ready whatever the initialisation order.
    static std::vector<LevelDef> t;
    return t;
}

bool finite3(const dReal* p) { return std::isfinite(p[0]) && std::isfinite(p[1]) && std::isfinite(p[2]); }

// False (and the world marked broken, once reported) when a body's position is not finite.
bool allFinite() {
    if (broken)
        return false;
    for (int i = 0; i < objCnt; ++i) {
        // Only dynamic objects are checked, by position alone.
        if (!finite3(dBodyGetPosition(objects[i]->body))) {
            printf("ERR object '%s' left the world (non-finite position); the level is lost\n", objects[i]->name);
            broken = true;
            return false;
        }
    }
    return true;
}

// The tool the sandbox's truck carries: the attachment chosen in the menu.
int prongTypeFor(int lvl) {
    switch (lvl) {
    case -1:
        // For example, wld_attachment=7 gives 2.
        return (wld_attachment >= 0 && wld_attachment <= 4) ? wld_attachment : 2;
    case 2:
    case 3:
    case 4:
    case 7:
    case 10:
        return 2;
    case 9:
    case 12:
    case 13:
        return 3;
    case 8:
        return 4;
    case 11:
        return 0;
    default:
        return 1;
    }
}
} // namespace

LevelRegistration::LevelRegistration(const LevelDef& def) { levelTable().push_back(def); }

const LevelDef* level_find(int nr) {
    // A linear search; with duplicate numbers, the first registered level wins.
    for (const LevelDef& d : levelTable())
        if (d.nr == nr)
            return &d;
    return nullptr;
}

dWorldID wld_world() { return world; }
dSpaceID wld_space() { return space; }
void wld_addObject(DynamicWorldObj* o) {
    JJ_ASSERT(objCnt < WORLD_MAX_OBJS);
    objects[objCnt++] = o;
}
void wld_setTerrain(StaticWorldObj* t) { terrain = t; }
void wld_setScenery(WorldObj* s) { scenery = s; }
TruckObj* wld_truck() { return truck; }
VehicleObj* wld_objectOfInterest() { return objectOfInterest; }
void wld_setObjectOfInterest(VehicleObj* v) {
    objectOfInterest = v;
    // Keeps the contact code's context in step with the current vehicle.
    contact_setContext(world, contactgroup, v);
}
int wld_objectCount() { return objCnt; }
DynamicWorldObj* wld_object(int i) { return (i >= 0 && i < objCnt) ? objects[i] : nullptr; }
DynamicWorldObj* wld_find(const char* name) {
    for (int i = 0; i < objCnt; ++i)
        if (objects[i] && strcmp(objects[i]->name, name) == 0)
            return objects[i];
    return nullptr;
}
// These accessors do not check i; it must lie in 0..wld_objectCount()-1.
const char* wld_objectName(int i) { return objects[i]->name; }
vec3_t wld_objectPos(int i) { return objects[i]->pos(); }
vec3_t wld_objectUp(int i) { return objects[i]->up(); }
long wld_substepCount() { return substeps; }

void wld_create(int lvl) {
    JJ_ASSERT(!wld_created);
    wld_level = lvl;
    ended = false;
    broken = false;

    dInitODE2(0);
    // The solver reorders constraints at random: a fixed seed per world makes
    // every level play out the same whatever ran before it.
    dRandSetSeed(0);
    world = dWorldCreate();
    space = dHashSpaceCreate(nullptr);
    // Hash space cell sizes range from 2^-2 to 2^7.
    dHashSpaceSetLevels(space, -2, 7);
    contactgroup = dJointGroupCreate(0);

    // Gravity points along -z, so z is up.
    dWorldSetGravity(world, 0, 0, -4.8);
    // Bodies that stay below both thresholds for 0.15 s stop being simulated until disturbed.
    dWorldSetAutoDisableFlag(world, 1);
    dWorldSetAutoDisableLinearThreshold(world, 0.01);
    dWorldSetAutoDisableAngularThreshold(world, 0.03);
    dWorldSetAutoDisableTime(world, 0.15);
    dWorldSetQuickStepNumIterations(world, 20);
    dWorldSetContactMaxCorrectingVel(world, 40);
    dWorldSetMaxAngularSpeed(world, 62.8);
    dWorldSetERP(world, 0.7);

    objCnt = 0;
    truck = nullptr;
    objectOfInterest = nullptr;
    contact_setContext(world, contactgroup, nullptr);

    float camO = 0.2f, camE = 0.3f, camD = 5.0f;
    vec3_t truckpos(0, 0, 0);
    // An unregistered level builds nothing and gets no truck.
    if (const LevelDef* def = level_find(lvl))
        truckpos = def->build(camO, camE, camD);

    // A zero vector means no truck, so a level cannot place one exactly at the origin.
    if (truckpos.length() > 0) {
        const dReal tp[3] = {truckpos.x, truckpos.y, truckpos.z};
        truck = new TruckObj("truck", world, space, tp, prongTypeFor(lvl));
        wld_setObjectOfInterest(truck);
        wld_addObject(truck);
        truck->setActivated(true);
        nfy_msg("vehicleSwitch vehicle=truck");
    }

    // 128 bytes: the three settings with six decimals need more than 80.
    char msg[128];
    snprintf(msg, sizeof(msg), "cameraControl orbitSetting=%f elevationSetting=%f distSetting=%f", camO, camE, camD);
    nfy_msg(msg);

    wld_created = true;
    printf("world created for level %d\n", lvl);
    printf("objectOfInterest at %p named '%s'\n", (void*)objectOfInterest,
           objectOfInterest ? objectOfInterest->name : "");
}

void wld_destroy() {
    JJ_ASSERT(wld_created);
    // Objects are deleted while the space and world they were created in still exist.
    for (int i = 0; i < objCnt; ++i) {
        delete objects[i];
        objects[i] = nullptr;
    }
    objCnt = 0;
    truck = nullptr;
    delete scenery;
    delete terrain;
    scenery = nullptr;
    terrain = nullptr;
    objectOfInterest = nullptr;
    // The contact context is cleared before its joint group is destroyed.
    contact_setContext(nullptr, nullptr, nullptr);
    dJointGroupEmpty(contactgroup);
    dJointGroupDestroy(contactgroup);
    dSpaceDestroy(space);
    dWorldDestroy(world);
    dCloseODE();
    contactgroup = nullptr;
    space = nullptr;
    world = nullptr;
    wld_created = false;
    printf("world destroyed\n");
}

void wld_update(float dt, bool slow) {
    for (int i = 0; i < objCnt; ++i)
        objects[i]->update(dt);

    // For example, dt=0.033 gives ceil(2.2) = 3 steps of 0.01501 (0.045 s simulated), or 5 steps
    // of 0.007505 when slow; dt=0 runs no step.
    const float simstep = slow ? 0.007505f : 0.01501f;
    const int nrofsteps = (int)std::ceil(dt / simstep);
    for (int s = 0; s < nrofsteps && !broken; ++s) {
        // Checked before every collision pass: ODE's broad phase cannot take a non-finite box.
        if (!allFinite())
            break;
        if (objectOfInterest)
            objectOfInterest->highFrequencyUpdate(simstep);
        dSpaceCollide(space, nullptr, contact_nearCallback);
        dWorldQuickStep(world, simstep);
        // Contact joints last for a single step; the next collide pass makes new ones.
        dJointGroupEmpty(contactgroup);
        ++substeps;
    }

    bool win = false, lose = false;
    // Also catches a body that went non-finite in the last substep.
    if (!broken)
        allFinite();
    if (broken) {
        lose = true;
    } else if (const LevelDef* def = level_find(wld_level)) {
        def->checkWin(win, lose);
    }
    // ended keeps endGame to one message per world.
    if ((win || lose) && !ended) {
        char msg[80];
        snprintf(msg, sizeof(msg), "endGame win=%d level=%d", win ? 1 : 0, wld_level);
        ended = true;
        nfy_msg(msg);
    }
}

vec3_t wld_poi() {
    JJ_ASSERT(objectOfInterest);
    return objectOfInterest->poi();
}

vec3_t wld_doi() {
    JJ_ASSERT(objectOfInterest);
    return objectOfInterest->fwd();
}

const char* wld_vehicleName() { return objectOfInterest ? objectOfInterest->name : nullptr; }

void wld_draw(const rendercontext_t& rc) {
    glUniform1f(rc.fogintensityUniform, 0.13f);
    if (scenery)
        scenery->draw(rc);
    if (terrain)
        terrain->draw(rc);
    for (int i = 0; i < objCnt; ++i)
        objects[i]->draw(rc);
}

void wld_drawShadow(const rendercontext_t& rc) {
    if (terrain)
        terrain->drawShadow(rc);
    for (int i = 0; i < objCnt; ++i)
        objects[i]->drawShadow(rc);
}

void wld_drawEdge(const rendercontext_t& rc) {
    glUniform1f(rc.edge_fogintensityUniform, 0.2f);
    if (terrain)
        terrain->drawEdge(rc);
    for (int i = 0; i < objCnt; ++i)
        objects[i]->drawEdge(rc);
}
