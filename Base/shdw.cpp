#include "shdw.h"
#include <GLES2/gl2.h>
// placeholder body: replaced by the shadow map implementation
unsigned int shdw_texture = 0;
bool shdw_createFramebuffer(bool) { return false; }
void shdw_use() { glBindFramebuffer(GL_FRAMEBUFFER, 0); glViewport(0, 0, SHDW_SIZE, SHDW_SIZE); }
void shdw_destroyFramebuffer() {}
