// Grapple: grip detection, prong locks and motor, the variants.
#include <cmath>

#include "vehiclefixture.h"

namespace {

// Counts setGrip calls by argument, so tests can see how often the grapple reports a grip and a
// release.
struct GripProbe : DynamicWorldObj {
    GripProbe(dWorldID w) : DynamicWorldObj("probe", nullptr, w) {}
    void setGrip(bool g) override { (g ? gripped : released)++; }
    int gripped = 0, released = 0;
};

class GrappleTest : public VehicleWorldTest {
  protected:
    // make deletes any earlier truck itself, so a loop can rebuild the truck for each variant. On
    // the first call it deletes a null pointer, which does nothing.
    void make(int prongType) {
        delete truck;
        const dReal p[3] = {0, 0, 0.5};
        truck = new TruckObj("truck", world, space, p, prongType);
        truck->setActivated(true);
        grapple = truck->crane->grapple;
    }
    void SetUp() override {
        VehicleWorldTest::SetUp();
        // The two probes live for the whole test and are deleted after the truck in TearDown.
        a = new GripProbe(world);
        b = new GripProbe(world);
    }
    void TearDown() override {
        delete truck;
        delete a;
        delete b;
        VehicleWorldTest::TearDown();
    }
    // One frame of grip detection after the prongs touched the given objects.
    void touch(std::initializer_list<const DynamicWorldObj*> objs) {
        // List position i maps to prong slot i. Empty slots of two-prong variants skip the write
        // but still advance i, so {a, nullptr, a, nullptr} touches slots 0 and 2.
        int i = 0;
        for (const DynamicWorldObj* o : objs) {
            if (grapple->prongs[i])
                grapple->prongs[i]->collidedObject = o;
            ++i;
        }
        // One update of 1/60 s runs grip detection on those contacts.
        grapple->update(1 / 60.0f);
    }
    // Swings prong slot i so that its hinge reads angle.
    void swing(int i, double angle) {
        // Slot i sits at i x 90 degrees about Z. rz turns the prong to its slot, and ry tilts it
        // by -angle about (-s, c, 0), which is rz's turned Y axis. The product ry·rz applies rz
        // first, so the hinge reads angle.
        dMatrix3 rz, ry, r;
        dRFromAxisAndAngle(rz, 0, 0, 1, i * M_PI / 2);
        const double c = std::cos(i * M_PI / 2), s = std::sin(i * M_PI / 2);
        dRFromAxisAndAngle(ry, -s, c, 0, -angle);
        dMultiply0(r, ry, rz, 3, 3, 3);
        dBodySetRotation(grapple->prongs[i]->body, r);
    }
    double stop(int i, int which) { return dJointGetHingeParam(grapple->prongHinges[i], which); }

