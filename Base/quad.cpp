/*
 * Draws textured HUD squares from one shared vertex buffer holding two triangles. quad_init
 * creates the buffer once, and quad_exit deletes it so a later quad_init can build it again.
 * quad_draw binds the texture for a tag and sets the placement uniforms; glUniform writes to
 * whichever program is current, so the HUD program must be bound first.
 */
#include "quad.h"

#include <GLES2/gl2.h>

#include "jjassert.h"
#include "txdb.h"

namespace {

GLuint vbo = 0;
const int numv = 6;
// 6 vertices times 4 floats times 4 bytes is 96 bytes.
const int vbo_size = numv * 4 * sizeof(float);

// x, y, u, v: the square -1..1 with texture (0, 0) at its lower left.
const float vertices[numv * 4] = {
    1, 1, 1, 1, -1, 1, 0, 1, -1, -1, 0, 0, -1, -1, 0, 0, 1, -1, 1, 0, 1, 1, 1, 1,
};

} // namespace

void quad_init() {
    if (vbo)
        return;
    glGenBuffers(1, &vbo);
    JJ_ASSERT(vbo);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glBufferData(GL_ARRAY_BUFFER, vbo_size, vertices, GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

void quad_exit() {
    if (!vbo)
        return;
    glDeleteBuffers(1, &vbo);
    vbo = 0;
}

void quad_draw(const char* tag, const rendercontext_t& rc, vec3_t xlat, vec3_t rotx, vec3_t roty) {
    glActiveTexture(GL_TEXTURE0);
    txdb_use(tag);
    glUniform2f(rc.hud_rotxUniform, rotx.x, rotx.y);
    glUniform2f(rc.hud_rotyUniform, roty.x, roty.y);
    glUniform2f(rc.hud_translationUniform, xlat.x, xlat.y);
    glUniform1i(rc.hud_texturemapUniform, 0);

    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    // The stride is 16 bytes (x, y, u, v), and the UV offset of 8 bytes skips x and y.
    glVertexAttribPointer(ATTRIB_VERTEX, 2, GL_FLOAT, GL_FALSE, 16, (const void*)0);
    glVertexAttribPointer(ATTRIB_UV, 2, GL_FLOAT, GL_FALSE, 16, (const void*)8);
    glEnableVertexAttribArray(ATTRIB_VERTEX);
    glEnableVertexAttribArray(ATTRIB_UV);
    glDrawArrays(GL_TRIANGLES, 0, numv);
    // Disabling afterwards stops later draws with other layouts from reading these arrays.
    glDisableVertexAttribArray(ATTRIB_VERTEX);
    glDisableVertexAttribArray(ATTRIB_UV);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}
