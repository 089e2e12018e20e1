// Props and building pieces: mass, geoms (shape, size, offset, rotation,
// category words, owner), models that fit their geoms, the grip masses,
// BoxObj's shifted box and the pieces that keep a space of their own.
#include <cmath>
#include <functional>

#include "boxobj.h"
#include "bridgesegment.h"
#include "collide.h"
#include "crate.h"
#include "cylobj.h"
#include "frame.h"
#include "girder.h"
#include "heavyweight.h"
#include "house.h"
#include "markerpole.h"
#include "models.h"
#include "packcrate.h"
#include "prisonwall.h"
#include "propfixture.h"
#include "seal.h"
#include "shutter.h"
#include "sphereobj.h"
#include "stacker.h"
#include "temple.h"
#include "tombseal.h"

// BoxObj shifts its box with ODE's geometry transform, deprecated but current.
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

namespace {

// Short names for the category and collide words, to keep the spec table readable.
const unsigned long B = CAT_BODY, BC = COLL_BODY, P = CAT_PASSPRONG, PC = COLL_PASSPRONG, G = CAT_GRIPONLY,
                    GC = COLL_GRIPONLY;
// The axis of a geom's offset rotation; NONE means identity and leaves the angle unused.
enum Axis { NONE, AX, AY, AZ };

// One expected geom: shape ('B' box a x b x c, 'C' capsule radius a length b,
// 'Y' cylinder radius a length b, 'S' sphere radius a), offset, offset
// rotation (none: identity), category and collide words.
struct GeomSpec {
    char kind;
    dReal a, b, c;
    dReal x, y, z;
    Axis axis;
    dReal angle;
    unsigned long cat, coll;
};

// Builds one prop at a position in the given world and space. The caller owns the returned object
// and deletes it.
typedef std::function<DynamicWorldObj*(dWorldID, dSpaceID, const dReal*)> Maker;

// Everything one prop class must produce. geoms are listed in the order geomsOf returns them,
// because the test compares index by index. ownSpace marks classes whose geoms live in a space of
// their own inside the given one.
struct PropSpec {
    const char* cls;
    Maker make;
    geomdesc_t* model;
    bool ownSpace;
    // The body's mass must equal a box of this density and these sides.
    dReal density, mx, my, mz; // mass box
    std::vector<GeomSpec> geoms;
};

// Q, H and E are rotation angles in radians for the table. o is the offset of the pack crate's
// grip bars from its centre.
const dReal Q = 0.7853982, H = 1.5707964, E = 0.13962634, o = 0.15;

// A box with the ordinary body words and no offset rotation unless asked.
GeomSpec box(dReal a, dReal b, dReal c, dReal x, dReal y, dReal z, unsigned long cat = B, unsigned long coll = BC,
             Axis axis = NONE, dReal angle = 0) {
    return GeomSpec{'B', a, b, c, x, y, z, axis, angle, cat, coll};
}
// A rotated box with the ordinary body words.
GeomSpec rbox(dReal a, dReal b, dReal c, dReal x, dReal y, dReal z, Axis axis, dReal angle) {
    return box(a, b, c, x, y, z, B, BC, axis, angle);
}

// Built once, on first use, and shared by the construction test and the model-fit test.
const std::vector<PropSpec>& propSpecs() {
    static const std::vector<PropSpec> specs = {
        {"Crate",
         [](dWorldID w, dSpaceID s, const dReal* p) { return new Crate("crate", &dsc_crate, w, s, p); },
         &dsc_crate, false, 1.0, 0.26, 0.26, 0.35,
         {box(0.34, 0.34, 0.1, 0, 0, -0.175), box(0.34, 0.34, 0.1, 0, 0, 0.175), box(0.26, 0.26, 0.35, 0, 0, 0)}},
        {"PackCrate", [](dWorldID w, dSpaceID s, const dReal* p) { return new PackCrate("packcrate", w, s, p); },
         &dsc_packcrate, false, 0.4, 0.4, 0.4, 0.4,
         {box(0.4, 0.4, 0.4, 0, 0, 0, P, PC), box(0.4, 0.1, 0.1, 0, -o, -o, G, GC), box(0.4, 0.1, 0.1, 0, -o, o, G, GC),
          box(0.4, 0.1, 0.1, 0, o, -o, G, GC), box(0.4, 0.1, 0.1, 0, o, o, G, GC),
          box(0.1, 0.19, 0.1, -o, 0, -o, G, GC), box(0.1, 0.19, 0.1, -o, 0, o, G, GC),
          box(0.1, 0.19, 0.1, o, 0, -o, G, GC), box(0.1, 0.19, 0.1, o, 0, o, G, GC),
          box(0.1, 0.1, 0.19, -o, -o, 0, G, GC), box(0.1, 0.1, 0.19, -o, o, 0, G, GC),
          box(0.1, 0.1, 0.19, o, -o, 0, G, GC), box(0.1, 0.1, 0.19, o, o, 0, G, GC)}},
        {"Frame", [](dWorldID w, dSpaceID s, const dReal* p) { return new Frame("frame", w, s, p); }, &dsc_frame,
         false, 0.1, 0.9, 0.1, 0.9,
         {box(0.79, 0.1, 0.05, 0, 0, -0.425), box(0.79, 0.1, 0.05, 0, 0, 0.425), box(0.05, 0.1, 0.9, -0.425, 0, 0),
          box(0.05, 0.1, 0.9, 0.425, 0, 0)}},
        {"Girder", [](dWorldID w, dSpaceID s, const dReal* p) { return new Girder("girder", w, s, p); }, &dsc_girder,
         false, 0.2, 1.98, 0.2, 0.2,
         {box(1.98, 0.08, 0.08, 0, 0, 0.12), box(1.98, 0.2, 0.05, 0, 0, -0.025), box(0.7, 0.08, 0.08, -0.5, 0, 0.04),
          box(0.7, 0.08, 0.08, 0.5, 0, 0.04)}},
        {"MarkerPole", [](dWorldID w, dSpaceID s, const dReal* p) { return new MarkerPole("pole", w, s, p); },
         &dsc_markerpole, false, 9.0, 0.1, 0.1, 0.6,
         {box(0.1, 0.1, 0.6, 0, 0, 0), box(0.2, 0.2, 0.05, 0, 0, -0.325)}},
        {"PrisonWall", [](dWorldID w, dSpaceID s, const dReal* p) { return new PrisonWall("wall", w, s, p); },
         &dsc_prisonwall, false, 0.2, 0.1, 0.98, 1.2,
         {box(0.1, 0.98, 1.2, 0, 0, 0), box(0.1, 0.8, 0.2, 0, 0, -0.7), box(0.7, 0.8, 0.1, 0, 0, -0.55),
          box(0.1, 0.98, 0.1, 0, 0, 0.75), box(0.1, 0.29, 0.1, 0, -0.35, 0.65), box(0.1, 0.29, 0.1, 0, 0.35, 0.65)}},
        {"Shutter", [](dWorldID w, dSpaceID s, const dReal* p) { return new Shutter("shutter", w, s, p); },
         &dsc_shutter, false, 2.0, 0.36, 0.05, 0.3,
         {box(0.36, 0.05, 0.3, 0, 0, 0), box(0.36, 0.05, 0.05, 0, 0, 0.275)}},
        {"Stacker", [](dWorldID w, dSpaceID s, const dReal* p) { return new Stacker("stacker", w, s, p); },
         &dsc_stacker, false, 9.0, 0.1, 0.1, 0.05,
         {rbox(0.1, 0.0707, 0.0707, 0, 0.05, 0.25, AX, Q), rbox(0.1, 0.0707, 0.0707, 0, -0.05, 0.25, AX, Q),
          rbox(0.0707, 0.1, 0.0707, 0.05, 0, 0.25, AY, Q), rbox(0.0707, 0.1, 0.0707, -0.05, 0, 0.25, AY, Q),
          box(0.1, 0.1, 0.05, 0, 0, 0.275), box(0.3414, 0.3414, 0.05, 0, 0, 0.225),
          box(0.035, 0.27, 0.4, -0.118, 0, 0), box(0.035, 0.27, 0.4, 0.118, 0, 0),
          box(0.27, 0.035, 0.4, 0, -0.118, 0), box(0.27, 0.035, 0.4, 0, 0.118, 0)}},
        {"BridgeSegment",
         [](dWorldID w, dSpaceID s, const dReal* p) { return new BridgeSegment("segment", w, s, p); },
         &dsc_bridgesegment, false, 0.1, 2, 1, 0.05,
         {box(0.93, 0.45, 0.05, -0.515, -0.275, 0, G, GC), box(0.93, 0.45, 0.05, 0.515, -0.275, 0, G, GC),
          box(0.93, 0.45, 0.05, 0.515, 0.275, 0, G, GC), box(0.93, 0.45, 0.05, -0.515, 0.275, 0, G, GC),
          box(0.58, 0.1, 0.05, 0.69, 0.075, 0, G, GC), box(0.58, 0.1, 0.05, -0.69, 0.075, 0, G, GC),
          box(0.1, 0.1, 0.05, 0, 0.45, 0, G, GC), box(0.1, 0.1, 0.05, 0, -0.45, 0, G, GC),
          box(0.3, 0.3, 0.05, 0, 0, 0, G, GC), box(0.08, 1, 0.1, 0.94, 0, -0.075),
          box(0.08, 1, 0.1, -0.94, 0, -0.075), box(1.96, 1, 0.05, 0, 0, 0, P, PC)}},
        {"HeavyWeight", [](dWorldID w, dSpaceID s, const dReal* p) { return new HeavyWeight("weight", w, s, p); },
         &dsc_heavyweight, false, 0.275, 0.8, 0.8, 0.8,
         {box(0.8, 0.8, 0.8, 0, 0, 0), GeomSpec{'Y', 0.19, 0.05, 0, 0, 0, 0.55, NONE, 0, B, BC}}},
        {"SealPin", [](dWorldID w, dSpaceID s, const dReal* p) { return new SealPin("sealpin", w, s, p); },
         &dsc_sealpin, true, 2.0, 0.1, 0.1, 1,
         {rbox(0.26, 0.15, 0.1, 0, 0, 0.4, AZ, 0), rbox(0.26, 0.15, 0.1, 0, 0, 0.4, AZ, 1.0471976),
          GeomSpec{'C', 0.05, 0.7, 0, 0, 0, 0, NONE, 0, B, BC}}},
        {"SealDoor", [](dWorldID w, dSpaceID s, const dReal* p) { return new SealDoor("sealdoor", w, s, p); },
         &dsc_sealdoor, true, 0.4, 0.2, 1.6, 1.2,
         {box(0.21, 1.09, 0.1, 0, 0, 0.35), box(0.21, 1.09, 0.1, 0, 0, -0.15), box(0.21, 0.05, 0.1, 0, -0.68, 0.35),
          box(0.21, 0.05, 0.1, 0, 0.68, 0.35), box(0.21, 0.05, 0.1, 0, -0.68, -0.15),
          box(0.21, 0.05, 0.1, 0, 0.68, -0.15), box(0.05, 0.11, 0.1, -0.08, -0.6, 0.35),
          box(0.05, 0.11, 0.1, 0.08, -0.6, 0.35), box(0.05, 0.11, 0.1, -0.08, 0.6, 0.35),
          box(0.05, 0.11, 0.1, 0.08, 0.6, 0.35), box(0.05, 0.11, 0.1, -0.08, -0.6, -0.15),
          box(0.05, 0.11, 0.1, 0.08, -0.6, -0.15), box(0.05, 0.11, 0.1, -0.08, 0.6, -0.15),
          box(0.05, 0.11, 0.1, 0.08, 0.6, -0.15), box(0.07, 0.9, 0.6, 0, 0, 0)}},
        {"TombSeal", [](dWorldID w, dSpaceID s, const dReal* p) { return new TombSeal("tombseal", w, s, p); },
         &dsc_tombseal, false, 0.1, 1.8, 1.8, 0.1,
         {box(1.8, 1.8, 0.1, 0, 0, 0), box(0.1, 2, 0.2, -0.95, 0, -0.05), box(0.1, 2, 0.2, 0.95, 0, -0.05),
          box(2, 0.1, 0.2, 0, -0.95, -0.05), box(2, 0.1, 0.2, 0, 0.95, -0.05), box(0.07, 0.18, 0.2, -0.324, 0, 0.15),
          box(0.07, 0.18, 0.2, 0.324, 0, 0.15), GeomSpec{'C', 0.1, 0.87, 0, 0, 0, 0.25, AY, H, B, BC}}},
        {"Chimney", [](dWorldID w, dSpaceID s, const dReal* p) { return new Chimney("chimney", w, s, p); },
         &dsc_chimney, false, 0.12, 0.2, 0.2, 1.35,
         {box(0.2, 0.2, 1.35, 0, 0, 0.075), box(0.2, 0.3, 0.05, 0, 0, 0.875), box(0.15, 0.2, 0.3, -0.175, 0, -0.45),
          box(0.2, 0.05, 0.2, 0, 0.125, 0.8), box(0.2, 0.05, 0.2, 0, -0.125, 0.8)}},
        {"HouseBack", [](dWorldID w, dSpaceID s, const dReal* p) { return new HouseBack("houseback", w, s, p); },
         &dsc_houseback, false, 0.12, 0.05, 1, 1,
         {rbox(0.05, 0.707, 0.707, 0, 0, 0.3, AX, Q), rbox(0.125, 0.1, 0.06, -0.0875, 0, 0.7, AX, 0),
          rbox(0.05, 1, 0.5, 0, 0, 0.05, AX, 0), rbox(0.05, 0.4, 0.3, 0, 0.3, -0.35, AX, 0),
          rbox(0.05, 0.4, 0.3, 0, -0.3, -0.35, AX, 0), rbox(0.1, 0.05, 0.3, -0.075, -0.425, -0.35, AX, 0),
          rbox(0.1, 0.05, 0.3, -0.075, 0.425, -0.35, AX, 0)}},
        {"HouseFront", [](dWorldID w, dSpaceID s, const dReal* p) { return new HouseFront("housefront", w, s, p); },
         &dsc_housefront, false, 0.12, 0.05, 1, 1,
         {rbox(0.05, 0.707, 0.707, 0, 0, 0.3, AX, Q), rbox(0.3, 0.1, 0.06, 0, 0, 0.7, AX, 0),
          rbox(0.05, 1, 0.5, 0, 0, 0.15, AX, 0), rbox(0.05, 0.1, 0.5, 0, -0.45, -0.25, AX, 0),
          rbox(0.05, 0.7, 0.5, 0, 0.15, -0.25, AX, 0), rbox(0.1, 0.05, 0.3, 0.075, -0.425, -0.35, AX, 0),
          rbox(0.1, 0.05, 0.3, 0.075, 0.425, -0.35, AX, 0), rbox(0.15, 0.7, 0.05, -0.1, 0.15, -0.375, AX, 0)}},
        {"HouseWall", [](dWorldID w, dSpaceID s, const dReal* p) { return new HouseWall("leftwall", w, s, p); },
         &dsc_housewall, false, 0.12, 1.25, 0.05, 0.8,
         {box(1.24, 0.05, 0.3, 0, 0, -0.25), box(1.24, 0.05, 0.15, 0, 0, 0.275), box(0.29, 0.05, 0.3, 0.475, 0, 0.05),
          box(0.29, 0.05, 0.3, -0.475, 0, 0.05), box(0.05, 0.35, 0.2, 0.425, 0, -0.2),
          box(0.05, 0.34, 0.2, -0.425, 0, -0.2)}},
        {"HouseRoof", [](dWorldID w, dSpaceID s, const dReal* p) { return new HouseRoof("houseroof", w, s, p); },
         &dsc_houseroof, false, 0.12, 1.25, 0.3, 0.3,
         {rbox(1.24, 0.85, 0.025, 0, 0.3, 0, AX, -Q), rbox(1.24, 0.85, 0.025, 0, -0.3, 0, AX, Q),
          GeomSpec{'C', 0.075, 1.09, 0, 0, 0, 0.37, AY, H, B, BC}}},
        {"TemplePillar", [](dWorldID w, dSpaceID s, const dReal* p) { return new TemplePillar("pillar", w, s, p); },
         &dsc_templepillar, false, 2.6, 0.12, 0.12, 1.1,
         {box(0.4, 0.4, 0.1, 0, 0, 0.75), box(0.4, 0.4, 0.1, 0, 0, -0.75), box(0.22, 0.22, 0.074, 0, 0, 0.666),
          box(0.22, 0.22, 0.074, 0, 0, -0.666), box(0.12, 0.12, 1.1, 0, 0, 0),
          GeomSpec{'S', 0.15, 0, 0, 0, 0, 0.62, NONE, 0, B, BC}, GeomSpec{'S', 0.15, 0, 0, 0, 0, -0.62, NONE, 0, B, BC}}},
        {"TempleCornice",
         [](dWorldID w, dSpaceID s, const dReal* p) { return new TempleCornice("cornice", w, s, p); },
         &dsc_templecornice, false, 0.6, 3.4, 0.2, 0.24,
         {rbox(3.4, 0.2, 0.24, 0, 0, -0.1, AY, 0), rbox(1.7, 0.1, 0.4, -0.82, 0, 0.1, AY, -E),
          rbox(1.7, 0.1, 0.4, 0.82, 0, 0.1, AY, E), rbox(1.75, 0.2, 0.05, -0.85, 0, 0.3, AY, -E),
          rbox(1.75, 0.2, 0.05, 0.85, 0, 0.3, AY, E)}},
    };
    return specs;
}

class PropTest : public PropWorldTest {};

// Rebuilds the expected mass with dMassSetBox and compares it with the body's. The mass uses a
// relative tolerance of 1e-9.
void expectMassOfBox(dBodyID body, dReal density, dReal x, dReal y, dReal z, const char* what) {
    dMass want, got;
    dMassSetZero(&want);
    dMassSetBox(&want, density, x, y, z);
    dBodyGetMass(body, &got);
    EXPECT_NEAR(want.mass, got.mass, 1e-9 * want.mass) << what;
    // Indices 0, 5 and 10 are the diagonal of ODE's 3×4 inertia layout. The tiny absolute term
    // keeps the check working when an expected moment is 0.
    for (int i : {0, 5, 10})
        EXPECT_NEAR(want.I[i], got.I[i], 1e-9 * want.I[i] + 1e-15) << what << " inertia " << i;
    // The centre of mass must sit exactly at the body origin.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(0.0, got.c[i]) << what;
}

TEST_F(PropTest, EveryClassBuildsItsBodyMassAndGeomsAsSpecified) {
    // An off-origin position, so geom offsets cannot pass by coinciding with world coordinates.
    const dReal pos[3] = {1.5, -2.0, 3.25};
    for (const PropSpec& ps : propSpecs()) {
        SCOPED_TRACE(ps.cls);
        DynamicWorldObj* obj = ps.make(world, space, pos);
        EXPECT_EQ(ps.model, obj->geomdesc);
        // The body's user data must point back to the object.
        EXPECT_EQ(obj, dBodyGetData(obj->body));
        const dReal* bp = dBodyGetPosition(obj->body);
        EXPECT_EQ(pos[0], bp[0]);
        EXPECT_EQ(pos[1], bp[1]);
        EXPECT_EQ(pos[2], bp[2]);
        const dReal* bq = dBodyGetQuaternion(obj->body);
        // A unit quaternion with w exactly 1 is the identity, so the body is built unrotated.
        EXPECT_EQ(1.0, bq[0]);
        expectMassOfBox(obj->body, ps.density, ps.mx, ps.my, ps.mz, ps.cls);

        const std::vector<dGeomID> geoms = geomsOf(obj->body);
        ASSERT_EQ(ps.geoms.size(), geoms.size());
        // For own-space classes, the first geom's space becomes the one every later geom must
        // share.
        dSpaceID own = nullptr;
        for (size_t i = 0; i < geoms.size(); ++i) {
            SCOPED_TRACE(i);
            const dGeomID g = geoms[i];
            const GeomSpec& w = ps.geoms[i];
            EXPECT_EQ(obj, dGeomGetData(g));
            EXPECT_EQ(w.cat, dGeomGetCategoryBits(g));
            EXPECT_EQ(w.coll, dGeomGetCollideBits(g));
            if (ps.ownSpace) {
                own = own ? own : dGeomGetSpace(g);
                EXPECT_EQ(own, dGeomGetSpace(g));
                // That space must itself sit as a geom in the fixture's space. The casts are
                // needed because ODE compares a space as a geom.
                EXPECT_EQ((dGeomID)space, (dGeomID)dGeomGetSpace((dGeomID)own));
            } else {
                EXPECT_EQ(space, dGeomGetSpace(g));
            }
            switch (w.kind) {
            case 'B': {
                ASSERT_EQ(dBoxClass, dGeomGetClass(g));
                dVector3 l;
                dGeomBoxGetLengths(g, l);
                EXPECT_NEAR(w.a, l[0], 1e-12);
                EXPECT_NEAR(w.b, l[1], 1e-12);
                EXPECT_NEAR(w.c, l[2], 1e-12);
                break;
            }
            case 'C':
            case 'Y': {
                dReal r, len;
                if (w.kind == 'C') {
                    ASSERT_EQ(dCapsuleClass, dGeomGetClass(g));
                    dGeomCapsuleGetParams(g, &r, &len);
                } else {
                    ASSERT_EQ(dCylinderClass, dGeomGetClass(g));
                    dGeomCylinderGetParams(g, &r, &len);
                }
                EXPECT_NEAR(w.a, r, 1e-12);
                EXPECT_NEAR(w.b, len, 1e-12);
                break;
            }
            // Any kind other than B, C or Y is checked as a sphere.
            default:
                ASSERT_EQ(dSphereClass, dGeomGetClass(g));
                EXPECT_NEAR(w.a, dGeomSphereGetRadius(g), 1e-12);
            }
            // Offsets are relative to the body, so they match the table whatever pos is.
            const dReal* off = dGeomGetOffsetPosition(g);
            EXPECT_NEAR(w.x, off[0], 1e-12);
            EXPECT_NEAR(w.y, off[1], 1e-12);
            EXPECT_NEAR(w.z, off[2], 1e-12);
            // Identity for NONE; otherwise the quaternion for the named axis and angle, compared
            // to 1e-9.
            dQuaternion want = {1, 0, 0, 0}, got;
            if (w.axis != NONE)
                dQFromAxisAndAngle(want, w.axis == AX, w.axis == AY, w.axis == AZ, w.angle);
            dGeomGetOffsetQuaternion(g, got);
            for (int k = 0; k < 4; ++k)
                EXPECT_NEAR(want[k], got[k], 1e-9) << "quaternion " << k;
            // For an axis with angle 0, the stored offset must be the identity exactly, not only
            // within the tolerance above.
            if (w.axis != NONE && w.angle == 0) {
                // an angle of 0 is exactly the identity
                EXPECT_EQ(1.0, got[0]);
                EXPECT_EQ(0.0, got[1] * got[1] + got[2] * got[2] + got[3] * got[3]);
            }
        }
        delete obj;
    }
}

// The drawn model must show where the body collides: compare the model's
// bounds with the bounds of all geoms, body at the origin.
TEST_F(PropTest, EveryModelFitsItsGeoms) {
    const dReal origin[3] = {0, 0, 0};
    struct Extra {
        const char* what;
        Maker make;
    };
    // Every table prop plus four pieces that are built directly with BoxObj and SphereObj.
    std::vector<Extra> cases;
    for (const PropSpec& s : propSpecs())
        cases.push_back({s.cls, s.make});
    // The coffin's −0.025 Z shift puts its box in a transform, so the fit check also covers a
    // shifted box.
    const dReal noShift[3] = {0, 0, 0}, coffinShift[3] = {0, 0, -0.025};
    cases.push_back({"coffin", [&](dWorldID w, dSpaceID s, const dReal* p) {
                         const dReal size[3] = {1.0, 0.3, 0.15};
                         return new BoxObj("coffin", &dsc_sarcof, w, s, p, size, 0.2f, coffinShift);
                     }});
    cases.push_back({"block", [&](dWorldID w, dSpaceID s, const dReal* p) {
                         const dReal size[3] = {0.3, 0.3, 0.3};
                         return new BoxObj("block", &dsc_carvedblock, w, s, p, size, 0.4f, noShift);
                     }});
    cases.push_back({"soccerball", [](dWorldID w, dSpaceID s, const dReal* p) {
                         dReal q[3] = {p[0], p[1], p[2]};
                         return new SphereObj("soccerball", &dsc_soccerball, w, s, q, 0.11f);
                     }});
    cases.push_back({"bearing", [](dWorldID w, dSpaceID s, const dReal* p) {
                         dReal q[3] = {p[0], p[1], p[2]};
                         return new SphereObj("bearing", &dsc_ballbearing, w, s, q, 0.11f);
                     }});
    for (const Extra& c : cases) {
        SCOPED_TRACE(c.what);
        DynamicWorldObj* obj = c.make(world, space, origin);
        // Starting bounds of ±1e9 are replaced by the first real value.
        dReal lo[3] = {1e9, 1e9, 1e9}, hi[3] = {-1e9, -1e9, -1e9};
        for (dGeomID g : geomsOf(obj->body)) {
            dReal aabb[6];
            // ODE's AABB order is min X, max X, min Y, max Y, min Z, max Z, hence 2k and 2k + 1.
            dGeomGetAABB(g, aabb);
            for (int k = 0; k < 3; ++k) {
                lo[k] = std::min(lo[k], aabb[2 * k]);
                hi[k] = std::max(hi[k], aabb[2 * k + 1]);
            }
        }
        // The model is read as numt triangles of three vertices. Each vertex is 9 floats, with its
        // position in the first three.
        const geomdesc_t* m = obj->geomdesc;
        ASSERT_GT(m->numt, 0);
        float mlo[3] = {1e9f, 1e9f, 1e9f}, mhi[3] = {-1e9f, -1e9f, -1e9f};
        for (int v = 0; v < m->numt * 3; ++v)
            for (int k = 0; k < 3; ++k) {
                mlo[k] = std::min(mlo[k], m->vdata[9 * v + k]);
                mhi[k] = std::max(mhi[k], m->vdata[9 * v + k]);
            }
        for (int k = 0; k < 3; ++k) {
            // The model's extent on each axis must match the geoms' within 12 mm, both ends.
            EXPECT_NEAR(lo[k], mlo[k], 0.012) << "axis " << k;
            EXPECT_NEAR(hi[k], mhi[k], 0.012) << "axis " << k;
        }
        // The model must stay under 600 triangles.
        EXPECT_LT(m->numt, 600);
        delete obj;
    }
}

// The grip masses: light while held, then (HeavyWeight) heavier than at the
// start, or (roof, pillar) back to the mass the piece was built with.
TEST_F(PropTest, SetGripSwapsTheMass) {
    // Side lengths of the mass box and the densities expected after construction, while held, and
    // after release.
    struct Case {
        const char* what;
        Maker make;
        dReal x, y, z, built, held, released;
    } cases[] = {
        {"HeavyWeight", [](dWorldID w, dSpaceID s, const dReal* p) { return new HeavyWeight("weight", w, s, p); },
         0.8, 0.8, 0.8, 0.275, 0.1, 0.45},
        {"HouseRoof", [](dWorldID w, dSpaceID s, const dReal* p) { return new HouseRoof("houseroof", w, s, p); },
         1.25, 0.3, 0.3, 0.12, 0.06, 0.12},
        {"TemplePillar", [](dWorldID w, dSpaceID s, const dReal* p) { return new TemplePillar("pillar", w, s, p); },
         0.12, 0.12, 1.1, 2.6, 0.6, 2.6},
    };
    const dReal pos[3] = {0, 0, 1};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DynamicWorldObj* obj = c.make(world, space, pos);
        expectMassOfBox(obj->body, c.built, c.x, c.y, c.z, "built");
        obj->setGrip(true);
        expectMassOfBox(obj->body, c.held, c.x, c.y, c.z, "held");
        // Each call is repeated, so the mass must not compound or flip on a second call.
        obj->setGrip(true);
        expectMassOfBox(obj->body, c.held, c.x, c.y, c.z, "held twice");
        obj->setGrip(false);
        expectMassOfBox(obj->body, c.released, c.x, c.y, c.z, "released");
        obj->setGrip(false);
        expectMassOfBox(obj->body, c.released, c.x, c.y, c.z, "released twice");
        delete obj;
    }
}

