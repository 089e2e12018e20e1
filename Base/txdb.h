// Texture database: images loaded from texture libraries ("lib<name>.so"
// beside the executable) into GL textures, found again by name.
#pragma once

enum { TXDB_MAX_SZ = 96 };

void txdb_init();
int txdb_load(const char* pkgname, const char* lname, const char** names, unsigned int* values, int count);
void txdb_use(const char* name);
void txdb_clear();
void txdb_prt();
int txdb_size();
// The directory that texture libraries are loaded from; defaults to the
// directory of the running executable.
const char* txdb_libraryDir();
