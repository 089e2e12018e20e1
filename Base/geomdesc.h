// One compiled-in model: 9-float vertices (position, face normal, colour) of
// independent triangles, 6-float outline edges, and its GPU buffer names.
#pragma once

struct geomdesc_t {
    int numt;
    int nume;
    const float* vdata;
    const float* edata;
    unsigned int vbos[2];
    unsigned int vbo_sizes[2];
    unsigned int vaos[2];
};
