/*
 * Builds ODE collision geometry that has no body and never moves. The mesh constructor copies
 * positions into arrays this object owns, builds triangle-mesh data over them and adds the geom to
 * a new simple space under parentSpace. The plane constructor puts a plane geom straight into
 * parentSpace. Both set this object as the geom's data, and the destructor frees what was made.
 */
#include "staticworldobj.h"

#include "collide.h"

StaticWorldObj::StaticWorldObj(const char* n, geomdesc_t* description, geomdesc_t* descriptionLoRes,
                               dSpaceID parentSpace, const dReal* pos)
    : WorldObj(n, description), geom(nullptr), space(nullptr), trimeshData(nullptr), indices(nullptr),
      vdata(nullptr) {
    trf.setTranslation(vec3_t((float)pos[0], (float)pos[1], (float)pos[2]));
    space = dSimpleSpaceCreate(parentSpace);
    const geomdesc_t* src = descriptionLoRes ? descriptionLoRes : description;
    // Three vertices per triangle: 100 triangles give 300 vertices, 900 floats and 300 indices.
    const int nv = src->numt * 3;
    vdata = new float[nv * 3];
    indices = new unsigned int[nv];
    // Triangles stay independent, exactly as drawn.
    for (int k = 0; k < nv; ++k) {
        // The source holds 9 floats per vertex, and only the first three, the position, are
        // copied.
        vdata[3 * k] = src->vdata[9 * k];
        vdata[3 * k + 1] = src->vdata[9 * k + 1];
        vdata[3 * k + 2] = src->vdata[9 * k + 2];
        indices[k] = (unsigned int)k;
    }
    trimeshData = dGeomTriMeshDataCreate();
    // ODE keeps pointers to vdata and indices rather than copying them, so both arrays must live
    // as long as trimeshData.
    dGeomTriMeshDataBuildSingle(trimeshData, vdata, 3 * sizeof(float), nv, indices, nv, 3 * sizeof(unsigned int));
    geom = dCreateTriMesh(nullptr, trimeshData, nullptr, nullptr, nullptr);
    dGeomSetData(geom, this);
    dGeomSetPosition(geom, pos[0], pos[1], pos[2]);
    dGeomSetCategoryBits(geom, CAT_TERRAIN);
    dGeomSetCollideBits(geom, COLL_TERRAIN);
    dSpaceAdd(space, geom);
}

StaticWorldObj::StaticWorldObj(const char* n, geomdesc_t* description, dSpaceID parentSpace, const dReal* pos)
    : WorldObj(n, description), geom(nullptr), space(nullptr), trimeshData(nullptr), indices(nullptr),
      vdata(nullptr) {
    space = dSimpleSpaceCreate(parentSpace);
    geom = dCreatePlane(parentSpace, 0, 0, 1, pos[2]);
    dGeomSetCategoryBits(geom, CAT_TERRAIN);
    dGeomSetCollideBits(geom, COLL_TERRAIN);
    dGeomSetData(geom, this);
}

StaticWorldObj::~StaticWorldObj() {
    if (trimeshData)
        dGeomTriMeshDataDestroy(trimeshData);
    if (geom)
        dGeomDestroy(geom);
    if (space)
        dSpaceDestroy(space);
    delete[] indices;
    delete[] vdata;
}
