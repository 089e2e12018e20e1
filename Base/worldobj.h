// Root of every object in a level: a name, a model and a world transform.
#pragma once

#include <ode/ode.h>

#include "geomdesc.h"
#include "rendercontext.h"
#include "vmath.h"

class WorldObj {
  public:
    WorldObj(const char* n, geomdesc_t* description);
    virtual ~WorldObj();

    virtual void draw(const rendercontext_t& rc);
    virtual void drawShadow(const rendercontext_t& rc);
    virtual void drawSky(const rendercontext_t& rc);
    virtual void drawEdge(const rendercontext_t& rc);
    virtual void collidedWith(WorldObj* other);

    // R is an ODE 3x4 rotation (row-major, fourth column ignored).
    void setTransformFromODE(const dReal* R, const dReal* pos);
    vec3_t pos() const { return trf.column(3); }
    vec3_t fwd() const { return trf.column(0); }
    vec3_t left() const { return trf.column(1); }
    vec3_t up() const { return trf.column(2); }
    void setPos(const vec3_t& p) { trf.setTranslation(p); }
    void setXYZP(vec3_t x, vec3_t y, vec3_t z, vec3_t p);
    void setTransformFromXAxis(vec3_t x, vec3_t y, vec3_t pos);
    void scaleUniformly(float s);

    void drawFaceWithClientSideData(const rendercontext_t& rc);
    void drawEdgeWithClientSideData(const rendercontext_t& rc);

    const char* name;
    bool highlighted;
    geomdesc_t* geomdesc;
    mat44_t trf;
};

// Maps the light's clip space to shadow-map texture coordinates.
const mat44_t& worldobj_adjustTrf();
