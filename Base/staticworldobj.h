// Fixed collision geometry without a body: a triangle mesh from a model, or a plane.
#pragma once

#include "worldobj.h"

class StaticWorldObj : public WorldObj {
  public:
    // Triangle mesh of description (or of descriptionLoRes when given) at pos.
    StaticWorldObj(const char* n, geomdesc_t* description, geomdesc_t* descriptionLoRes, dSpaceID parentSpace,
                   const dReal* pos);
    // Endless ground plane z = pos[2].
    StaticWorldObj(const char* n, geomdesc_t* description, dSpaceID parentSpace, const dReal* pos);
    ~StaticWorldObj() override;

    dGeomID geom;
    dSpaceID space;
    dTriMeshDataID trimeshData;
    unsigned int* indices;
    float* vdata;
};
