// The three drawing passes of a world object on a real GL ES context.
#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include "geomdb.h"
#include "glfixture.h"
#include "renderhelpers.h"
#include "worldobj.h"

namespace {

// One red triangle in the middle of clip space, facing +z, with its three edges.
const float triVerts[27] = {
    -0.5f, -0.5f, 0, 0, 0, 1, 1, 0, 0, 0.5f, -0.5f, 0, 0, 0, 1, 1, 0, 0, 0, 0.5f, 0, 0, 0, 1, 1, 0, 0,
};
// The triangle's outline as three segments, two points each, three floats per point.
const float triEdges[18] = {-0.5f, -0.5f, 0, 0.5f, -0.5f, 0, 0.5f, -0.5f, 0, 0, 0.5f, 0, 0, 0.5f, 0, -0.5f, -0.5f, 0};

// 108 bytes is one triangle of 3 vertices x 9 floats x 4 bytes; each edge is 2 points x 3 floats x
// 4 = 24 bytes. With nume 0 the model has no edges.
geomdesc_t makeTri(int nume) {
    return geomdesc_t{1, nume, triVerts, triEdges, {0, 0}, {108, (unsigned)nume * 24}, {0, 0}};
}

// The filler records that take the geometry database's 64 places.
const float nothing[27] = {};
// One record per geometry database place, so that filling them all leaves no room for a later
// model.
geomdesc_t fillers[GEOMDB_MAX_SZ];

// Written into every matrix uniform before a test; a uniform that still reads all 7s afterwards
// was never uploaded by any pass.
const float SENTINEL = 7.0f;

struct DrawTest : GLTest {
    // Default matrices here are identity, and loadProgram fills in the uniform locations.
    rendercontext_t rc;
    GLuint mainProg = 0, shadowProg = 0, edgeProg = 0;
    int w = 0, h = 0;

    void SetUp() override {
        // An empty table at the start of each test is what makes the geomdb_size checks exact.
        geomdb_clear();
        mainProg = loadProgram("Main", vsh_Main, fsh_Main, rc);
        shadowProg = loadProgram("ShadowNDT", vsh_ShadowNDT, fsh_ShadowNDT, rc);
        edgeProg = loadProgram("Edge", vsh_Edge, fsh_Edge, rc);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        useWholeSurface(w, h);
        // With culling, depth test, blending and polygon offset off, the bare triangle shows
        // wherever it covers the surface.
        glDisable(GL_CULL_FACE);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_BLEND);
        glDisable(GL_POLYGON_OFFSET_FILL);
        // Per-frame uniforms as the frame loop sets them; the matrices get a sentinel.
        glUseProgram(mainProg);
        glUniform4f(rc.colourUniform, 1, 1, 1, 1);
        glUniform1f(rc.fogintensityUniform, 0);
        setSentinel(rc.mcvpUniform);
        setSentinel(rc.mlvpUniform);
        setSentinel(rc.mlvUniform);
        glUseProgram(shadowProg);
        setSentinel(rc.sh_mlvpUniform);
        glUseProgram(edgeProg);
        glUniform4f(rc.edge_linecolourUniform, 0, 0, 1, 1);
        glUniform1f(rc.edge_fogintensityUniform, 0);
        setSentinel(rc.edge_mcvpUniform);
        clear();
    }
    void TearDown() override {
        geomdb_clear();
        glUseProgram(0);
        for (GLuint p : {mainProg, shadowProg, edgeProg})
            glDeleteProgram(p);
    }
    // glUniformMatrix4fv writes into the program in use, which is why SetUp binds each program
    // before setting its sentinels.
    static void setSentinel(GLint loc) {
        float m[16];
        for (float& f : m)
            f = SENTINEL;
        glUniformMatrix4fv(loc, 1, GL_FALSE, m);
    }
    // glGetUniformfv names the program explicitly, so this works whatever program is current.
    static bool isSentinel(GLuint prog, GLint loc) {
        float m[16];
        glGetUniformfv(prog, loc, m);
        for (float f : m)
            if (f != SENTINEL)
                return false;
        return true;
    }
    void clear() {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    int litPixels() {
        // clear() leaves black, so any non-black pixel was drawn.
        return countPixels(w, h, [](Rgba p) { return p.r > 0 || p.g > 0 || p.b > 0; });
    }
    int bluePixels() {
        // Edges are drawn blue (0, 0, 1); these thresholds count them and reject the red faces.
        return countPixels(w, h, [](Rgba p) { return p.b > 200 && p.r < 50; });
    }
    // The object's draw calls set uniforms on the current program, so each helper binds the
    // matching program first.
    void drawFaces(WorldObj& o) {
        glUseProgram(mainProg);
        o.draw(rc);
    }
    void drawShadow(WorldObj& o) {
        glUseProgram(shadowProg);
        o.drawShadow(rc);
    }
    void drawEdges(WorldObj& o) {
        glUseProgram(edgeProg);
        o.drawEdge(rc);
    }
};

} // namespace

