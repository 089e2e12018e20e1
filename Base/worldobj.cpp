/*
 * Draws one level object's model in three passes (shadow, lit, edges) and keeps its world
 * transform. Each pass builds the object's matrices from the shared render context and `trf`,
 * uploads them as uniforms and draws the model. It draws from the geometry database's buffers when
 * `vbos` holds one, and otherwise straight from the model's arrays. The transform setters all
 * write the same column-major `trf`, whose column 3 is the position and whose first three columns
 * are the axes.
 */
#include "worldobj.h"

#include <GLES2/gl2.h>

#include "geomdb.h"

namespace {

// Scale by 0.5, then translate by 0.5: light clip space -1..1 to texture space 0..1.
const float adjustValues[16] = {0.5f, 0, 0, 0, 0, 0.5f, 0, 0, 0, 0, 0.5f, 0, 0.5f, 0.5f, 0.5f, 1};

// Runs during static initialisation, so `adjustTrf` is ready before any draw. The table is
// column-major, so indices 12 to 14 hold the 0.5 translation.
mat44_t makeAdjustTrf() {
    mat44_t m;
    for (int i = 0; i < 16; ++i)
        m.data[i] = adjustValues[i];
    return m;
}

// The same constant is returned by worldobj_adjustTrf, so the lit pass and any other caller apply
// one mapping.
const mat44_t adjustTrf = makeAdjustTrf();

// A face vertex is nine floats (position, normal, colour), 36 bytes. The buffer offsets 0, 12 and
// 24 below are these three groups.
const GLsizei FACE_STRIDE = 9 * sizeof(float);
const GLsizei EDGE_STRIDE = 3 * sizeof(float);

// Faces straight from the model table: only for a model the geometry database
// refused (full table), which therefore has no face buffer.
void drawFacesFromClient(const geomdesc_t* g, bool withNormalAndColour) {
    // Buffer 0 must be bound so the pointers below count as client addresses and not as offsets
    // into a bound buffer.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glVertexAttribPointer(ATTRIB_VERTEX, 3, GL_FLOAT, GL_FALSE, FACE_STRIDE, g->vdata);
    glEnableVertexAttribArray(ATTRIB_VERTEX);
    if (withNormalAndColour) {
        glVertexAttribPointer(ATTRIB_NORMAL, 3, GL_FLOAT, GL_FALSE, FACE_STRIDE, g->vdata + 3);
        glVertexAttribPointer(ATTRIB_RGB, 3, GL_FLOAT, GL_FALSE, FACE_STRIDE, g->vdata + 6);
        glEnableVertexAttribArray(ATTRIB_NORMAL);
        glEnableVertexAttribArray(ATTRIB_RGB);
    }
    // Each triangle is three vertices, so for example numt 40 draws 120 vertices.
    glDrawArrays(GL_TRIANGLES, 0, g->numt * 3);
    glDisableVertexAttribArray(ATTRIB_VERTEX);
    if (withNormalAndColour) {
        glDisableVertexAttribArray(ATTRIB_NORMAL);
        glDisableVertexAttribArray(ATTRIB_RGB);
    }
}

} // namespace

// A null description is allowed: the object is not registered, and every draw method returns at
// once.
WorldObj::WorldObj(const char* n, geomdesc_t* description) : name(n), highlighted(false), geomdesc(description) {
    if (description)
        geomdb_add(description);
}
WorldObj::~WorldObj() {}

