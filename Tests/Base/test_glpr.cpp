// The shader loader with the game's own six programs on a real GL ES context.
#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "glfixture.h"
#include "glpr.h"
#include "renderhelpers.h"
#include "shadersources.h"

namespace {

// Plain GL fixture; each test loads its programs from the game's shader sources.
struct GlprTest : GLTest {};

// vsh and fsh point at the source pointers instead of holding them, and are dereferenced only at
// load time; mainAttribs asks for the normal and colour bindings to be checked, uv for the texture
// coordinate binding.
struct ProgramCase {
    const char* name;
    const char** vsh;
    const char** fsh;
    bool mainAttribs;
    bool uv;
};

const ProgramCase programs[] = {
    {"Hud", &vsh_Hud, &fsh_Hud, false, true},
    {"Main", &vsh_Main, &fsh_Main, true, false},
    {"MainNS", &vsh_MainNS, &fsh_MainNS, true, false},
    {"Shadow", &vsh_Shadow, &fsh_Shadow, false, false},
    {"ShadowNDT", &vsh_ShadowNDT, &fsh_ShadowNDT, false, false},
    {"Edge", &vsh_Edge, &fsh_Edge, false, false},
};

// Counts overlapping matches, because each search resumes one character after the last hit: "aa"
// occurs 3 times in "aaaa".
size_t count(const std::string& s, const std::string& what) {
    size_t n = 0;
    for (size_t p = s.find(what); p != std::string::npos; p = s.find(what, p + 1))
        ++n;
    return n;
}

} // namespace

// Every program must bind position to ATTRIB_VERTEX; the other bindings are checked only where the
// table says the program has those inputs.
TEST_F(GlprTest, EveryGameProgramLoadsWithItsAttributeBindings) {
    for (const ProgramCase& c : programs) {
        SCOPED_TRACE(c.name);
        rendercontext_t rc;
        GLuint prog = 0;
        // stdout is captured because glpr_load prints each compiled shader and any error there.
        testing::internal::CaptureStdout();
        ASSERT_TRUE(glpr_load(c.name, prog, *c.vsh, *c.fsh, rc));
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_NE(prog, 0u);
        EXPECT_TRUE(glIsProgram(prog));
        EXPECT_NE(out.find(std::string("Compiled vertex shader ") + c.name + "\n"), std::string::npos) << out;
        EXPECT_NE(out.find(std::string("Compiled fragment shader ") + c.name + "\n"), std::string::npos) << out;
        EXPECT_EQ(out.find("ERR"), std::string::npos) << out;
        EXPECT_EQ(glGetAttribLocation(prog, "position"), ATTRIB_VERTEX);
        if (c.mainAttribs) {
            EXPECT_EQ(glGetAttribLocation(prog, "surfacenormal"), ATTRIB_NORMAL);
            EXPECT_EQ(glGetAttribLocation(prog, "rgb"), ATTRIB_RGB);
        }
        if (c.uv) {
            EXPECT_EQ(glGetAttribLocation(prog, "uv"), ATTRIB_UV);
        }
        // The shader objects were released once linked.
        GLint attached = -1;
        glGetProgramiv(prog, GL_ATTACHED_SHADERS, &attached);
        GLuint shaders[2] = {0, 0};
        // A delete status of GL_TRUE on a shader that is still attached means it was deleted after
        // linking and goes away together with the program.
        glGetAttachedShaders(prog, 2, nullptr, shaders);
        for (GLuint s : shaders) {
            GLint flagged = 0;
            glGetShaderiv(s, GL_DELETE_STATUS, &flagged);
            EXPECT_EQ(flagged, GL_TRUE);
        }
        glDeleteProgram(prog);
    }
}

// A field left at 0 was never written, while -1 is what glGetUniformLocation returns for a name
// the program lacks, so the two values tell skipped lookups from absent uniforms.
TEST_F(GlprTest, MainProgramsFillTheMainUniformsAndOnlyThose) {
    rendercontext_t rcMain, rcNS;
    const GLuint pm = loadProgram("Main", vsh_Main, fsh_Main, rcMain);
    const GLuint pn = loadProgram("MainNS", vsh_MainNS, fsh_MainNS, rcNS);
    EXPECT_EQ(rcMain.mcvpUniform, glGetUniformLocation(pm, "modelcamviewprojmat"));
    EXPECT_NE(rcMain.mcvpUniform, -1);
    EXPECT_NE(rcMain.mlvpUniform, -1);
    EXPECT_NE(rcMain.mlvUniform, -1);
    EXPECT_NE(rcMain.colourUniform, -1);
    EXPECT_NE(rcMain.fogintensityUniform, -1);
    EXPECT_NE(rcMain.shadowmapUniform, -1);
    EXPECT_EQ(rcMain.lightposUniform, glGetUniformLocation(pm, "lightpos"));
    EXPECT_EQ(rcMain.lightdirUniform, glGetUniformLocation(pm, "lightdir"));

    EXPECT_NE(rcNS.mcvpUniform, -1);
    EXPECT_NE(rcNS.mlvUniform, -1);
    EXPECT_NE(rcNS.colourUniform, -1);
    EXPECT_NE(rcNS.fogintensityUniform, -1);
    EXPECT_EQ(rcNS.shadowmapUniform, -1); // no shadow lookup in this program
    EXPECT_EQ(rcNS.mlvpUniform, glGetUniformLocation(pn, "modellightviewprojmat"));

    // Nothing of the other programs' fields was touched.
    for (const rendercontext_t* rc : {&rcMain, &rcNS}) {
        EXPECT_EQ(rc->sh_mlvpUniform, 0);
        EXPECT_EQ(rc->edge_mcvpUniform, 0);
        EXPECT_EQ(rc->hud_rotxUniform, 0);
    }
    glDeleteProgram(pm);
    glDeleteProgram(pn);
}