TEST_F(PropTest, CylObjHasTheMassOfASphereWhateverItsLength) {
    const dReal pos[3] = {0, 0, 1};
    // A wide spread of lengths; the mass must not change with any of them.
    for (float length : {0.05f, 0.3f, 2.0f}) {
        CylObj c("wheel", nullptr, world, space, pos, 0.3f, length);
        dMass want, got;
        // A sphere of density 1 and radius 0.3: the expected mass and inertia ignore the length
        // entirely.
        dMassSetSphere(&want, 1.0, 0.3f);
        dBodyGetMass(c.body, &got);
        EXPECT_NEAR(want.mass, got.mass, 1e-9) << length;
        EXPECT_NEAR(want.I[0], got.I[0], 1e-12) << length;
        // the cylinder's axis (its local Z) lies along world +Y
        const dReal* R = dGeomGetRotation(c.geom);
        // R[6] is row 1, column 2 of ODE's 3×4 rotation: the world Y part of the geom's local Z
        // axis.
        EXPECT_NEAR(1.0, R[6], 1e-6);
    }
}

// BoxObj's geometry offset: exact zeros give a plain box; anything else a
// transform holding the box, shifted while the mass stays at the body origin.
TEST_F(PropTest, BoxObjShiftsItsBoxOnlyForANonZeroOffset) {
    // restZ follows from the shift. With shift 0 the 0.15 tall box rests at 0.075. With −0.025 the
    // box hangs 0.025 below the body, so the body rests at 0.1. A 1e-9 shift still takes the
    // transform path, but the height stays 0.075 within tolerance.
    struct Case {
        dReal shift;
        bool transform;
        dReal restZ; // body height at rest on the plane z = 0
    } cases[] = {{0, false, 0.075}, {-0.025, true, 0.1}, {1e-9, true, 0.075}};
    const dReal size[3] = {1.0, 0.3, 0.15};
    // A ground plane at z 0 with the terrain words, for the settling check.
    dGeomID ground = dCreatePlane(space, 0, 0, 1, 0);
    WorldObj groundObj("ground", nullptr);
    collide_setup(ground, &groundObj, CAT_TERRAIN, COLL_TERRAIN);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shift);
        const dReal xlat[3] = {0, 0, c.shift}, pos[3] = {0, 0, 0.3};
        BoxObj* b = new BoxObj("coffin", &dsc_sarcof, world, space, pos, size, 0.2f, xlat);
        std::vector<dGeomID> gs = geomsOf(b->body);
        ASSERT_EQ(1u, gs.size());
        EXPECT_EQ(b->geom, gs[0]);
        if (c.transform) {
            EXPECT_EQ(dGeomTransformClass, dGeomGetClass(b->geom));
            ASSERT_NE(nullptr, b->subgeom);
            EXPECT_EQ(b->subgeom, dGeomTransformGetGeom(b->geom));
            // With info 1, ODE reports the transform rather than the inner box as the contact
            // geom.
            EXPECT_EQ(1, dGeomTransformGetInfo(b->geom));
            EXPECT_EQ(b, dGeomGetData(b->subgeom));
            // The shift lives in the inner box's position inside the transform, not in the body.
            EXPECT_EQ(c.shift, dGeomGetPosition(b->subgeom)[2]);
        } else {
            EXPECT_EQ(dBoxClass, dGeomGetClass(b->geom));
            EXPECT_EQ(nullptr, b->subgeom);
        }
        EXPECT_EQ(b, dGeomGetData(b->geom));
        EXPECT_EQ(CAT_BODY, dGeomGetCategoryBits(b->geom));
        EXPECT_EQ(COLL_BODY, dGeomGetCollideBits(b->geom));
        dMass m;
        dBodyGetMass(b->body, &m);
        // The shift moves only the box; the mass centre stays at the body origin.
        EXPECT_EQ(0.0, m.c[2]);
        // Density 0.2 × 1.0 × 0.3 × 0.15 gives 0.009.
        EXPECT_NEAR(0.2 * 1.0 * 0.3 * 0.15, m.mass, 1e-9);
        // let it settle on the ground: the shift shows in its resting height
        for (int i = 0; i < 400; ++i)
            step();
        // The body must come to rest within 4 mm of the height worked out from the shift.
        EXPECT_NEAR(c.restZ, dBodyGetPosition(b->body)[2], 0.004);
        delete b;
    }
    dGeomDestroy(ground);
}

