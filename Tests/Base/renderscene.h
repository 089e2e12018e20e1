// A small world drawn exactly as the frame loop draws one: a ground, crates
// near and far, the real programs, camera, light and shadow map. Used by the
// drawing tests (pictures, shadow checks) and the render benchmarks.
#pragma once

#include <GLES2/gl2.h>

#include <cmath>
#include <cstdio>
#include <cstring>

#include "camera.h"
#include "geomdb.h"
#include "glpr.h"
#include "light.h"
#include "models.h"
#include "nfy.h"
#include "rendercontext.h"
#include "renderpass.h"
#include "shadersources.h"
#include "shdw.h"
#include "worldobj.h"

namespace renderscene {

// A flat square of grass, 300 m across, facing up, no edges. Lighting is per
// vertex, so the grid is fine near the middle where the light stands.
enum { GROUND_LINES = 17, GROUND_TRIS = (GROUND_LINES - 1) * (GROUND_LINES - 1) * 2 };

inline const float* groundVertices() {
    static float v[GROUND_TRIS * 3 * 9];
    const float at[GROUND_LINES] = {-150, -60, -30, -15, -8, -4, -2, -1, 0, 1, 2, 4, 8, 15, 30, 60, 150};
    const float c[3] = {0.36f, 0.62f, 0.25f};
    float* p = v;
    for (int i = 0; i + 1 < GROUND_LINES; ++i)
        for (int j = 0; j + 1 < GROUND_LINES; ++j) {
            const float x0 = at[i], x1 = at[i + 1], y0 = at[j], y1 = at[j + 1];
            const float corners[6][2] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y0}, {x1, y1}, {x0, y1}};
            for (auto& xy : corners) {
                const float vert[9] = {xy[0], xy[1], 0, 0, 0, 1, c[0], c[1], c[2]};
                for (float f : vert)
                    *p++ = f;
            }
        }
    return v;
}

struct Scene {
    enum { MAX_OBJS = 48 };
    rendercontext_t rc;
    GLuint mainProg = 0, shadowProg = 0, edgeProg = 0;
    bool shadows = false;
    geomdesc_t groundDesc{};
    float noEdges[6] = {0, 0, 0, 0, 0, 0};
    WorldObj* objs[MAX_OBJS] = {};
    int numObjs = 0;
    int w = 0, h = 0;

    // Loads the programs (quietly when asked), builds the objects and places
    // camera and light. numCrates crates besides the ground.
    bool setup(int width, int height, bool withShadows, int numCrates) {
        w = width;
        h = height;
        shadows = withShadows;
        const bool depthTex = strstr((const char*)glGetString(GL_EXTENSIONS), "_depth_texture") != nullptr;
        bool ok = glpr_load(shadows ? "Main" : "MainNS", mainProg, shadows ? vsh_Main : vsh_MainNS,
                            shadows ? fsh_Main : fsh_MainNS, rc);
        ok = ok && glpr_load(depthTex ? "Shadow" : "ShadowNDT", shadowProg, depthTex ? vsh_Shadow : vsh_ShadowNDT,
                             depthTex ? fsh_Shadow : fsh_ShadowNDT, rc);
        ok = ok && glpr_load("Edge", edgeProg, vsh_Edge, fsh_Edge, rc);
        if (!ok)
            return false;
        if (shadows)
            shdw_createFramebuffer(depthTex);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);

        geomdb_clear();
        groundDesc = geomdesc_t{GROUND_TRIS, 0, groundVertices(), noEdges, {0, 0}, {GROUND_TRIS * 108, 0}, {0, 0}};
        objs[numObjs++] = new WorldObj("terrain", &groundDesc);
        for (int i = 0; i < numCrates && numObjs < MAX_OBJS; ++i) {
            WorldObj* o = new WorldObj("crate", &dsc_crate);
            placeCrate(o, i);
            objs[numObjs++] = o;
        }

