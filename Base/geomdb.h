// Registry of the models in use and their GPU buffers (faces, edges).
#pragma once

#include "geomdesc.h"

enum { GEOMDB_MAX_SZ = 64 };

bool geomdb_add(geomdesc_t* desc);
int geomdb_load_vbos();
int geomdb_unload_vbos();
int geomdb_clear();
int geomdb_size();
