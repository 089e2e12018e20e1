/*
 * Builds the seal's two parts, a pin and a door, each as a body whose geoms live in its own child
 * space. Each constructor makes the space before adding geoms. Each destructor frees the geoms
 * first and then the emptied space. Both parts share the space setup in makeOwnSpace.
 */
#include "seal.h"

#include "models.h"
#include "propgeom.h"

namespace {
// The bracket pairs at x = -0.08 and x = +0.08 leave a 0.11 gap between their inner faces, at y =
// -0.6 and y = +0.6 on each cross bar.
const PropBox kDoorBoxes[15] = {
    // cross bars
    {0.21, 1.09, 0.1, 0, 0, 0.35},
    {0.21, 1.09, 0.1, 0, 0, -0.15},
    // bar ends
    {0.21, 0.05, 0.1, 0, -0.68, 0.35},
    {0.21, 0.05, 0.1, 0, 0.68, 0.35},
    {0.21, 0.05, 0.1, 0, -0.68, -0.15},
    {0.21, 0.05, 0.1, 0, 0.68, -0.15},
    // bracket pairs the pins stand between
    {0.05, 0.11, 0.1, -0.08, -0.6, 0.35},
    {0.05, 0.11, 0.1, 0.08, -0.6, 0.35},
    {0.05, 0.11, 0.1, -0.08, 0.6, 0.35},
    {0.05, 0.11, 0.1, 0.08, 0.6, 0.35},
    {0.05, 0.11, 0.1, -0.08, -0.6, -0.15},
    {0.05, 0.11, 0.1, 0.08, -0.6, -0.15},
    {0.05, 0.11, 0.1, -0.08, 0.6, -0.15},
    {0.05, 0.11, 0.1, 0.08, 0.6, -0.15},
    // leaf
    {0.07, 0.9, 0.6, 0, 0, 0},
};

// The pieces destroy their own geoms; the space must not do it a second time.
dSpaceID makeOwnSpace(dSpaceID parentSpace) {
    dSpaceID s = dSimpleSpaceCreate(parentSpace);
    // Cleanup is turned off so that destroying the space frees none of its geoms.
    dSpaceSetCleanup(s, 0);
    return s;
}
} // namespace

SealPin::SealPin(const char* n, dWorldID world, dSpaceID parentSpace, const dReal* pos)
    : DynamicWorldObj(n, &dsc_sealpin, world) {
    dBodySetPosition(body, pos[0], pos[1], pos[2]);
    prop_setBoxMass(body, 2.0, 0.1, 0.1, 1);
    space = makeOwnSpace(parentSpace);
    // The head is a 0.26 x 0.15 plate centred 0.4 up the pin. Two copies form a six-pointed head.
    const PropBox head = {0.26, 0.15, 0.1, 0, 0, 0.4};
    geoms[0] = prop_addBox(space, body, this, head, CAT_BODY, COLL_BODY, PROP_AXIS_Z, 0);
    // The second copy is turned 60 degrees about Z. The first passes Z with angle 0, which leaves
    // it unturned.
    geoms[1] = prop_addBox(space, body, this, head, CAT_BODY, COLL_BODY, PROP_AXIS_Z, 1.0471976);
    // The capsule's cylinder is 0.7 long with 0.05 caps, reaching z -0.4..0.4, so its top meets
    // the head's centre.
    geoms[2] = prop_attach(dCreateCapsule(space, 0.05, 0.7), body, this, 0, 0, 0, CAT_BODY, COLL_BODY);
}

SealPin::~SealPin() {
    // Destroying the geoms first leaves the space empty when it goes.
    prop_destroyGeoms(geoms, 3);
    dSpaceDestroy(space);
}

SealDoor::SealDoor(const char* n, dWorldID world, dSpaceID parentSpace, const dReal* pos)
    : DynamicWorldObj(n, &dsc_sealdoor, world) {
    dBodySetPosition(body, pos[0], pos[1], pos[2]);
    prop_setBoxMass(body, 0.4, 0.2, 1.6, 1.2);
    // The damping slows the door's turning so it does not keep swinging.
    dBodySetAngularDamping(body, 0.06);
    space = makeOwnSpace(parentSpace);
    for (int i = 0; i < 15; ++i)
        geoms[i] = prop_addBox(space, body, this, kDoorBoxes[i], CAT_BODY, COLL_BODY);
}

SealDoor::~SealDoor() {
    prop_destroyGeoms(geoms, 15);
    dSpaceDestroy(space);
}