        camera_init();
        camera_setAspectRatio((float)w / h, 0.1f, 150);
        camera_minDist = 2;
        camera_maxDist = 18;
        const vec3_t poi(0, 0.2f, 0.3f);
        camera_forceCOI(poi);
        nfy_msg("cameraControl orbitSetting=0.6 elevationSetting=0.35 distSetting=4.5");
        light_init();
        for (int i = 0; i < 2; ++i) // two frames, so the shadow pass has last frame's light
            update(poi);
        return true;
    }

    // Near crates in a loose yard, a stack of three, one lifted as if carried,
    // and the rest scattered off into the haze along the view.
    static void placeCrate(WorldObj* o, int i) {
        const float half = 0.225f; // half the crate's height
        vec3_t p;
        if (i < 7) {
            const float xs[7] = {-0.6f, 0.7f, 0.1f, -0.9f, 1.2f, 0.4f, -0.2f};
            const float ys[7] = {-0.5f, -0.2f, 0.8f, 0.6f, 1.1f, -1.1f, 1.8f};
            p = vec3_t(xs[i], ys[i], half);
        } else if (i < 9) {
            p = vec3_t(-0.9f, 0.6f, half * (2 * (i - 6) + 1)); // on top of crate 3
        } else if (i == 9) {
            p = vec3_t(-1.3f, -1.0f, 0.9f);
        } else {
            // Golden-angle scatter in a wedge ahead of the camera, 4 to 60 m out.
            const int k = i - 10;
            const float d = 4 + 56 * (k + 0.5f) / 30, a = 0.6f + 0.5f * sinf(k * 2.39996f);
            p = vec3_t(d * cosf(a), d * sinf(a), half);
        }
        const float t = 0.4f * i;
        o->setXYZP(vec3_t(cosf(t), sinf(t), 0), vec3_t(-sinf(t), cosf(t), 0), vec3_t(0, 0, 1), p);
    }

    // The controller's per-frame bookkeeping for camera, light and render context.
    void update(const vec3_t& poi) {
        camera_setCOI(poi);
        camera_forcePan(0);
        light_setCOI(poi);
        light_setPos(poi + vec3_t(0, 0, 14));
        camera_update(1.0f / 60);
        light_update(1.0f / 60);
        light_setProjectionSize(camera_dist() * 0.5f, 1, 44);
        camera_getViewTransform(rc.camview);
        camera_getProjTransform(rc.camproj);
        light_getViewTransform(rc.lightview);
        light_getProjTransform(rc.lightproj);
    }

    // One frame into the framebuffer fb (w x h): shadow pass, world, edges.
    void draw(GLuint fb) {
        if (shadows) {
            shdw_use();
            renderpass_shadow(shadowProg);
            for (int i = 0; i < numObjs; ++i)
                objs[i]->drawShadow(rc);
        }
        glBindFramebuffer(GL_FRAMEBUFFER, fb);
        glViewport(0, 0, w, h);
        renderpass_world(mainProg, rc);
        glUniform1f(rc.fogintensityUniform, 0.13f);
        for (int i = 0; i < numObjs; ++i)
            objs[i]->draw(rc);

        renderpass_edges(edgeProg, rc);
        glUniform1f(rc.edge_fogintensityUniform, 0.2f);
        for (int i = 0; i < numObjs; ++i)
            objs[i]->drawEdge(rc);
    }

    void teardown() {
        for (int i = 0; i < numObjs; ++i)
            delete objs[i];
        numObjs = 0;
        geomdb_clear();
        glUseProgram(0);
        for (GLuint p : {mainProg, shadowProg, edgeProg})
            glDeleteProgram(p);
        if (shadows)
            shdw_destroyFramebuffer();
        glBindTexture(GL_TEXTURE_2D, 0);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glDisable(GL_CULL_FACE);
        glDisable(GL_POLYGON_OFFSET_FILL);
    }
};

// An offscreen colour + depth target of any size, so pictures and benchmarks
// need not match the window.
struct Target {
    GLuint fb = 0, colour = 0, depth = 0;
    bool make(int w, int h) {
        glGenTextures(1, &colour);
        glBindTexture(GL_TEXTURE_2D, colour);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glBindTexture(GL_TEXTURE_2D, 0);
        glGenRenderbuffers(1, &depth);
        glBindRenderbuffer(GL_RENDERBUFFER, depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT16, w, h);
        glGenFramebuffers(1, &fb);
        glBindFramebuffer(GL_FRAMEBUFFER, fb);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
        return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    }
    void release() {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glDeleteFramebuffers(1, &fb);
        glDeleteRenderbuffers(1, &depth);
        glDeleteTextures(1, &colour);
        fb = colour = depth = 0;
    }
};

} // namespace renderscene
