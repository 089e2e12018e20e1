#include "worldobj.h"
#include "geomdb.h"
// placeholder drawing: replaced by the object drawing implementation
WorldObj::WorldObj(const char* n, geomdesc_t* description) : name(n), highlighted(false), geomdesc(description) {
    if (description)
        geomdb_add(description);
}
WorldObj::~WorldObj() {}
void WorldObj::draw(const rendercontext_t&) {}
void WorldObj::drawShadow(const rendercontext_t&) {}
void WorldObj::drawSky(const rendercontext_t&) {}
void WorldObj::drawEdge(const rendercontext_t&) {}
void WorldObj::collidedWith(WorldObj*) {}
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
void WorldObj::setTransformFromXAxis(vec3_t x, vec3_t y, vec3_t p) {
    x.normalize();
    vec3_t z = x.crossProduct(y);
    z.normalize();
    setXYZP(x, z.crossProduct(x), z, p);
}
void WorldObj::scaleUniformly(float s) {
    for (int i = 0; i < 12; ++i)
        trf.data[i] *= s;
}
void WorldObj::drawFaceWithClientSideData(const rendercontext_t&) {}
void WorldObj::drawEdgeWithClientSideData(const rendercontext_t&) {}
const mat44_t& worldobj_adjustTrf() { static mat44_t m; return m; }