TEST_F(DrawTest, NullModelRegistersNothingAndDrawsNothing) {
    WorldObj o("nothing", nullptr);
    EXPECT_EQ(geomdb_size(), 0);
    EXPECT_FALSE(o.highlighted);
    drawFaces(o);
    drawShadow(o);
    drawEdges(o);
    // drawSky is called too, so every pass is checked against the null model.
    o.drawSky(rc);
    EXPECT_EQ(litPixels(), 0);
    // Every matrix still at its sentinel shows that no pass reached the upload step.
    EXPECT_TRUE(isSentinel(mainProg, rc.mcvpUniform));
    EXPECT_TRUE(isSentinel(mainProg, rc.mlvpUniform));
    EXPECT_TRUE(isSentinel(mainProg, rc.mlvUniform));
    EXPECT_TRUE(isSentinel(shadowProg, rc.sh_mlvpUniform));
    EXPECT_TRUE(isSentinel(edgeProg, rc.edge_mcvpUniform));
    EXPECT_EQ(glGetError(), (GLenum)GL_NO_ERROR);
}

TEST_F(DrawTest, ModelWithoutEdgesDrawsAndCastsButHasNoEdgePass) {
    geomdesc_t d = makeTri(0);
    WorldObj o("tri", &d);
    EXPECT_EQ(geomdb_size(), 1);
    drawFaces(o);
    const int faces = litPixels();
    // The triangle has area 0.5 in a clip square of area 4, which is one eighth of the surface and
    // above the one-tenth bar.
    EXPECT_GT(faces, w * h / 10);
    // The unlit red with the ambient 0.7 (and whatever light and shadow add).
    const Rgba c = readPixel(w / 2, h / 2);
    EXPECT_GE(c.r, 170);
    // Red vertex colour with white material colour: green never rises from 0.
    EXPECT_EQ(c.g, 0);

    clear();
    drawShadow(o);
    EXPECT_GT(litPixels(), w * h / 10); // depth in the blue channel
    // The shadow pass ran and uploaded its matrix even though the model has no edges.
    EXPECT_FALSE(isSentinel(shadowProg, rc.sh_mlvpUniform));

    clear();
    drawEdges(o);
    EXPECT_EQ(litPixels(), 0);
    // Without edges the edge pass draws nothing and never uploads its matrix.
    EXPECT_TRUE(isSentinel(edgeProg, rc.edge_mcvpUniform));
}

TEST_F(DrawTest, IdentityEverythingSendsAdjustTrfAsLightMatrix) {
    geomdesc_t d = makeTri(3);
    WorldObj o("tri", &d);
    drawFaces(o);
    float mlvp[16], mcvp[16], mlv[16];
    glGetUniformfv(mainProg, rc.mlvpUniform, mlvp);
    glGetUniformfv(mainProg, rc.mcvpUniform, mcvp);
    glGetUniformfv(mainProg, rc.mlvUniform, mlv);
    // Scale 0.5 and offset 0.5 map -1..1 to 0..1, with the offset in entries 12 to 14. With every
    // other matrix identity, mlvp is this matrix alone.
    const float adjust[16] = {0.5f, 0, 0, 0, 0, 0.5f, 0, 0, 0, 0, 0.5f, 0, 0.5f, 0.5f, 0.5f, 1};
    const mat44_t id;
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(mlvp[i], adjust[i]) << i;
        EXPECT_EQ(worldobj_adjustTrf().data[i], adjust[i]) << i;
        EXPECT_EQ(mcvp[i], id.data[i]);
        EXPECT_EQ(mlv[i], id.data[i]);
    }
}

