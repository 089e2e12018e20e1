// The light's matrices and the shadow framebuffer on a real GL ES context.
#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <string>

#include "glfixture.h"
#include "hostgl.h"
#include "light.h"
#include "shdw.h"

namespace {

// Compares component by component within an absolute tolerance, 1e-5 by default.
void expectVec(vec3_t a, vec3_t b, float tol = 1e-5f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

// The shadow framebuffer is global state, so every test ends by destroying it, with its printed
// report swallowed, and by binding the default framebuffer again.
struct ShdwTest : GLTest {
    void TearDown() override {
        testing::internal::CaptureStdout();
        shdw_destroyFramebuffer();
        testing::internal::GetCapturedStdout();
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
};

// Queries the framebuffer bound at the time of the call; -1 stays if the query writes nothing.
GLint attachment(GLenum point, GLenum what) {
    GLint v = -1;
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, point, what, &v);
    return v;
}

} // namespace

TEST(Light, InitGivesTheDefaultProjectionAndAViewFromTheFirstUpdate) {
    light_init();
    mat44_t p, v;
    light_getProjTransform(p);
    // An orthographic projection: 1/40 puts the half extent at 40, and -2/280 with -300/280 solve
    // to near 10 and far 290, since far - near = 280 and far + near = 300.
    const float expected[16] = {1.0f / 40, 0, 0, 0, 0, 1.0f / 40, 0, 0, 0, 0, -2.0f / 280, 0, 0, 0, -300.0f / 280, 1};
    for (int i = 0; i < 16; ++i)
        EXPECT_FLOAT_EQ(p.data[i], expected[i]) << i;
    light_getViewTransform(v);
    EXPECT_EQ(v.data[14], 0); // identity until updated
    // After one update the view is only a shift of -50 along z, with no rotation, so the default
    // light sits at z = 50 and looks along -z.
    light_update(1.0f / 60);
    light_getViewTransform(v);
    mat44_t t;
    t.setTranslation(vec3_t(0, 0, -50));
    for (int i = 0; i < 16; ++i)
        EXPECT_FLOAT_EQ(v.data[i], t.data[i]) << i;
}

TEST(Light, StraightAboveItsCentreOfInterest) {
    light_init();
    // A light 14 units straight above (3, 4, 0) looks along -z, so that point lands 14 units in
    // front of it in view space.
    light_setCOI(vec3_t(3, 4, 0));
    light_setPos(vec3_t(3, 4, 14));
    expectVec(light_dir(), vec3_t(0, 0, -1));
    expectVec(light_pos(), vec3_t(3, 4, 14));
    light_update(1.0f / 60);
    mat44_t v;
    light_getViewTransform(v);
    expectVec(v.transformPoint(vec3_t(3, 4, 0)), vec3_t(0, 0, -14));
    // The light's axes are the world's: columns of the inverse of the view.
    const mat44_t t = v.inverse();
    expectVec(t.column(0), vec3_t(1, 0, 0));
    expectVec(t.column(1), vec3_t(0, 1, 0));
    expectVec(t.column(2), vec3_t(0, 0, 1));
    expectVec(t.column(3), vec3_t(3, 4, 14));
    // A projection change alone rebuilds the same view.
    light_setProjectionSize(5, 1, 44);
    light_update(1.0f / 60);
    mat44_t v2;
    light_getViewTransform(v2);
    for (int i = 0; i < 16; ++i)
        EXPECT_FLOAT_EQ(v.data[i], v2.data[i]);
}

// light_dir is the normalised vector from position to centre of interest and is ready right after
// a setter, without light_update: from (0, 3, 4) to the origin it is (0, -3, -4) / 5, and with the
// centre at (0, 3, 0) it is (0, 0, -4) / 4.
TEST(Light, DirectionFollowsEverySetterAtOnce) {
    light_init();
    light_setPos(vec3_t(0, 3, 4));
    expectVec(light_dir(), vec3_t(0, -0.6f, -0.8f));
    light_setCOI(vec3_t(0, 3, 0));
    expectVec(light_dir(), vec3_t(0, 0, -1));
}

// Half extent 5 gives 0.2; near 1 and far 44 give -2 / 43 and -(44 + 1) / 43, the depth offset
// that data[14] held in the default test.
TEST(Light, ProjectionSizeOfThePlayingLight) {
    light_init();
    light_setProjectionSize(5, 1, 44);
    mat44_t p;
    light_getProjTransform(p);
    EXPECT_FLOAT_EQ(p.at(0, 0), 0.2f);
    EXPECT_FLOAT_EQ(p.at(1, 1), 0.2f);
    EXPECT_FLOAT_EQ(p.at(2, 2), -2.0f / 43);
    EXPECT_FLOAT_EQ(p.at(3, 2), -45.0f / 43);
    EXPECT_FLOAT_EQ(p.at(3, 3), 1);
    EXPECT_FLOAT_EQ(p.at(3, 0), 0);
    EXPECT_FLOAT_EQ(p.at(0, 1), 0);
}

// The report is printed even when nothing exists to destroy, and no GL error is raised.
TEST_F(ShdwTest, DestroyWithoutFramebufferOnlyReports) {
    testing::internal::CaptureStdout();
    shdw_destroyFramebuffer();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, "Destroyed shadow framebufer\n");
    EXPECT_EQ(shdw_texture, 0u);
    EXPECT_EQ(glGetError(), (GLenum)GL_NO_ERROR);
    // Without a framebuffer the shadow pass draws into the default one.
    shdw_use();
    GLint fb = -1, vp[4];
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &fb);
    glGetIntegerv(GL_VIEWPORT, vp);
    EXPECT_EQ(fb, 0);
    // shdw_use sets a 512 by 512 viewport whether or not a shadow framebuffer exists.
    EXPECT_EQ(vp[2], 512);
    EXPECT_EQ(vp[3], 512);
}

