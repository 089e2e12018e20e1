/*
 * Keeps a fixed table of up to GEOMDB_MAX_SZ model records and creates the OpenGL buffers for
 * their triangle and edge data. geomdb_add registers a record and uploads it at once. Because
 * vdata and edata stay in the records, geomdb_unload_vbos and geomdb_load_vbos can delete the
 * buffers and later build them again. geomdb_clear deletes the buffers and forgets the records.
 */
#include "geomdb.h"

#include <GLES2/gl2.h>

#include <cstdio>

#include "jjassert.h"

namespace {

// Pointers to the static model records; the records are not owned.
geomdesc_t* geoms[GEOMDB_MAX_SZ];
int geomdb_sz = 0;

// Builds only a buffer whose name is 0 and whose count is nonzero, so repeat calls are no-ops; it
// returns whether anything was built. It needs a current GL context.
bool create_vbo(geomdesc_t* geomdesc) {
    bool made = false;
    if (geomdesc->vbos[0] == 0 && geomdesc->numt != 0) {
        geomdesc->vaos[0] = 0;
        glGenBuffers(1, &geomdesc->vbos[0]);
        JJ_ASSERT(geomdesc->vbos[0]);
        glBindBuffer(GL_ARRAY_BUFFER, geomdesc->vbos[0]);
        glBufferData(GL_ARRAY_BUFFER, geomdesc->vbo_sizes[0], geomdesc->vdata, GL_STATIC_DRAW);
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        made = true;
    }
    if (geomdesc->vbos[1] == 0 && geomdesc->nume != 0) {
        geomdesc->vaos[1] = 0;
        glGenBuffers(1, &geomdesc->vbos[1]);
        JJ_ASSERT(geomdesc->vbos[1]);
        glBindBuffer(GL_ARRAY_BUFFER, geomdesc->vbos[1]);
        glBufferData(GL_ARRAY_BUFFER, geomdesc->vbo_sizes[1], geomdesc->edata, GL_STATIC_DRAW);
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        made = true;
    }
    return made;
}

} // namespace

// Duplicates are detected by pointer only. The buffers are built before the size grows, so a
// record is uploaded once when it is added.
bool geomdb_add(geomdesc_t* desc) {
    if (geomdb_sz >= GEOMDB_MAX_SZ)
        return false;
    for (int i = 0; i < geomdb_sz; ++i)
        if (geoms[i] == desc)
            return false;
    geoms[geomdb_sz] = desc;
    create_vbo(desc);
    ++geomdb_sz;
    return true;
}

// Counts the records that got at least one new buffer.
int geomdb_load_vbos() {
    printf("loading VBOs of geomdb containing %d entries\n", geomdb_sz);
    int n = 0;
    for (int i = 0; i < geomdb_sz; ++i)
        if (create_vbo(geoms[i]))
            ++n;
    return n;
}

int geomdb_unload_vbos() {
    int n = 0;
    for (int i = 0; i < geomdb_sz; ++i) {
        geomdesc_t* g = geoms[i];
        bool had = false;
        if (g->vbos[0]) {
            glDeleteBuffers(1, &g->vbos[0]);
            g->vaos[0] = 0;
            g->vbos[0] = 0;
            had = true;
        }
        if (g->vbos[1]) {
            glDeleteBuffers(1, &g->vbos[1]);
            g->vaos[1] = 0;
            g->vbos[1] = 0;
            had = true;
        }
        if (had)
            ++n;
    }
    return n;
}

// Records are not owned, so nothing is freed.
int geomdb_clear() {
    const int n = geomdb_unload_vbos();
    geomdb_sz = 0;
    return n;
}

int geomdb_size() { return geomdb_sz; }
