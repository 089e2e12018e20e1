// Whole pictures: a crate yard drawn like a game frame, and every texture of
// the three texture libraries on one sheet. The tests check what can be
// counted; with JJ_PICTURES_DIR set they also write render_scene.png and
// texture_sheet.png there for a person to look at.
#include <GLES2/gl2.h>
#include <dirent.h>
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>
#include <vector>

#include "glfixture.h"
#include "quad.h"
#include "renderhelpers.h"
#include "renderscene.h"
#include "screendump.h"
#include "tty.h"
#include "txdb.h"

namespace {

// Needs a GL context; each test draws into its own offscreen target.
struct PictureTest : GLTest {};

// Writes the current framebuffer to a PNG only when JJ_PICTURES_DIR is set; without it, the checks
// still run and nothing is written.
void writePicture(const char* name, int w, int h) {
    const char* dir = getenv("JJ_PICTURES_DIR");
    if (!dir)
        return;
    const std::string path = std::string(dir) + "/" + name;
    EXPECT_TRUE(screendump_png(path.c_str(), w, h)) << path;
}

// glReadPixels returns rows from the bottom up, so row 0 of the result is the bottom of the
// picture; pack alignment 1 keeps the rows packed at w * 4 bytes each.
std::vector<unsigned char> grab(int w, int h) {
    std::vector<unsigned char> px((size_t)w * h * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
    return px;
}

// Drops three parts from this source file's path: the file name, Base and Tests, leaving the root
// of the source tree.
std::string sourceRoot() {
    std::string f = __FILE__; // .../Tests/Base/test_pictures.cpp
    for (int i = 0; i < 3; ++i)
        f = f.substr(0, f.rfind('/'));
    return f;
}

// Lists the .svg files of one library by base name, sorted because readdir gives no fixed order; a
// missing directory yields an empty list.
std::vector<std::string> imageNames(const std::string& lib) {
    std::vector<std::string> names;
    if (DIR* d = opendir((sourceRoot() + "/Assets/textures/" + lib).c_str())) {
        while (dirent* e = readdir(d)) {
            std::string n = e->d_name;
            if (n.size() > 4 && n.substr(n.size() - 4) == ".svg")
                names.push_back(n.substr(0, n.size() - 4));
        }
        closedir(d);
    }
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

// Renders the same frame twice, without and with the shadow lookup, and compares the red channel
// pixel by pixel.
TEST_F(PictureTest, CrateYardHasShadowsEdgesAndHaze) {
    const int W = 960, H = 540;
    renderscene::Target target;
    ASSERT_TRUE(target.make(W, H));

    // The same frame without the shadow lookup, for comparison.
    renderscene::Scene plain;
    // setup prints while it loads, so its output is swallowed.
    testing::internal::CaptureStdout();
    ASSERT_TRUE(plain.setup(W, H, false, 40));
    testing::internal::GetCapturedStdout();
    plain.draw(target.fb);
    const std::vector<unsigned char> noShadow = grab(W, H);
    plain.teardown();

    renderscene::Scene scene;
    testing::internal::CaptureStdout();
    ASSERT_TRUE(scene.setup(W, H, true, 40));
    testing::internal::GetCapturedStdout();
    scene.draw(target.fb);
    const std::vector<unsigned char> shadowed = grab(W, H);
    writePicture("render_scene.png", W, H);
    EXPECT_EQ(glGetError(), (GLenum)GL_NO_ERROR);
    scene.teardown();
    target.release();

    int darker = 0, lighter = 0, outline = 0, sky = 0;
    for (size_t i = 0; i < shadowed.size(); i += 4) {
        const int d = noShadow[i] - shadowed[i];
        if (d > 10)
            ++darker;
        if (d < -2)
            ++lighter;
        // Dark grey lines hazed towards yellow: red equals green, little blue.
        if (shadowed[i] < 100 && std::abs(shadowed[i] - shadowed[i + 1]) <= 2 && shadowed[i + 2] < 60)
            ++outline;
        // Sky is counted only at its exact clear colour, 158, 153, 230.
        if (shadowed[i] == 158 && shadowed[i + 1] == 153 && shadowed[i + 2] == 230)
            ++sky;
    }
    // Shadows only darken, and there are some (the lifted crate's at least).
    EXPECT_GT(darker, 300);
    EXPECT_LT(darker, W * H / 10);
    EXPECT_EQ(lighter, 0);
    EXPECT_GT(outline, 500);
    EXPECT_GT(sky, W * H / 100);

    // Far ground is hazier (closer to the fog's yellow) than near ground.
    auto haze = [&](int x, int y) {
        const unsigned char* p = &shadowed[4 * ((size_t)y * W + x)];
        return std::abs(p[0] - 153) + std::abs(p[1] - 153) + std::abs(p[2] - 51);
    };
    int horizon = -1;
    // Scans column 5 from the top row down and stops at the first pixel that is not sky, which
    // marks the horizon.
    for (int y = H - 1; y > 0 && horizon < 0; --y) {
        const unsigned char* p = &shadowed[4 * ((size_t)y * W + 5)];
        if (!(p[0] == 158 && p[1] == 153 && p[2] == 230))
            horizon = y;
    }
    ASSERT_GT(horizon, 10);
    // Two rows below the horizon is far ground; row 2 is near ground at the bottom of the picture.
    EXPECT_LT(haze(5, horizon - 2), haze(5, 2));
}

// Lays every texture of the three libraries out on an 8-column grid, each image scaled to fit its
// cell, with its name below it.
TEST_F(PictureTest, TextureSheetOfAllThreeLibraries) {
    struct Image {
        std::string lib, name;
        int w, h;
    };
    std::vector<Image> images;
    std::vector<std::string> allNames;
    for (const char* lib : {"tut", "hud", "but"}) {
        const std::vector<std::string> names = imageNames(lib);
        ASSERT_FALSE(names.empty()) << lib;
        // Sizes straight from the library, for the aspect ratio of each picture.
        const std::string path = std::string(txdb_libraryDir()) + "/libassets" + lib + ".so";
        void* so = dlopen(path.c_str(), RTLD_NOW);
        ASSERT_NE(so, nullptr) << path;
        for (const std::string& n : names) {
            const int* iw = (const int*)dlsym(so, (n + "_w").c_str());
            const int* ih = (const int*)dlsym(so, (n + "_h").c_str());
            ASSERT_TRUE(iw && ih) << n;
            images.push_back(Image{lib, n, *iw, *ih});
        }
        dlclose(so);
    }
    for (const Image& im : images)
        allNames.push_back(im.name);

    const int W = 1600, H = 1000, cols = 8;
    // Rounds up, so 20 images take 3 rows.
    const int rows = ((int)images.size() + cols - 1) / cols;
    renderscene::Target target;
    ASSERT_TRUE(target.make(W, H));
    glViewport(0, 0, W, H);

    rendercontext_t rc;
    const GLuint hud = loadProgram("Hud", vsh_Hud, fsh_Hud, rc);
    const GLuint edge = loadProgram("Edge", vsh_Edge, fsh_Edge, rc);
    int loaded = 0;
    size_t at = 0;
    for (const char* lib : {"tut", "hud", "but"}) {
        std::vector<const char*> names;
        // images is in the same library order as this loop, so each library's names are the next
        // consecutive run of entries.
        for (; at < images.size() && images[at].lib == lib; ++at)
            names.push_back(images[at].name.c_str());
        loaded += txdb_load("", (std::string("assets") + lib).c_str(), names.data(), nullptr, (int)names.size());
    }
    EXPECT_EQ(loaded, (int)images.size());
    quad_init();

    glClearColor(0.35f, 0.4f, 0.45f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // GL_ONE with GL_ONE_MINUS_SRC_ALPHA blends colours that already carry their alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    const float cellW = 2.0f / cols, cellH = 2.0f / rows;
    for (size_t i = 0; i < images.size(); ++i) {
        const Image& im = images[i];
        const int c = (int)i % cols, r = (int)i / cols;
        // The 0.45 puts the picture slightly above the cell's middle, leaving the bottom strip of
        // the cell for the label.
        const float cx = -1 + (c + 0.5f) * cellW, cy = 1 - (r + 0.45f) * cellH;
        // Fit into 80 % of the cell in pixels, keeping the aspect ratio.
        const float maxPxW = 0.8f * W / cols, maxPxH = 0.7f * H / rows;
        // s is screen pixels per image pixel; the smaller ratio keeps both sides inside the
        // limits, so a 200 by 100 image under a 160 by 70 limit gets s = 0.7.
        const float s = std::min(maxPxW / im.w, maxPxH / im.h);
        // hw and hh are half the fitted size in clip units, since clip space spans 2 units across
        // W or H pixels.
        const float hw = s * im.w / W, hh = s * im.h / H;
        glUseProgram(hud);
        quad_draw(im.name.c_str(), rc, vec3_t(cx, cy, 0), vec3_t(hw, 0, 0), vec3_t(0, hh, 0));
        glUseProgram(edge);
        glUniform4f(rc.edge_linecolourUniform, 1, 1, 0.8f, 1);
        glUniform1f(rc.edge_fogintensityUniform, 0);
        std::string label = im.name;
        for (char& ch : label)
            ch = (char)toupper((unsigned char)ch);
        // The name is upper-cased and drawn centred at the bottom edge of its cell.
        tty_draw_string(label.c_str(), rc, vec3_t(cx, 1 - (r + 1) * cellH + 0.01f, 0), vec3_t(0.011f, 0.028f, 0),
                        "center");
    }
    EXPECT_EQ(glGetError(), (GLenum)GL_NO_ERROR);
    writePicture("texture_sheet.png", W, H);

    // Cleanup runs in reverse order: blending, quad resources, the texture library, the programs,
    // then the target.
    glDisable(GL_BLEND);
    quad_exit();
    testing::internal::CaptureStdout();
    txdb_clear();
    testing::internal::GetCapturedStdout();
    glUseProgram(0);
    glDeleteProgram(hud);
    glDeleteProgram(edge);
    target.release();
}