    TruckObj* truck = nullptr;
    Grapple* grapple = nullptr;
    GripProbe *a = nullptr, *b = nullptr;
};

// For each variant the table gives the prong count, the minimum hinge angle, whether geoms[2]
// exists, the hinge anchor's XY radius from the grapple centre, and the prong box's Y length. Type
// 4 alone has a negative minimum and a radius of 0.17.
TEST_F(GrappleTest, VariantsBuildTheirProngs) {
    struct V {
        int type, prongs;
        float minAngle;
        bool hooked;
        double radius, width;
    };
    const V vs[] = {{1, 4, 0, false, 0.15, 0.05},
                    {2, 4, 0, true, 0.15, 0.05},
                    {3, 2, 0, true, 0.15, 0.188},
                    {4, 2, -0.6283185f, false, 0.17, 0.188}};
    for (const V& v : vs) {
        SCOPED_TRACE(v.type);
        make(v.type);
        int n = 0;
        for (int i = 0; i < 4; ++i) {
            GrappleProng* p = grapple->prongs[i];
            // A prong and its hinge are either both present or both absent.
            EXPECT_EQ(p != nullptr, grapple->prongHinges[i] != nullptr);
            if (!p)
                continue;
            ++n;
            EXPECT_STREQ("prong", p->name);
            EXPECT_EQ(v.hooked, p->geoms[2] != nullptr);
            dVector3 size;
            dGeomBoxGetLengths(p->geoms[0], size);
            EXPECT_NEAR(v.width, size[1], 1e-9);
            EXPECT_EQ(0x0040u, dGeomGetCategoryBits(p->geoms[1]));
            dVector3 anchor;
            dJointGetHingeAnchor(grapple->prongHinges[i], anchor);
            const dReal* g = dBodyGetPosition(grapple->body);
            // The radius is measured only in XY, so the hinge height does not enter it.
            EXPECT_NEAR(v.radius, std::hypot(anchor[0] - g[0], anchor[1] - g[1]), 1e-9);
            EXPECT_NEAR(0.0, dJointGetHingeAngle(grapple->prongHinges[i]), 1e-9);
        }
        // Types 1 and 2 fill all four slots; types 3 and 4 fill only two.
        EXPECT_EQ(v.prongs, n);
        EXPECT_FLOAT_EQ(v.minAngle, grapple->minAngle);
        EXPECT_FLOAT_EQ(1.5707964f, grapple->maxAngle);
        EXPECT_EQ(0x400000u, dGeomGetCategoryBits(grapple->geom));
        EXPECT_EQ(0x0013u, dGeomGetCollideBits(grapple->geom));
    }
}

// With four prongs, three contacts or one differing object give no grip and no setGrip call. All
// four on a grip a once, and the crane reports the same object.
TEST_F(GrappleTest, FourProngsMustAllAgree) {
    make(1);
    touch({a, a, a, nullptr});
    EXPECT_EQ(nullptr, grapple->grappledObject);
    touch({a, b, a, a});
    EXPECT_EQ(nullptr, grapple->grappledObject);
    EXPECT_EQ(0, a->gripped);
    touch({a, a, a, a});
    EXPECT_EQ(a, grapple->grappledObject);
    EXPECT_EQ(a, truck->crane->grappledObject());
    EXPECT_EQ(1, a->gripped);
    // The prongs forget their contacts every frame.
    for (GrappleProng* p : grapple->prongs)
        EXPECT_EQ(nullptr, p->collidedObject);
}

// The type 3 jaws occupy slots 0 and 2. A held object is told of the grip every frame. Losing one
// jaw releases it once. A direct switch from a to b releases a before gripping b.
TEST_F(GrappleTest, TwoJawsHoldReleaseAndSwitch) {
    make(3);
    for (int i = 0; i < 3; ++i)
        touch({a, nullptr, a, nullptr});
    EXPECT_EQ(a, grapple->grappledObject);
    EXPECT_EQ(3, a->gripped); // told every frame while held
    EXPECT_EQ(0, a->released);

    touch({a, nullptr, nullptr, nullptr});
    EXPECT_EQ(nullptr, grapple->grappledObject);
    EXPECT_EQ(1, a->released);
    touch({nullptr, nullptr, nullptr, nullptr});
    EXPECT_EQ(1, a->released); // only once

    touch({a, nullptr, a, nullptr});
    touch({b, nullptr, b, nullptr});
    EXPECT_EQ(b, grapple->grappledObject);
    EXPECT_EQ(2, a->released);
    EXPECT_EQ(1, b->gripped);
}

TEST_F(GrappleTest, RestSettingFreezesProngsWithinLimits) {
    struct C {
        int type;
        double angle, frozen;
    };
    const C cs[] = {{1, 0.3, 0.3}, {1, 2.0, 1.5707964}, {1, -0.3, 0}, {4, -0.3, -0.3}, {4, -0.8, -0.6283185}};
    for (const C& c : cs) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " angle " << c.angle);
        make(c.type);
        // A full setting drives each hinge at velocity 1 with force limit 0.1, with the stops at
        // the free limits.
        grapple->setMotor(1);
        for (int i = 0; i < 4; ++i) {
            if (!grapple->prongHinges[i])
                continue;
            EXPECT_NEAR(1.0, dJointGetHingeParam(grapple->prongHinges[i], dParamVel), 1e-9);
            EXPECT_NEAR(0.1, dJointGetHingeParam(grapple->prongHinges[i], dParamFMax), 1e-9);
            EXPECT_NEAR(grapple->minAngle, stop(i, dParamLoStop), 1e-7);
            EXPECT_NEAR(1.5707964, stop(i, dParamHiStop), 1e-7);
            swing(i, c.angle);
            ASSERT_NEAR(c.angle, dJointGetHingeAngle(grapple->prongHinges[i]), 1e-9);
        }
        // 0.0005 counts as rest: both stops close on the current angle and the force limit drops
        // to 0.
        grapple->setMotor(0.0005);
        for (int i = 0; i < 4; ++i) {
            if (!grapple->prongHinges[i])
                continue;
            EXPECT_NEAR(c.frozen, stop(i, dParamLoStop), 1e-6);
            EXPECT_NEAR(c.frozen, stop(i, dParamHiStop), 1e-6);
            EXPECT_EQ(0.0, dJointGetHingeParam(grapple->prongHinges[i], dParamFMax));
        }
    }
}

// Deactivating an already deactivated grapple must still disable its bodies. Prong 2 is re-enabled
// by hand in between and must end up disabled.
TEST_F(GrappleTest, DeactivatingTwiceDisablesEachTime) {
    make(2);
    grapple->setActivated(false);
    dBodyEnable(grapple->prongs[2]->body);
    grapple->setActivated(false);
    EXPECT_FALSE(dBodyIsEnabled(grapple->body));
    for (GrappleProng* p : grapple->prongs)
        EXPECT_FALSE(dBodyIsEnabled(p->body));
    grapple->setActivated(true);
    EXPECT_TRUE(dBodyIsEnabled(grapple->body));
}

// Driven by the motor in free fall (no ground needed): only the clamp closes past vertical.
TEST_F(GrappleTest, OnlyTheClampClosesPastVertical) {
    for (int type : {2, 4}) {
        SCOPED_TRACE(type);
        make(type);
        // After 60 frames of closing, type 2 stops at 0 and type 4 reaches its negative minimum,
        // both within 0.03.
        nfy_msg("cranecontrol tag=grapple setting=-1");
        for (int f = 0; f < 60; ++f)
            frame(truck);
        const double angle = dJointGetHingeAngle(grapple->prongHinges[0]);
        if (type == 4)
            EXPECT_NEAR(-0.6283185, angle, 0.03);
        else
            EXPECT_NEAR(0.0, angle, 0.03);
        // After 120 frames of opening, slot 2 reaches the upper limit within 0.05.
        nfy_msg("cranecontrol tag=grapple setting=1");
        for (int f = 0; f < 120; ++f)
            frame(truck);
        EXPECT_NEAR(1.5707964, dJointGetHingeAngle(grapple->prongHinges[2]), 0.05);
    }
}

} // namespace
