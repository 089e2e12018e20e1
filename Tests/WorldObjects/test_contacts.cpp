// Contact surfaces per geom kind on real geoms through the real handler, and
// the category words: what touches what.
#include <cmath>
#include <vector>

#include "boxobj.h"
#include "bridgesegment.h"
#include "collide.h"
#include "crate.h"
#include "grapple.h"
#include "models.h"
#include "packcrate.h"
#include "propfixture.h"
#include "staticworldobj.h"

namespace {

// The surface mode word expected on every ordinary contact. Tests compare the whole word for
// equality, so any change in the mode flags the handler sets will fail them.
const int COMMON = 0x3018;

// One contact as the observer saw it: the surface values the handler chose and the two geoms.
// Tests can then check both what was set and which pair touched.
struct Seen {
    int mode;
    dReal mu, mu2, erp, cfm, motion1;
    dGeomID g1, g2;
};
// A function-local static, so the list exists before the first contact is observed. SetUp and
// collideOnce clear it, so it holds only the latest pass.
std::vector<Seen>& seen() {
    static std::vector<Seen> v;
    return v;
}
// Installed in SetUp through contact_setObserver. The two geom arguments are ignored because the
// contact already carries its own pair.
void observe(const dContact& c, dGeomID, dGeomID) {
    seen().push_back(
        {c.surface.mode, c.surface.mu, c.surface.mu2, c.surface.soft_erp, c.surface.soft_cfm, c.surface.motion1,
         c.geom.g1, c.geom.g2});
}

// Props that count the collisions they are told about.
struct CountingCrate : Crate {
    // A body prop whose collidedWith override counts reports. Tests use it to tell whether the
    // handler passed a touch on to the object, and how many times.
    CountingCrate(dWorldID w, dSpaceID s, const dReal* p) : Crate("crate", &dsc_crate, w, s, p) {}
    void collidedWith(WorldObj*) override { ++hits; }
    int hits = 0;
};
struct CountingBox : BoxObj {
    CountingBox(dWorldID w, dSpaceID s, const dReal* p, const dReal* size)
        : BoxObj("plate", nullptr, w, s, p, size, 1.0f, kNoShift) {}
    void collidedWith(WorldObj*) override { ++hits; }
    int hits = 0;
    // An all-zero shift, which BoxObj turns into a plain box rather than a transform.
    static constexpr dReal kNoShift[3] = {0, 0, 0};
};
// Three small feet under one body: three points of contact with what it stands on.
struct Tripod : DynamicWorldObj {
    // The feet lie about 0.2 m from the body centre, roughly a third of a turn apart. Each is a
    // sphere of radius 0.05 with zero Z offset, so foot centres sit at body height.
    Tripod(dWorldID w, dSpaceID s, const dReal* p) : DynamicWorldObj("tripod", nullptr, w) {
        dBodySetPosition(body, p[0], p[1], p[2]);
        const dReal feet[3][2] = {{0.2, 0}, {-0.1, 0.17}, {-0.1, -0.17}};
        for (int i = 0; i < 3; ++i) {
            geoms[i] = dCreateSphere(s, 0.05);
            dGeomSetBody(geoms[i], body);
            dGeomSetOffsetPosition(geoms[i], feet[i][0], feet[i][1], 0);
            // Each foot has this object as owner and the ordinary body words, so the handler
            // reports each foot's contact to the tripod on its own.
            collide_setup(geoms[i], this, CAT_BODY, COLL_BODY);
        }
    }
    // The three spheres are created by this object, so it destroys them.
    ~Tripod() override {
        for (dGeomID g : geoms)
            dGeomDestroy(g);
    }
    void collidedWith(WorldObj*) override { ++hits; }
    dGeomID geoms[3];
    int hits = 0;
};

class ContactTest : public PropWorldTest {
  protected:
    // The base SetUp runs first so the world and space exist. Then records from an earlier test
    // are dropped and the observer is installed before any collision.
    void SetUp() override {
        PropWorldTest::SetUp();
        seen().clear();
        contact_setObserver(observe);
    }
    // One broad-phase pass over the fixture's space through the real handler. Emptying the joint
    // group afterwards keeps this pass's contacts from acting on a later step or piling up across
    // passes.
    void collideOnce() {
        seen().clear();
        dSpaceCollide(space, nullptr, contact_nearCallback);
        dJointGroupEmpty(group);
    }
    // mu defaults to 10, the ordinary value. The checks use exact equality, so the handler must
    // store these constants unscaled.
    static void expectCommon(const Seen& s, dReal mu = 10) {
        EXPECT_EQ(COMMON, s.mode);
        EXPECT_EQ(mu, s.mu);
        EXPECT_EQ(0.5, s.erp);
        EXPECT_EQ(0.03, s.cfm);
    }
};

TEST_F(ContactTest, PropOnTheTerrainGetsTheCommonSurfaceAndNoCollisionReport) {
    const dReal origin[3] = {0, 0, 0}, at[3] = {-3, 3, 0.222};
    StaticWorldObj terrain("terrain", &dsc_sandbox, nullptr, space, origin);
    CountingCrate crate(world, space, at);
    collideOnce();
    // Guards against the loop below passing with nothing to check.
    ASSERT_FALSE(seen().empty());
    for (const Seen& s : seen())
        expectCommon(s);
    // The crate touched the terrain, yet no collision report reaches it.
    EXPECT_EQ(0, crate.hits);
}

TEST_F(ContactTest, EveryContactPointBetweenTwoBodiesIsReportedToBoth) {
    // The plate's top is at 0.05. Foot centres are at 0.097 with radius 0.05, so each foot's
    // bottom is at 0.047, 3 mm into the plate. That gives one contact per foot, three in all.
    const dReal plateAt[3] = {0, 0, 0}, size[3] = {2, 2, 0.1}, tripodAt[3] = {0, 0, 0.097};
    CountingBox plate(world, space, plateAt, size);
    Tripod tripod(world, space, tripodAt);
    collideOnce();
    ASSERT_EQ(3u, seen().size());
    for (const Seen& s : seen())
        expectCommon(s);
    // Each of the three contacts is reported to both owners, so each counts three.
    EXPECT_EQ(3, plate.hits);
    EXPECT_EQ(3, tripod.hits);
}

// A prong grips what it touches and remembers it; on the crane it slides, on
// the ground it is just another body.
TEST_F(ContactTest, ProngSurfacesOnACrateTheCraneAndTheTerrain) {
    const dReal prongAt[3] = {0, 0, 1};
    GrappleProng prong("prong", nullptr, world, space, prongAt, 0, 1);
    // The world centre of the prong's first geom, the reference point for placing each target.
    const dReal* c = dGeomGetPosition(prong.geoms[0]);
    const dReal hit[3] = {c[0], c[1], c[2]};
    // Written into collidedObject before each pass. If it is still there afterwards, the handler
    // did not record the touched object.
    const DynamicWorldObj sentinel("sentinel", nullptr, world);

    // on a crate: unlimited, softer friction, and the prong remembers the crate
    {
        // the prong reaches 1.5 cm into the crate's core (0.26 wide)
        const dReal at[3] = {hit[0] + 0.12, hit[1], hit[2]};
        Crate crate("crate", &dsc_crate, world, space, at);
        prong.collidedObject = &sentinel;
        collideOnce();
        ASSERT_FALSE(seen().empty());
        for (const Seen& s : seen()) {
            EXPECT_EQ(COMMON, s.mode);
            EXPECT_EQ(dInfinity, s.mu);
            EXPECT_EQ(0.3, s.erp);
            EXPECT_EQ(0.1, s.cfm);
        }
        EXPECT_EQ(&crate, prong.collidedObject);
    }
    // on the crane: no friction, and no memory of it
    {
        // A 0.1 wide boom centred 0.06 from the prong centre has its near face 0.01 from that
        // centre.
        const dReal at[3] = {hit[0] + 0.06, hit[1], hit[2]}, size[3] = {0.1, 0.1, 0.1}, none[3] = {0, 0, 0};
        BoxObj boom("boom", nullptr, world, space, at, size, 1.0f, none);
        // Overwriting BoxObj's body category after construction makes the handler treat this box
        // as crane.
        dGeomSetCategoryBits(boom.geom, CAT_CRANE);
        prong.collidedObject = &sentinel;
        collideOnce();
        ASSERT_FALSE(seen().empty());
        for (const Seen& s : seen()) {
            EXPECT_EQ(COMMON, s.mode);
            EXPECT_EQ(0.0, s.mu);
        }
        EXPECT_EQ(&sentinel, prong.collidedObject);
    }
    // on the terrain: the common surface
    {
        // A model-less static piece at prong height, so the prong overlaps it.
        const dReal at[3] = {0, 0, hit[2]};
        StaticWorldObj ground("terrain", nullptr, space, at);
        prong.collidedObject = &sentinel;
        collideOnce();
        ASSERT_FALSE(seen().empty());
        for (const Seen& s : seen())
            expectCommon(s);
        EXPECT_EQ(&sentinel, prong.collidedObject);
    }
}

// The belt drives what lies on it along +X at 0.8 m/s, whichever of the two
// geoms the broad phase happens to name first.
TEST_F(ContactTest, ConveyerBeltCarriesABodyAlongXAtItsSpeed) {
    WorldObj beltObj("belt", nullptr);
    // The belt and the crate are built with no space. Nothing collides them except the direct
    // callback calls below, which choose the geom order.
    dGeomID belt = dCreateBox(nullptr, 20, 1, 0.1);
    dGeomSetPosition(belt, 0, 0, -0.05);
    collide_setup(belt, &beltObj, CAT_CONVEYER, COLL_BODY);
    for (bool beltFirst : {true, false}) {
        SCOPED_TRACE(beltFirst);
        // The crate's lower end plate reaches 0.175 + 0.05 below its centre, so its bottom is at
        // 0.224 − 0.225 = −0.001, 1 mm into the belt top at z 0.
        const dReal at[3] = {-2, 0, 0.224};
        Crate crate("crate", &dsc_crate, world, nullptr, at);
        for (int i = 0; i < 200; ++i) {
            seen().clear();
            for (dGeomID g : crate.geoms)
                beltFirst ? contact_nearCallback(nullptr, belt, g) : contact_nearCallback(nullptr, g, belt);
            // The surface is checked on the first step only; after that only the motion matters.
            if (i == 0) {
                ASSERT_FALSE(seen().empty());
                for (const Seen& s : seen()) {
                    EXPECT_EQ(0x303B, s.mode);
                    EXPECT_EQ(1.0, s.mu);
                    EXPECT_EQ(0.1, s.mu2);
                    EXPECT_EQ(0.8, s.motion1);
                }
            }
            // 200 steps of 0.007505 s is about 1.5 s of driving. The group is emptied after each
            // step so only that step's contacts act.
            dWorldQuickStep(world, 0.007505);
            dJointGroupEmpty(group);
        }
        const dReal* v = dBodyGetLinearVel(crate.body);
        EXPECT_NEAR(0.8, v[0], 0.02);
        EXPECT_NEAR(0.0, v[1], 0.01);
        // Past −1.2 means the crate travelled at least 0.8 m along X.
        EXPECT_GT(dBodyGetPosition(crate.body)[0], -2 + 0.8);
    }
    dGeomDestroy(belt);
}

// The prongs reach through the core of a pack crate and the deck of a bridge
// segment and catch on their grip pieces; other bodies rest on core and deck.
TEST_F(ContactTest, ProngsPassCoresAndCatchGripPieces) {
    const dReal origin[3] = {0, 0, 0};
    // A probe centre and whether any contact with the probe is expected. Take the bridge slot at
    // (0, 0.27): the 0.04 probe spans y 0.25–0.29 and x −0.02–0.02. The centre grip ends at y
    // 0.15, the piece at y 0.45 starts at 0.4, and the grip plates begin at x 0.05. Only the deck
    // is there, and a prong passes it.
    struct Case {
        const char* what;
        bool bridge;
        dReal x, y, z;
        bool touches;
    } cases[] = {
        {"pack crate core", false, 0, 0, 0, false},
        {"pack crate edge bar", false, 0, 0.15, 0.15, true},
        {"pack crate upright bar", false, 0.15, -0.15, 0, true},
        {"bridge slot", true, 0, 0.27, 0, false},
        {"bridge grip plate", true, 0.5, -0.3, 0, true},
        {"bridge centre grip", true, 0, 0, 0, true},
    };
    WorldObj probeObj("probe", nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh target per case, deleted at the end, so the probe meets only that one piece.
        DynamicWorldObj* target = c.bridge ? (DynamicWorldObj*)new BridgeSegment("segment", world, space, origin)
                                           : (DynamicWorldObj*)new PackCrate("packcrate", world, space, origin);
        // a small box standing in for a prong
        dGeomID probe = dCreateBox(space, 0.04, 0.04, 0.1);
        dGeomSetPosition(probe, c.x, c.y, c.z);
        collide_setup(probe, &probeObj, CAT_PRONG, COLL_BODY);
        collideOnce();
        // Counts only contacts that include the probe, not any between the target's own geoms.
        int withProbe = 0;
        for (const Seen& s : seen())
            withProbe += (s.g1 == probe || s.g2 == probe);
        EXPECT_EQ(c.touches, withProbe > 0);
        dGeomDestroy(probe);
        delete target;
    }
    // a crate resting on either rests on the core or the deck only
    for (bool bridge : {false, true}) {
        SCOPED_TRACE(bridge);
        // The bridge segment is placed under the crate at (0.3, 0.3); the pack crate stays at the
        // origin.
        const dReal below[3] = {0.3, 0.3, 0};
        PackCrate* pack = bridge ? nullptr : new PackCrate("packcrate", world, space, origin);
        BridgeSegment* seg = bridge ? new BridgeSegment("segment", world, space, below) : nullptr;
        // top is the core's or the deck's upper face (0.4 / 2, 0.05 / 2). The crate reaches 0.225
        // below its centre, so it starts 4 mm into that face. At (0.3, 0.3) its end plate also
        // overlaps grip pieces reaching the same height, which must yield no contacts.
        const dReal top = bridge ? 0.025 : 0.2, at[3] = {0.3, 0.3, top + 0.225 - 0.004};
        Crate crate("crate", &dsc_crate, world, space, at);
        collideOnce();
        ASSERT_FALSE(seen().empty());
        // Index 11 is the segment's deck and index 0 the pack crate's core, following their geom
        // order.
        const dGeomID core = bridge ? seg->geoms[11] : pack->geoms[0];
        for (const Seen& s : seen())
            EXPECT_TRUE(s.g1 == core || s.g2 == core);
        // One of the two pointers is null, and deleting null does nothing.
        delete pack;
        delete seg;
    }
}

// Global so the plain callback can reach it; it is reset before each case.
int pairs;
void countPair(void*, dGeomID, dGeomID) { ++pairs; }

// What the category words let meet, on real overlapping geoms.
TEST(CategoryWords, DecideWhichGeomsMeet) {
    // A category word and a collide word, as set on one geom.
    struct Word {
        unsigned long cat, coll;
    };
    const Word terrain{CAT_TERRAIN, COLL_TERRAIN}, body{CAT_BODY, COLL_BODY}, pass{CAT_PASSPRONG, COLL_PASSPRONG},
        grip{CAT_GRIPONLY, COLL_GRIPONLY}, vehicle{CAT_VEHICLE, COLL_BODY}, crane{CAT_CRANE, COLL_BODY},
        prong{CAT_PRONG, COLL_BODY}, belt{CAT_CONVEYER, COLL_BODY}, tyre{CAT_TYRE, COLL_BODY},
        grapple{CAT_GRAPPLEBODY, COLL_GRAPPLEBODY};
    struct Case {
        const char* what;
        Word a, b;
        bool meet;
    } cases[] = {
        {"terrain-terrain", terrain, terrain, false},  {"terrain-body", terrain, body, true},
        {"body-body", body, body, true},               {"body-core", body, pass, true},
        {"body-grip", body, grip, false},              {"prong-core", prong, pass, false},
        {"prong-grip", prong, grip, true},             {"terrain-core", terrain, pass, true},
        {"terrain-grip", terrain, grip, false},        {"grip-grip", grip, grip, false},
        {"terrain-prong", terrain, prong, true},       {"crane-prong", crane, prong, true},
        {"vehicle-tyre", vehicle, tyre, true},         {"belt-body", belt, body, true},
        {"belt-terrain", belt, terrain, false},         {"grapple-terrain", grapple, terrain, true},
        {"grapple-body", grapple, body, true},         {"grapple-vehicle", grapple, vehicle, true},
        {"grapple-crane", grapple, crane, false},      {"grapple-prong", grapple, prong, false},
        {"grapple-core", grapple, pass, false},        {"grapple-tyre", grapple, tyre, false},
    };
    // This test has no fixture, so it opens and closes ODE itself.
    dInitODE2(0);
    dSpaceID s = dSimpleSpaceCreate(nullptr);
    for (const Case& c : cases) {
        // Two unit boxes at the same place overlap fully, so only the words decide whether the
        // simple space reports the pair. ODE reports a pair when either geom's category shares a
        // bit with the other's collide word.
        dGeomID a = dCreateBox(s, 1, 1, 1), b = dCreateBox(s, 1, 1, 1);
        dGeomSetCategoryBits(a, c.a.cat);
        dGeomSetCollideBits(a, c.a.coll);
        dGeomSetCategoryBits(b, c.b.cat);
        dGeomSetCollideBits(b, c.b.coll);
        pairs = 0;
        dSpaceCollide(s, nullptr, countPair);
        // One reported pair when they meet, none otherwise.
        EXPECT_EQ(c.meet ? 1 : 0, pairs) << c.what;
        dGeomDestroy(a);
        dGeomDestroy(b);
    }
    dSpaceDestroy(s);
    dCloseODE();
}

} // namespace