// Nothing is drawn for a missing model or one without triangles.
void WorldObj::draw(const rendercontext_t& rc) {
    if (!geomdesc || geomdesc->numt == 0)
        return;
    // Products apply right to left: model first, then camera view, then projection.
    const mat44_t modelCamViewProjMat = rc.camproj * rc.camview * trf;
    const mat44_t modelLightViewMat = rc.lightview * trf;
    // The adjust matrix goes last, so light clip coordinates -1..1 become shadow-map coordinates
    // 0..1.
    const mat44_t modelLightViewProjMat = adjustTrf * rc.lightproj * rc.lightview * trf;
    glUniformMatrix4fv(rc.mcvpUniform, 1, GL_FALSE, modelCamViewProjMat.data);
    glUniformMatrix4fv(rc.mlvpUniform, 1, GL_FALSE, modelLightViewProjMat.data);
    glUniformMatrix4fv(rc.mlvUniform, 1, GL_FALSE, modelLightViewMat.data);

    // No face buffer: the matrices are already set, so the client-side path only supplies
    // attributes.
    if (geomdesc->vbos[0] == 0) {
        drawFaceWithClientSideData(rc);
        return;
    }
    glBindBuffer(GL_ARRAY_BUFFER, geomdesc->vbos[0]);
    glVertexAttribPointer(ATTRIB_VERTEX, 3, GL_FLOAT, GL_FALSE, FACE_STRIDE, (const void*)0);
    glVertexAttribPointer(ATTRIB_NORMAL, 3, GL_FLOAT, GL_FALSE, FACE_STRIDE, (const void*)12);
    glVertexAttribPointer(ATTRIB_RGB, 3, GL_FLOAT, GL_FALSE, FACE_STRIDE, (const void*)24);
    glEnableVertexAttribArray(ATTRIB_VERTEX);
    glEnableVertexAttribArray(ATTRIB_NORMAL);
    glEnableVertexAttribArray(ATTRIB_RGB);
    glDrawArrays(GL_TRIANGLES, 0, geomdesc->numt * 3);
    glDisableVertexAttribArray(ATTRIB_VERTEX);
    glDisableVertexAttribArray(ATTRIB_NORMAL);
    glDisableVertexAttribArray(ATTRIB_RGB);
    // Unbinding keeps later client-side draws from being read as offsets into this buffer.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

// Only positions are needed here, so only ATTRIB_VERTEX is enabled, still stepping over the normal
// and colour with FACE_STRIDE.
void WorldObj::drawShadow(const rendercontext_t& rc) {
    if (!geomdesc || geomdesc->numt == 0)
        return;
    // No adjustTrf: this pass renders in the light's clip space.
    const mat44_t modelLightviewProjMat = rc.lightproj * rc.lightview * trf;
    glUniformMatrix4fv(rc.sh_mlvpUniform, 1, GL_FALSE, modelLightviewProjMat.data);

    if (geomdesc->vbos[0] == 0) {
        drawFacesFromClient(geomdesc, false);
        return;
    }
    glBindBuffer(GL_ARRAY_BUFFER, geomdesc->vbos[0]);
    glVertexAttribPointer(ATTRIB_VERTEX, 3, GL_FLOAT, GL_FALSE, FACE_STRIDE, (const void*)0);
    glEnableVertexAttribArray(ATTRIB_VERTEX);
    glDrawArrays(GL_TRIANGLES, 0, geomdesc->numt * 3);
    glDisableVertexAttribArray(ATTRIB_VERTEX);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

void WorldObj::drawSky(const rendercontext_t&) {}

// Edges are pairs of positions, three floats each, drawn as nume * 2 line vertices from `vbos[1]`.
void WorldObj::drawEdge(const rendercontext_t& rc) {
    if (!geomdesc || geomdesc->nume == 0)
        return;
    const mat44_t modelCamViewProjMat = rc.camproj * rc.camview * trf;
    glUniformMatrix4fv(rc.edge_mcvpUniform, 1, GL_FALSE, modelCamViewProjMat.data);

    if (geomdesc->vbos[1] == 0) {
        drawEdgeWithClientSideData(rc);
        return;
    }
    glBindBuffer(GL_ARRAY_BUFFER, geomdesc->vbos[1]);
    glVertexAttribPointer(ATTRIB_VERTEX, 3, GL_FLOAT, GL_FALSE, EDGE_STRIDE, (const void*)0);
    glEnableVertexAttribArray(ATTRIB_VERTEX);
    glDrawArrays(GL_LINES, 0, geomdesc->nume * 2);
    glDisableVertexAttribArray(ATTRIB_VERTEX);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

void WorldObj::collidedWith(WorldObj*) {}
// ODE's rotation row i, column j is copied so that the axes read by fwd, left and up and the
// position read by pos come out in the matching columns. The bottom row is then reset to 0, 0, 0,
// 1.
void WorldObj::setTransformFromODE(const dReal* R, const dReal* p) {
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            trf.at(j, i) = (float)R[4 * i + j];
    trf.at(3, 0) = (float)p[0];
    trf.at(3, 1) = (float)p[1];
    trf.at(3, 2) = (float)p[2];
    trf.at(0, 3) = trf.at(1, 3) = trf.at(2, 3) = 0;
    trf.at(3, 3) = 1;
}
void WorldObj::setXYZP(vec3_t x, vec3_t y, vec3_t z, vec3_t p) {
    trf.setColumn(0, x, 0);
    trf.setColumn(1, y, 0);
    trf.setColumn(2, z, 0);
    trf.setColumn(3, p, 1);
}
// Builds an orthonormal frame from x and a rough y: z = x × y, then y is rebuilt as z × x. For
// example x (2,0,0) and y (0,1,0) give x (1,0,0), z (0,0,1) and y (0,1,0). A y parallel to x gives
// a zero z.
void WorldObj::setTransformFromXAxis(vec3_t x, vec3_t y, vec3_t p) {
    x.normalize();
    vec3_t z = x.crossProduct(y);
    z.normalize();
    setXYZP(x, z.crossProduct(x), z, p);
}
// The first twelve floats are the three axis columns, so the position in column 3 is left
// unscaled.
void WorldObj::scaleUniformly(float s) {
    for (int i = 0; i < 12; ++i)
        trf.data[i] *= s;
}

// The lit pass's attributes from the model table; the caller has set the matrices.
void WorldObj::drawFaceWithClientSideData(const rendercontext_t&) {
    // The same checks as draw are repeated, because this method is public and can be called
    // directly.
    if (!geomdesc || geomdesc->numt == 0)
        return;
    drawFacesFromClient(geomdesc, true);
}

// Edges from the model table; the caller has set the matrix.
void WorldObj::drawEdgeWithClientSideData(const rendercontext_t&) {
    // Binding buffer 0 first makes `edata` a client pointer.
    if (!geomdesc || geomdesc->nume == 0)
        return;
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glVertexAttribPointer(ATTRIB_VERTEX, 3, GL_FLOAT, GL_FALSE, EDGE_STRIDE, geomdesc->edata);
    glEnableVertexAttribArray(ATTRIB_VERTEX);
    glDrawArrays(GL_LINES, 0, geomdesc->nume * 2);
    glDisableVertexAttribArray(ATTRIB_VERTEX);
}

const mat44_t& worldobj_adjustTrf() { return adjustTrf; }
