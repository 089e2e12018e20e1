#include "geomdb.h"
// placeholder body: replaced by the geometry database implementation
bool geomdb_add(geomdesc_t*) { return false; }
int geomdb_load_vbos() { return 0; }
int geomdb_unload_vbos() { return 0; }
int geomdb_clear() { return 0; }
int geomdb_size() { return 0; }
