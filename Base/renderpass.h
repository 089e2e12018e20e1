// GL state and per-frame uniforms of the three world passes, as the frame loop
// runs them; the caller binds the target and viewport, then draws the objects.
#pragma once

#include <GLES2/gl2.h>

#include "rendercontext.h"

// Depth from the light: cleared to the farthest depth, front faces culled.
void renderpass_shadow(GLuint shadowProgram);
// Lit faces: sky clear, depth test, light position and direction, the shadow map on unit 0.
void renderpass_world(GLuint mainProgram, const rendercontext_t& rc);
// Outline edges in the dark line colour.
void renderpass_edges(GLuint edgeProgram, const rendercontext_t& rc);
// Back to the default culling and no polygon offset.
void renderpass_end();
