#include "wld.h"
#include "wldlevel.h"
#include "jjassert.h"
#include <vector>
// placeholder body: replaced by the world implementation
int wld_level = -1;
bool wld_created = false;
int wld_attachment = 0;
namespace { std::vector<LevelDef>* defs; }
LevelRegistration::LevelRegistration(const LevelDef& d) { static std::vector<LevelDef> v; defs = &v; v.push_back(d); }
const LevelDef* level_find(int nr) { if (defs) for (auto& d : *defs) if (d.nr == nr) return &d; return nullptr; }
void wld_create(int lvl) { JJ_ASSERT(!wld_created); wld_level = lvl; wld_created = true; }
void wld_destroy() { JJ_ASSERT(wld_created); wld_created = false; }
void wld_update(float, bool) {}
vec3_t wld_poi() { return vec3_t(); }
vec3_t wld_doi() { return vec3_t(1, 0, 0); }
const char* wld_vehicleName() { return nullptr; }
void wld_draw(const rendercontext_t&) {}
void wld_drawShadow(const rendercontext_t&) {}
void wld_drawEdge(const rendercontext_t&) {}
int wld_objectCount() { return 0; }
const char* wld_objectName(int) { return ""; }
vec3_t wld_objectPos(int) { return vec3_t(); }
vec3_t wld_objectUp(int) { return vec3_t(0, 0, 1); }
dWorldID wld_world() { return nullptr; }
dSpaceID wld_space() { return nullptr; }
void wld_addObject(DynamicWorldObj*) {}
void wld_setTerrain(StaticWorldObj*) {}
void wld_setScenery(WorldObj*) {}
TruckObj* wld_truck() { return nullptr; }
VehicleObj* wld_objectOfInterest() { return nullptr; }
void wld_setObjectOfInterest(VehicleObj*) {}
DynamicWorldObj* wld_object(int) { return nullptr; }
DynamicWorldObj* wld_find(const char*) { return nullptr; }