// Skipped on a GL without depth textures, since this variant attaches the shadow texture as the
// depth attachment.
TEST_F(ShdwTest, DepthTextureVariant) {
    if (!hostgl_hasDepthTextures())
        GTEST_SKIP() << "no depth textures on this GL";
    testing::internal::CaptureStdout();
    const bool ok = shdw_createFramebuffer(true);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(ok) << out;
    char expect[64];
    // The texture name is printed in hex, so the expected text is built with the same %x format.
    snprintf(expect, sizeof(expect), "shadowTexture: %x\nGot a complete shadowFramebuffer object\n", shdw_texture);
    EXPECT_EQ(out, expect);
    GLint fb = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &fb);
    EXPECT_NE(fb, 0); // left bound
    EXPECT_EQ(attachment(GL_DEPTH_ATTACHMENT, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE), GL_TEXTURE);
    EXPECT_EQ((unsigned)attachment(GL_DEPTH_ATTACHMENT, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_NAME), shdw_texture);
    const GLuint tex = shdw_texture;

    testing::internal::CaptureStdout();
    shdw_destroyFramebuffer();
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(shdw_texture, 0u);
    EXPECT_FALSE(glIsTexture(tex));
    EXPECT_FALSE(glIsFramebuffer(fb));
}

// The colour variant renders into shdw_texture and leaves depth unattached after creation; each
// shdw_use attaches the same depth renderbuffer again.
TEST_F(ShdwTest, ColourVariantReattachesItsDepthRenderbufferOnEveryUse) {
    testing::internal::CaptureStdout();
    const bool ok = shdw_createFramebuffer(false);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("shadowDepth at "), std::string::npos) << out;
    // Half-float colour targets are optional in GL ES 2: report either way.
    if (ok) {
        EXPECT_NE(out.find("Got a complete shadowFramebuffer object\n"), std::string::npos);
    } else {
        EXPECT_NE(out.find("ERR failed to make complete shadowFramebuffer object for shadow "), std::string::npos);
    }
    GLint fb = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &fb);
    EXPECT_EQ((unsigned)attachment(GL_COLOR_ATTACHMENT0, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_NAME), shdw_texture);
    EXPECT_EQ(attachment(GL_DEPTH_ATTACHMENT, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE), GL_NONE);

    GLint rb = 0;
    for (int i = 0; i < 2; ++i) {
        // Binding 0 first proves that shdw_use binds the shadow framebuffer itself.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        shdw_use();
        GLint bound = 0, vp[4];
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
        glGetIntegerv(GL_VIEWPORT, vp);
        EXPECT_EQ(bound, fb);
        EXPECT_EQ(vp[2], 512);
        EXPECT_EQ(attachment(GL_DEPTH_ATTACHMENT, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE), GL_RENDERBUFFER);
        const GLint name = attachment(GL_DEPTH_ATTACHMENT, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_NAME);
        if (i == 0)
            rb = name;
        // The name seen on the first pass must come back on the second, so no new renderbuffer is
        // made per use.
        EXPECT_EQ(name, rb);
    }
    EXPECT_TRUE(glIsRenderbuffer(rb));

    testing::internal::CaptureStdout();
    shdw_destroyFramebuffer();
    testing::internal::GetCapturedStdout();
    // Destroying removes the renderbuffer and the framebuffer and zeroes the texture name.
    EXPECT_FALSE(glIsRenderbuffer(rb));
    EXPECT_FALSE(glIsFramebuffer(fb));
    EXPECT_EQ(shdw_texture, 0u);
}
