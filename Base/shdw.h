// The 512 x 512 shadow map and its framebuffer.
#pragma once

enum { SHDW_SIZE = 512 };

extern unsigned int shdw_texture;

bool shdw_createFramebuffer(bool supportsDepthTexture);
void shdw_use();
void shdw_destroyFramebuffer();
