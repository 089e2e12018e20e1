// The world with props in it: sub-steps, the end of the game, a body gone
// non-finite, the sandbox at rest, its lifecycle, and the three drawing passes.
#include <GLES2/gl2.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <unistd.h>
#include <string>
#include <vector>

#include "Base/renderscene.h"
#include "boxobj.h"
#include "bridgesegment.h"
#include "crate.h"
#include "frame.h"
#include "geomdb.h"
#include "girder.h"
#include "glfixture.h"
#include "heavyweight.h"
#include "hostgl.h"
#include "house.h"
#include "markerpole.h"
#include "models.h"
#include "nfy.h"
#include "packcrate.h"
#include "prisonwall.h"
#include "screendump.h"
#include "seal.h"
#include "shutter.h"
#include "sphereobj.h"
#include "stacker.h"
#include "temple.h"
#include "tombseal.h"
#include "renderpass.h"
#include "wld.h"
#include "wldlevel.h"

namespace {

// ---- level 99: a ground plane and one crate (no models: nothing touches GL),
// with a goal test the test drives
bool g_win = false, g_lose = false;
// checkProbe adds one on every call, so a test can count how many times the world ran the goal
// test.
int g_checks = 0;

// The three float references are left untouched, and the returned point is the origin; the terrain
// lies at z = 0 and the crate starts 2 above it.
vec3_t buildProbe(float&, float&, float&) {
    const dReal ground[3] = {0, 0, 0}, at[3] = {0, 0, 2};
    wld_setTerrain(new StaticWorldObj("terrain", nullptr, wld_space(), ground));
    wld_addObject(new Crate("crate", nullptr, wld_world(), wld_space(), at));
    return vec3_t(0, 0, 0);
}
// Both flags are copied on each call, so the world can see a win and a loss in the same frame.
void checkProbe(bool& win, bool& lose) {
    ++g_checks;
    win = g_win;
    lose = g_lose;
}
// Level number 99 pairs buildProbe with checkProbe; create(99) in the tests builds it.
JJ_LEVEL(99, buildProbe, checkProbe);

// ---- level 98: one of every prop on the sandbox yard, for pictures
struct Placed {
    // make receives the prop's position {x, y, z}, builds one prop there and hands the new object
    // back for wld_addObject.
    DynamicWorldObj* (*make)(const dReal* p);
    // turn is an angle in radians about the z axis; buildShowcase applies it to the body after
    // make returns.
    dReal x, y, z, turn;
};
// These read the world and space when a lambda runs, not when the table is built, so the table's
// entries get whichever world wld_create made.
dWorldID W() { return wld_world(); }
dSpaceID S() { return wld_space(); }
// The rows lie at y = -5, -2.5, 0.5 and 3.5, which the views in EveryPropDrawsOnTheYard aim at;
// for example, the stacker at (-5, -5, 0.2) is the point looked at in props_close_stacker.png.
const Placed kShowcase[] = {
    {[](const dReal* p) -> DynamicWorldObj* { return new Crate("crate", &dsc_crate, W(), S(), p); }, -8, -5, 0.225, 0},
    {[](const dReal* p) -> DynamicWorldObj* { return new PackCrate("packcrate", W(), S(), p); }, -6.5, -5, 0.2, 0},
    {[](const dReal* p) -> DynamicWorldObj* { return new Stacker("stacker", W(), S(), p); }, -5, -5, 0.2, 0},
    {[](const dReal* p) -> DynamicWorldObj* { return new HeavyWeight("weight", W(), S(), p); }, -3.3, -5, 0.4, 0},
    {[](const dReal* p) -> DynamicWorldObj* { return new MarkerPole("pole", W(), S(), p); }, -1.8, -5, 0.35, 0},
    {[](const dReal* p) -> DynamicWorldObj* { return new Shutter("shutter", W(), S(), p); }, -0.8, -5, 0.15, 0},
    {[](const dReal* p) -> DynamicWorldObj* {
         const dReal size[3] = {1.0, 0.3, 0.15}, shift[3] = {0, 0, -0.025};
         return new BoxObj("coffin", &dsc_sarcof, W(), S(), p, size, 0.2f, shift);
     },
     0.6, -5, 0.1, 0.3},
    {[](const dReal* p) -> DynamicWorldObj* {
         const dReal size[3] = {0.3, 0.3, 0.3}, none[3] = {0, 0, 0};
         return new BoxObj("block", &dsc_carvedblock, W(), S(), p, size, 0.4f, none);
     },
     2.0, -5, 0.15, 0},
    {[](const dReal* p) -> DynamicWorldObj* {
         dReal q[3] = {p[0], p[1], p[2]};
         return new SphereObj("soccerball", &dsc_soccerball, W(), S(), q, 0.11f);
     },
     2.8, -5.3, 0.11, 0},
    {[](const dReal* p) -> DynamicWorldObj* {
         dReal q[3] = {p[0], p[1], p[2]};
         return new SphereObj("bearing", &dsc_ballbearing, W(), S(), q, 0.11f);
     },
     2.8, -4.7, 0.11, 0},
    {[](const dReal* p) -> DynamicWorldObj* { return new Girder("girder", W(), S(), p); }, -7, -2.5, 0.05, 0},
    {[](const dReal* p) -> DynamicWorldObj* { return new BridgeSegment("segment", W(), S(), p); }, -4, -2.5, 0.125,
     0},
    {[](const dReal* p) -> DynamicWorldObj* { return new TombSeal("tombseal", W(), S(), p); }, -1.2, -2.5, 0.15, 0},
    {[](const dReal* p) -> DynamicWorldObj* { return new Frame("frame", W(), S(), p); }, 1.2, -2.5, 0.45, 0},
    {[](const dReal* p) -> DynamicWorldObj* { return new PrisonWall("wall", W(), S(), p); }, 2.6, -2.5, 0.8, 0},
    {[](const dReal* p) -> DynamicWorldObj* { return new SealDoor("sealdoor", W(), S(), p); }, -7.5, 0.5, 0.3, 0},
    {[](const dReal* p) -> DynamicWorldObj* { return new SealPin("sealpin", W(), S(), p); }, -6.3, 0.5, 0.4, 0},
    {[](const dReal* p) -> DynamicWorldObj* { return new TemplePillar("pillar", W(), S(), p); }, -5.2, 0.5, 0.8, 0},
    {[](const dReal* p) -> DynamicWorldObj* { return new TempleCornice("cornice", W(), S(), p); }, -2.2, 0.5, 0.22,
     0},
    {[](const dReal* p) -> DynamicWorldObj* { return new Chimney("chimney", W(), S(), p); }, 0.6, 0.5, 0.6, 0},
    {[](const dReal* p) -> DynamicWorldObj* { return new HouseFront("housefront", W(), S(), p); }, -6.5, 3.5, 0.5, 0},
    {[](const dReal* p) -> DynamicWorldObj* { return new HouseBack("houseback", W(), S(), p); }, -5, 3.5, 0.5, 0},
    {[](const dReal* p) -> DynamicWorldObj* { return new HouseWall("leftwall", W(), S(), p); }, -3, 3.5, 0.4, 0},
    {[](const dReal* p) -> DynamicWorldObj* { return new HouseRoof("houseroof", W(), S(), p); }, -0.5, 3.5, 0.31, 0},
};

vec3_t buildShowcase(float&, float&, float&) {
    const dReal origin[3] = {0, 0, 0};
    wld_setTerrain(new StaticWorldObj("terrain", &dsc_sandbox, nullptr, wld_space(), origin));
    for (const Placed& p : kShowcase) {
        const dReal at[3] = {p.x, p.y, p.z};
        DynamicWorldObj* o = p.make(at);
        dQuaternion q;
        // Only the coffin has a nonzero turn (0.3 rad); with a turn of 0 this gives the identity
        // quaternion, and the body keeps its start orientation.
        dQFromAxisAndAngle(q, 0, 0, 1, p.turn);
        dBodySetQuaternion(o->body, q);
        wld_addObject(o);
    }
    return vec3_t(0, 0, 0);
}
void checkNothing(bool&, bool&) {}
JJ_LEVEL(98, buildShowcase, checkNothing);

// The vector is a function-local static, so it exists before the first message arrives; onMessage
// appends the full text of every message posted under the three watched labels.
std::vector<std::string>& messages() {
    static std::vector<std::string> v;
    return v;
}
void onMessage(const char* msg) { messages().push_back(msg); }
// Sums nfy_match over every collected message; for example, "endGame win=1 level=99" counts under
// the label "endGame".
int countOf(const char* label) {
    int n = 0;
    for (const std::string& m : messages())
        n += nfy_match(m.c_str(), label);
    return n;
}

class WorldTest : public GLTest {
  protected:
    // Observers are added before any world is built, so messages posted while wld_create runs
    // (vehicleSwitch and cameraControl for the sandbox) are caught.
    void SetUp() override {
        messages().clear();
        for (const char* l : {"endGame", "vehicleSwitch", "cameraControl"})
            nfy_obs_add(l, onMessage);
        g_win = g_lose = false;
        g_checks = 0;
    }
    void TearDown() override {
        // A failed ASSERT inside a test's loop leaves a world alive; it is destroyed here before
        // the observers go.
        if (wld_created)
            wld_destroy();
        for (const char* l : {"endGame", "vehicleSwitch", "cameraControl"})
            nfy_obs_rmv(l, onMessage);
        geomdb_clear();
    }
    // The controller clears the geometry database just before each world.
    static void create(int level) {
        geomdb_clear();
        // Level -1 is the sandbox in the tests below; 98 and 99 are the levels registered above.
        wld_create(level);
    }
};

// The sub-step count and length follow from dt and the slow flag; a crate in
// free fall shows both in the speed it gains.
TEST_F(WorldTest, SubStepsFollowTheFrameTime) {
    struct Case {
        float dt;
        bool slow;
        long steps;
        double simstep;
    } cases[] = {{1.0f / 60, true, 3, 0.007505}, {1.0f / 60, false, 2, 0.01501}, {0, true, 0, 0}, {0, false, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dt << " " << c.slow);
        create(99);
        DynamicWorldObj* crate = wld_find("crate");
        ASSERT_NE(nullptr, crate);
        // moved behind the world's back: update() must pick up the pose
        dBodySetPosition(crate->body, 1, 2, 3);
        const long before = wld_substepCount();
        const int checks = g_checks;
        wld_update(c.dt, c.slow);
        EXPECT_EQ(c.steps, wld_substepCount() - before);
        // The goal test runs once per update, even when dt is 0 and no sub-step runs.
        EXPECT_EQ(checks + 1, g_checks);
        EXPECT_EQ(vec3_t(1, 2, 3).x, crate->pos().x);
        EXPECT_EQ(3.0f, crate->pos().z);
        // Free fall under gravity of -4.8 for steps × simstep seconds; in the slow case that is
        // -4.8 × 3 × 0.007505 = -0.108072, and 0 when dt is 0.
        EXPECT_NEAR(-4.8 * c.steps * c.simstep, dBodyGetLinearVel(crate->body)[2], 1e-7);
        wld_destroy();
    }
}

// The end of the game is posted once per world; a win beats a loss.
TEST_F(WorldTest, EndGameIsPostedOnceAndWinBeatsLoss) {
    struct Frame {
        bool win, lose;
    };
    struct Case {
        const char* what;
        std::vector<Frame> frames;
        // A frame of -1 means no endGame is ever expected.
        int frame; // update after which the one message comes
        int win;
    } cases[] = {
        {"win then loss", {{true, false}, {false, true}, {true, true}}, 0, 1},
        {"both at once", {{false, false}, {true, true}, {false, true}}, 1, 1},
        {"loss then win", {{false, true}, {true, false}}, 0, 0},
        {"nothing", {{false, false}, {false, false}}, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        create(99);
        // This clears whatever create posted, so only the messages from the updates are counted.
        messages().clear();
        for (size_t i = 0; i < c.frames.size(); ++i) {
            g_win = c.frames[i].win;
            g_lose = c.frames[i].lose;
            wld_update(1.0f / 60, true);
            // In "both at once", frame is 1: the count is 0 after update 0 and stays 1 after
            // updates 1 and 2, even though frame 2 reports a loss again.
            EXPECT_EQ((int)i >= c.frame && c.frame >= 0 ? 1 : 0, countOf("endGame")) << "after update " << i;
        }
        if (c.frame >= 0) {
            char want[80];
            snprintf(want, sizeof(want), "endGame win=%d level=99", c.win);
            // The one message carries the result of the frame that ended the game; in "win then
            // loss", win=1 from update 0 is never replaced.
            EXPECT_EQ(want, messages().back());
        }
        wld_destroy();
    }
    // a new world may end again
    create(99);
    messages().clear();
    g_win = true;
    wld_update(1.0f / 60, true);
    // A fresh world starts with the game not ended, so a win in its first update posts again.
    EXPECT_EQ(1, countOf("endGame"));
}

// A body flung to a non-finite pose must not take the program down: the
// level is lost instead. Run in a child process, so that a crash fails this
// test alone.
TEST_F(WorldTest, NonFiniteBodyPoseDoesNotCrash) {
    // The threadsafe style starts the test binary anew in the child instead of forking a process
    // that already has threads.
    testing::FLAGS_gtest_death_test_style = "threadsafe"; // the GL driver runs threads
    for (double bad : {(double)NAN, (double)INFINITY}) {
        SCOPED_TRACE(bad);
        // The child exits with 0 only if exactly one endGame was posted and it reports a loss on
        // level 99; stdout is flushed by hand because _exit skips stdio flushing and exit
        // handlers.
        EXPECT_EXIT(
            {
                create(99);
                DynamicWorldObj* crate = wld_find("crate");
                dBodySetPosition(crate->body, bad, 0, 1);
                messages().clear();
                for (int i = 0; i < 10; ++i)
                    wld_update(1.0f / 60, true);
                const bool lost = countOf("endGame") == 1 && messages().back() == "endGame win=0 level=99";
                wld_destroy();
                fflush(stdout);
                _exit(lost ? 0 : 1);
            },
            testing::ExitedWithCode(0), "");
    }
}

// Five seconds without input: nothing falls through the yard, nothing moves
// off its spot, no number goes bad, and the sandbox never ends.
TEST_F(WorldTest, SandboxStartsAtRest) {
    // Building the sandbox posts one vehicleSwitch and one cameraControl.
    create(-1);
    EXPECT_EQ(1, countOf("vehicleSwitch"));
    EXPECT_EQ(1, countOf("cameraControl"));
    ASSERT_STREQ("truck", wld_vehicleName());
    const int n = wld_objectCount();
    ASSERT_GE(n, 10);
    std::vector<vec3_t> start; // the bodies' poses: trf waits for the first update
    for (int i = 0; i < n; ++i) {
        const dReal* p = dBodyGetPosition(wld_object(i)->body);
        start.push_back(vec3_t((float)p[0], (float)p[1], (float)p[2]));
    }
    // 300 updates of 1/60 s make the five seconds.
    for (int f = 0; f < 300; ++f)
        wld_update(1.0f / 60, true);
    for (int i = 0; i < n; ++i) {
        SCOPED_TRACE(wld_objectName(i));
        const vec3_t p = wld_objectPos(i);
        ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
        // Allowed drift is 5 cm in x and y and 8 cm in z.
        EXPECT_NEAR(start[i].x, p.x, 0.05);
        EXPECT_NEAR(start[i].y, p.y, 0.05);
        EXPECT_NEAR(start[i].z, p.z, 0.08);
        // An up vector z above 0.99 means the prop tilts less than about 8.1 degrees (acos 0.99).
        EXPECT_GT(wld_objectUp(i).z, 0.99f);
    }
    EXPECT_EQ(0, countOf("endGame"));
}

// Built and torn down many times, as levels are restarted: CI runs this under
// AddressSanitizer with leak detection.
TEST_F(WorldTest, SandboxLifecycleBuildAndDestroy200Times) {
    // Each pass checks that wld_created flips both ways, and it runs one update on the live world
    // before destroying it.
    for (int i = 0; i < 200; ++i) {
        create(-1);
        ASSERT_TRUE(wld_created);
        ASSERT_NE(nullptr, wld_find("stacker"));
        wld_update(1.0f / 60, true);
        wld_destroy();
        ASSERT_FALSE(wld_created);
    }
}

// ---- drawing: the world's three passes as the frame loop runs them
class WorldDrawTest : public WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        // The scene uses depth textures only if the host offers them; both the scene and the
        // target are sized kW × kH.
        ASSERT_TRUE(scene.setup(kW, kH, hostgl_hasDepthTextures(), 0));
        ASSERT_TRUE(target.make(kW, kH));
    }
    void TearDown() override {
        // The world goes first, then the target and the scene, and last the base teardown, which
        // removes the observers and clears the geometry database.
        if (wld_created)
            wld_destroy();
        target.release();
        scene.teardown();
        WorldTest::TearDown();
    }
    // A fixed view of poi from eye; the light follows poi as in the game.
    void look(const vec3_t& poi, const vec3_t& eye) {
        camera_forceCOI(poi);
        scene.update(poi);
        vec3_t f = poi - eye;
        f.normalize();
        // x is the right vector from f × up, so poi - eye must not point straight up or down;
        // every view here has a horizontal part.
        vec3_t x = f.crossProduct(vec3_t(0, 0, 1));
        x.normalize();
        const vec3_t y = x.crossProduct(f);
        mat44_t cam;
        cam.setColumn(0, x, 0);
        cam.setColumn(1, y, 0);
        cam.setColumn(2, -f, 0);
        cam.setColumn(3, eye, 1);
        // The matrix built above places the camera in the world (columns right, up, back and eye);
        // its inverse is the view matrix.
        scene.rc.camview = cam.inverse();
    }
    void draw() {
        renderscene::Scene& sc = scene;
        // The shadow pass runs only when the scene set up shadows; the world and edge passes
        // always draw, in that order, into target.
        if (sc.shadows) {
            shdw_use();
            renderpass_shadow(sc.shadowProg);
            wld_drawShadow(sc.rc);
        }
        glBindFramebuffer(GL_FRAMEBUFFER, target.fb);
        glViewport(0, 0, kW, kH);
        renderpass_world(sc.mainProg, sc.rc);
        wld_draw(sc.rc);
        renderpass_edges(sc.edgeProg, sc.rc);
        wld_drawEdge(sc.rc);
    }
    // Share of pixels that are not the sky.
    double covered() {
        std::vector<unsigned char> px(kW * kH * 4);
        glBindFramebuffer(GL_FRAMEBUFFER, target.fb);
        glReadPixels(0, 0, kW, kH, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
        int n = 0;
        for (int i = 0; i < kW * kH; ++i)
            n += !(std::abs(px[4 * i] - 158) < 3 && std::abs(px[4 * i + 1] - 153) < 3 && px[4 * i + 2] > 225);
        return (double)n / (kW * kH);
    }
    // Pictures for a person to look at, when JJ_PICTURES names a directory.
    void picture(const char* name) {
        // Without JJ_PICTURES, no file is written and the test is unaffected.
        const char* dir = getenv("JJ_PICTURES");
        if (!dir)
            return;
        glBindFramebuffer(GL_FRAMEBUFFER, target.fb);
        screendump_png((std::string(dir) + "/" + name).c_str(), kW, kH);
    }
    static const int kW = 960, kH = 540;
    renderscene::Scene scene;
    renderscene::Target target;
};

TEST_F(WorldDrawTest, SandboxDrawsInAllThreePasses) {
    create(-1);
    // Poses wait for the first update, so one update runs before drawing.
    wld_update(1.0f / 60, true);
    look(wld_poi(), wld_poi() + vec3_t(-4.5f, -1.5f, 2.0f));
    draw();
    EXPECT_EQ(GL_NO_ERROR, glGetError());
    // More than half the frame must show something other than sky.
    EXPECT_GT(covered(), 0.5);
    picture("sandbox_test.png");
}

TEST_F(WorldDrawTest, EveryPropDrawsOnTheYard) {
    // Level 98's goal test never sets a flag, so these updates only let the props settle.
    create(98);
    for (int i = 0; i < 3; ++i)
        wld_update(1.0f / 60, true);
    const struct {
        const char* name;
        vec3_t poi, eye;
    } views[] = {
        {"props_all.png", vec3_t(-3, -0.8f, 0), vec3_t(-3, -11, 7)},
        {"props_row1.png", vec3_t(-5.4f, -5, 0.3f), vec3_t(-5.4f, -8.2f, 1.8f)},
        {"props_row1b.png", vec3_t(1.2f, -5, 0.2f), vec3_t(1.2f, -7.4f, 1.4f)},
        {"props_row2.png", vec3_t(-2.4f, -2.5f, 0.3f), vec3_t(-2.4f, -7.5f, 2.8f)},
        {"props_row3.png", vec3_t(-3.4f, 0.5f, 0.5f), vec3_t(-3.4f, -4.5f, 2.4f)},
        {"props_row4.png", vec3_t(-3.6f, 3.5f, 0.4f), vec3_t(-3.6f, -0.5f, 1.8f)},
        {"props_row4_back.png", vec3_t(-3.6f, 3.5f, 0.4f), vec3_t(-1.6f, 7.5f, 2.0f)},
        {"props_close_stacker.png", vec3_t(-5, -5, 0.2f), vec3_t(-5.9f, -6.2f, 0.9f)},
        {"props_close_seal.png", vec3_t(-6.9f, 0.5f, 0.2f), vec3_t(-6.4f, -1.0f, 1.1f)},
    };
    // Each view is drawn and checked for GL errors; the pictures are written only when JJ_PICTURES
    // is set.
    for (const auto& v : views) {
        look(v.poi, v.eye);
        draw();
        EXPECT_EQ(GL_NO_ERROR, glGetError());
        picture(v.name);
    }
    // Only x and z are checked, after the drawing passes have run.
    for (int i = 0; i < wld_objectCount(); ++i) {
        const vec3_t p = wld_objectPos(i);
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.z)) << wld_objectName(i);
    }
}

} // namespace
