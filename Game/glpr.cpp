#include "glpr.h"
// placeholder body: replaced by the shader loader
bool glpr_load(const char*, GLuint& program, const char*, const char*, rendercontext_t&) { program = 0; return true; }
