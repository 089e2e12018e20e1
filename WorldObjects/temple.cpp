/*
 * Builds the temple pillar and cornice, each as one body of box geoms in the parent space; the
 * pillar adds two spheres and lightens when gripped.
 */
#include "temple.h"

#include "models.h"
#include "propgeom.h"

namespace {
const PropBox kPillar[5] = {
    {0.4, 0.4, 0.1, 0, 0, 0.75}, // abaci
    {0.4, 0.4, 0.1, 0, 0, -0.75},
    {0.22, 0.22, 0.074, 0, 0, 0.666}, // necks
    {0.22, 0.22, 0.074, 0, 0, -0.666},
    {0.12, 0.12, 1.1, 0, 0, 0}, // shaft
};
// Eight degrees in radians.
const dReal kEightDeg = 0.13962634;
const PropBox kCornice[5] = {
    {3.4, 0.2, 0.24, 0, 0, -0.1}, // beam
    {1.7, 0.1, 0.4, -0.82, 0, 0.1}, // pediment halves
    {1.7, 0.1, 0.4, 0.82, 0, 0.1},
    {1.75, 0.2, 0.05, -0.85, 0, 0.3}, // raking mouldings
    {1.75, 0.2, 0.05, 0.85, 0, 0.3},
};
const dReal kCorniceAngle[5] = {0, -kEightDeg, kEightDeg, -kEightDeg, kEightDeg};
} // namespace

TemplePillar::TemplePillar(const char* n, dWorldID world, dSpaceID parentSpace, const dReal* pos)
    : DynamicWorldObj(n, &dsc_templepillar, world) {
    dBodySetPosition(body, pos[0], pos[1], pos[2]);
    prop_setBoxMass(body, 2.6, 0.12, 0.12, 1.1);
    for (int i = 0; i < 5; ++i)
        geoms[i] = prop_addBox(parentSpace, body, this, kPillar[i], CAT_BODY, COLL_BODY);
    // Two spheres of radius 0.15, centred 0.62 above and below the middle, follow the five boxes
    // in slots 5 and 6.
    geoms[5] = prop_attach(dCreateSphere(parentSpace, 0.15), body, this, 0, 0, 0.62, CAT_BODY, COLL_BODY);
    geoms[6] = prop_attach(dCreateSphere(parentSpace, 0.15), body, this, 0, 0, -0.62, CAT_BODY, COLL_BODY);
}

TemplePillar::~TemplePillar() { prop_destroyGeoms(geoms, 7); }

// Only the mass changes, 2.6 when free and 0.6 when gripped; the box sizes stay those of the
// shaft.
void TemplePillar::setGrip(bool gripped) { prop_setBoxMass(body, gripped ? 0.6 : 2.6, 0.12, 0.12, 1.1); }

TempleCornice::TempleCornice(const char* n, dWorldID world, dSpaceID parentSpace, const dReal* pos)
    : DynamicWorldObj(n, &dsc_templecornice, world) {
    dBodySetPosition(body, pos[0], pos[1], pos[2]);
    prop_setBoxMass(body, 0.6, 3.4, 0.2, 0.24);
    for (int i = 0; i < 5; ++i)
        geoms[i] = prop_addBox(parentSpace, body, this, kCornice[i], CAT_BODY, COLL_BODY, PROP_AXIS_Y,
                               kCorniceAngle[i]);
}

TempleCornice::~TempleCornice() { prop_destroyGeoms(geoms, 5); }
