/*
 * Sets the GL state for each pass of a frame in turn: the shadow pass, the lit world pass, the
 * edge pass, then renderpass_end. Each call changes only what its pass needs and leaves the rest
 * for the next one, so the order matters: renderpass_end undoes the front-face culling left by the
 * shadow pass and the polygon offset the world pass turns on.
 */
#include "renderpass.h"

#include "light.h"
#include "shdw.h"

void renderpass_shadow(GLuint shadowProgram) {
    glClearColor(200, 200, 200, 1); // saturates to white: the farthest depth
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glCullFace(GL_FRONT);
    glEnable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.02f, 0);
    glDisable(GL_BLEND);
    glUseProgram(shadowProgram);
}

void renderpass_world(GLuint mainProgram, const rendercontext_t& rc) {
    glUseProgram(mainProgram);
    glClearColor(0.62f, 0.6f, 0.9f, 1.0f); // the sky
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glFrontFace(GL_CCW);
    glCullFace(GL_BACK);
    glEnable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.005f, 0);
    glDisable(GL_BLEND);
    const vec3_t lp = light_pos(), ld = light_dir();
    // w = 1 marks the light position as a point, and w = 0 marks the direction as a vector that
    // translation leaves alone.
    glUniform4f(rc.lightposUniform, lp.x, lp.y, lp.z, 1);
    glUniform4f(rc.lightdirUniform, ld.x, ld.y, ld.z, 0);
    glUniform4f(rc.colourUniform, 1, 1, 1, 1);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, shdw_texture);
    glUniform1i(rc.shadowmapUniform, 0);
}

void renderpass_edges(GLuint edgeProgram, const rendercontext_t& rc) {
    glDisable(GL_POLYGON_OFFSET_FILL);
    glUseProgram(edgeProgram);
    glLineWidth(1.0f);
    glUniform4f(rc.edge_linecolourUniform, 0.15f, 0.15f, 0.15f, 1.0f);
}

void renderpass_end() {
    glDisable(GL_POLYGON_OFFSET_FILL);
    glCullFace(GL_BACK);
}
