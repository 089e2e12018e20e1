// Shader program loader.
#pragma once

#include <GLES2/gl2.h>

#include "rendercontext.h"

// Returns false on failure; rc is filled only after linking succeeds.
bool glpr_load(const char* name, GLuint& program, const char* vsh, const char* fsh, rendercontext_t& rc);