// The seal pieces keep their geoms in a space of their own; deleting one takes
// its geoms and that space out and leaves everything else in the parent.
TEST_F(PropTest, SealPiecesOwnASpaceAndLeaveTheParentClean) {
    WorldObj neighbourObj("neighbour", nullptr);
    // An unrelated geom in the parent space. It must survive each piece's deletion.
    dGeomID neighbour = dCreateBox(space, 1, 1, 1);
    collide_setup(neighbour, &neighbourObj, CAT_BODY, COLL_BODY);
    const dReal pos[3] = {3, 0, 0.3};
    for (int k = 0; k < 2; ++k) {
        // The parent's count before construction, so the piece's net effect can be measured.
        const int before = dSpaceGetNumGeoms(space);
        DynamicWorldObj* piece = k ? (DynamicWorldObj*)new SealDoor("sealdoor", world, space, pos)
                                   : (DynamicWorldObj*)new SealPin("sealpin", world, space, pos);
        dSpaceID own = k ? ((SealDoor*)piece)->space : ((SealPin*)piece)->space;
        // Construction adds exactly one geom to the parent: the piece's own space.
        EXPECT_EQ(before + 1, dSpaceGetNumGeoms(space));
        EXPECT_TRUE(dSpaceQuery(space, (dGeomID)own));
        // 15 for the door and 3 for the pin, matching their geom lists in the table.
        EXPECT_EQ(k ? 15 : 3, dSpaceGetNumGeoms(own));
        // Cleanup 0 means destroying the space does not destroy its geoms, so the piece must
        // remove them itself.
        EXPECT_EQ(0, dSpaceGetCleanup(own));
        delete piece;
        // After deletion the parent is back to its earlier count and still holds the neighbour.
        EXPECT_EQ(before, dSpaceGetNumGeoms(space));
        EXPECT_TRUE(dSpaceQuery(space, neighbour));
    }
    dGeomDestroy(neighbour);
}

TEST_F(PropTest, SealDoorIsDampedAgainstSpinning) {
    const dReal pos[3] = {3, 0, 0.3};
    SealDoor d("sealdoor", world, space, pos);
    // Angular damping is set on the door body itself.
    EXPECT_NEAR(0.06, dBodyGetAngularDamping(d.body), 1e-12);
    // Linear damping stays at the world's value, so only spin is damped.
    EXPECT_EQ(dWorldGetLinearDamping(world), dBodyGetLinearDamping(d.body));
}

} // namespace