TEST_F(DrawTest, MatricesComposeRightmostFirst) {
    geomdesc_t d = makeTri(3);
    WorldObj o("tri", &d);
    // Each factor differs from identity, so a wrong multiplication order gives a different matrix.
    // The origin's x becomes 1 x 2 = 2 and its z becomes 3 - 5 = -2.
    o.setPos(vec3_t(1, 2, 3));
    rc.camview.setTranslation(vec3_t(0, 0, -5));
    rc.camproj.at(0, 0) = 2;
    rc.lightview.setTranslation(vec3_t(0, 0, -14));
    rc.lightproj.at(1, 1) = 0.5f;
    drawFaces(o);
    drawShadow(o);
    drawEdges(o);
    float m[16];
    const mat44_t mcvp = rc.camproj * rc.camview * o.trf;
    const mat44_t mlvp = worldobj_adjustTrf() * rc.lightproj * rc.lightview * o.trf;
    // The shadow pass's matrix leaves out the adjust transform that the main pass's light matrix
    // includes.
    const mat44_t shadow = rc.lightproj * rc.lightview * o.trf;
    // The model point (0, 0, 0) lands at the expected places.
    glGetUniformfv(mainProg, rc.mcvpUniform, m);
    EXPECT_FLOAT_EQ(m[12], 2);
    EXPECT_FLOAT_EQ(m[14], -2);
    for (int i = 0; i < 16; ++i)
        EXPECT_FLOAT_EQ(m[i], mcvp.data[i]);
    glGetUniformfv(mainProg, rc.mlvpUniform, m);
    for (int i = 0; i < 16; ++i)
        EXPECT_FLOAT_EQ(m[i], mlvp.data[i]);
    glGetUniformfv(shadowProg, rc.sh_mlvpUniform, m);
    for (int i = 0; i < 16; ++i)
        EXPECT_FLOAT_EQ(m[i], shadow.data[i]);
    glGetUniformfv(edgeProg, rc.edge_mcvpUniform, m);
    for (int i = 0; i < 16; ++i)
        EXPECT_FLOAT_EQ(m[i], mcvp.data[i]);
}

TEST_F(DrawTest, EdgesFromBufferAndFromClientMemoryLookTheSame) {
    geomdesc_t d = makeTri(3);
    WorldObj o("tri", &d);
    // Three edges give the model an edge buffer.
    ASSERT_NE(d.vbos[1], 0u);
    drawEdges(o);
    const int fromBuffer = bluePixels();
    EXPECT_GT(fromBuffer, 100);
    EXPECT_EQ(litPixels(), fromBuffer);

    // The edge buffer is gone: the edges still show, drawn from the model table.
    glDeleteBuffers(1, &d.vbos[1]);
    // Setting the name to 0 is what marks the edges as having no buffer.
    d.vbos[1] = 0;
    clear();
    drawEdges(o);
    // Client-memory drawing must match the buffered drawing pixel for pixel.
    EXPECT_EQ(bluePixels(), fromBuffer);
    EXPECT_EQ(glGetError(), (GLenum)GL_NO_ERROR);
}

// A model the full table refused has no buffers; it is drawn from client memory
// in every pass, never from buffer name 0.
TEST_F(DrawTest, ModelRefusedByAFullTableIsStillDrawn) {
    // Each filler is one edgeless triangle of zeros, and each one must be accepted, so the table
    // is full when "late" arrives.
    for (geomdesc_t& f : fillers) {
        f = geomdesc_t{1, 0, nothing, nothing, {0, 0}, {108, 0}, {0, 0}};
        ASSERT_TRUE(geomdb_add(&f));
    }
    geomdesc_t d = makeTri(3);
    WorldObj o("late", &d);
    // The refused model gets no buffer names at all.
    EXPECT_EQ(d.vbos[0], 0u);
    EXPECT_EQ(d.vbos[1], 0u);

    drawFaces(o);
    const int faces = litPixels();
    EXPECT_GT(faces, w * h / 10);
    clear();
    drawShadow(o);
    // The shadow pass covers exactly the pixels that the faces did.
    EXPECT_EQ(litPixels(), faces);
    clear();
    drawEdges(o);
    EXPECT_GT(bluePixels(), 100);
    EXPECT_EQ(glGetError(), (GLenum)GL_NO_ERROR);

    // The same pixels as a model drawn from its buffers.
    geomdb_clear();
    geomdesc_t buffered = makeTri(3);
    WorldObj b("buffered", &buffered);
    ASSERT_NE(buffered.vbos[0], 0u);
    clear();
    drawFaces(b);
    EXPECT_EQ(litPixels(), faces);
}