// One record is filled by three programs in turn, so each load must add its own uniforms without
// disturbing those another program set or left at 0.
TEST_F(GlprTest, ShadowEdgeAndHudUniforms) {
    rendercontext_t rc;
    const GLuint ps = loadProgram("ShadowNDT", vsh_ShadowNDT, fsh_ShadowNDT, rc);
    EXPECT_EQ(rc.sh_mlvpUniform, glGetUniformLocation(ps, "modellightviewprojmat"));
    EXPECT_NE(rc.sh_mlvpUniform, -1);
    // The shadow program fills only the sh_ fields; the main fields stay at their 0 default.
    EXPECT_EQ(rc.mcvpUniform, 0);

    const GLuint pe = loadProgram("Edge", vsh_Edge, fsh_Edge, rc);
    EXPECT_NE(rc.edge_mcvpUniform, -1);
    EXPECT_NE(rc.edge_linecolourUniform, -1);
    EXPECT_NE(rc.edge_fogintensityUniform, -1);

    const GLuint ph = loadProgram("Hud", vsh_Hud, fsh_Hud, rc);
    EXPECT_NE(rc.hud_rotxUniform, -1);
    EXPECT_NE(rc.hud_rotyUniform, -1);
    EXPECT_NE(rc.hud_translationUniform, -1);
    EXPECT_NE(rc.hud_texturemapUniform, -1);
    // After the Hud load, hud_colourUniform and sky_mcvpUniform are still 0, so neither is looked
    // up for this program name.
    EXPECT_EQ(rc.hud_colourUniform, 0);
    EXPECT_EQ(rc.sky_mcvpUniform, 0);
    for (GLuint p : {ps, pe, ph})
        glDeleteProgram(p);
}

// The record gets nonzero sentinels first, so that a byte compare shows an unknown name neither
// writes uniform locations nor resets fields to defaults.
TEST_F(GlprTest, UnknownNameLinksAndLeavesTheRecordAlone) {
    rendercontext_t rc;
    rc.mcvpUniform = 11;
    rc.edge_mcvpUniform = 12;
    rendercontext_t before = rc;
    const GLuint p = loadProgram("Foo", vsh_Edge, fsh_Edge, rc);
    EXPECT_NE(p, 0u);
    EXPECT_EQ(memcmp(&rc, &before, sizeof(rc)), 0);
    glDeleteProgram(p);
}

// The fragment source is broken too, yet no fragment message may appear: a failed vertex compile
// must end the load before the second shader.
TEST_F(GlprTest, BadVertexShaderLogsAndNeverCompilesTheFragmentShader) {
    rendercontext_t rc;
    GLuint prog = 0;
    testing::internal::CaptureStdout();
    const bool ok = glpr_load("Broken", prog, "void main() { this is not glsl }\n", "also broken\n", rc);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_FALSE(ok);
    // The compile log comes first in the output and only once, so it stems from the vertex shader
    // alone.
    EXPECT_EQ(out.find("Shader compile log:\n"), 0u) << out;
    EXPECT_EQ(count(out, "Shader compile log:"), 1u) << out;
    EXPECT_NE(out.find("ERR Failed to compile vertex shader Broken\n"), std::string::npos) << out;
    EXPECT_EQ(out.find("fragment"), std::string::npos) << out;
    EXPECT_EQ(out.find("Compiled"), std::string::npos) << out;
    // The program object is left to the caller.
    EXPECT_TRUE(glIsProgram(prog));
    glDeleteProgram(prog);
}

// A null source fails at loading and is then reported as a failed compile of that stage; only the
// link failure sets the program name back to 0, so the compile cases delete the program
// themselves.
TEST_F(GlprTest, FailuresOfTheOtherStages) {
    struct Case {
        const char* vsh;
        const char* fsh;
        const char* expect;
        bool programKept;
    };
    // A varying read by the fragment shader that the vertex shader never writes fails the link.
    const char* fshVarying = "varying mediump vec4 nowhere;\nvoid main() { gl_FragColor = nowhere; }\n";
    const Case cases[] = {
        {nullptr, fsh_Edge, "ERR Failed to load vertex shader\nERR Failed to compile vertex shader X\n", true},
        {vsh_Edge, "void main() { nope }\n", "ERR Failed to compile fragment shader X\n", true},
        {vsh_Edge, nullptr, "ERR Failed to load vertex shader\nERR Failed to compile fragment shader X\n", true},
        {vsh_Edge, fshVarying, "Failed to link program X\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expect);
        rendercontext_t rc;
        GLuint prog = 0;
        testing::internal::CaptureStdout();
        EXPECT_FALSE(glpr_load("X", prog, c.vsh, c.fsh, rc));
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_NE(out.find(c.expect), std::string::npos) << out;
        // programKept separates the compile failures, which return with a live program name, from
        // the link failure, which returns 0.
        if (c.programKept) {
            EXPECT_NE(prog, 0u);
            glDeleteProgram(prog);
        } else {
            EXPECT_EQ(prog, 0u);
        }
    }
}
