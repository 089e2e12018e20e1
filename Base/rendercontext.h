// The matrices of camera and light and the uniform locations of every shader
// program; one instance, owned by the controller, passed to every draw call.
#pragma once

#include "vmath.h"

enum { ATTRIB_VERTEX = 0, ATTRIB_NORMAL = 1, ATTRIB_RGB = 2, ATTRIB_UV = 1 };

struct rendercontext_t {
    mat44_t camtrf;
    mat44_t camview;
    mat44_t camproj;
    mat44_t lightview;
    mat44_t lightproj;
    int mcvpUniform = 0;
    int mlvpUniform = 0;
    int mlvUniform = 0;
    int colourUniform = 0;
    int lightposUniform = 0;
    int lightdirUniform = 0;
    int shadowmapUniform = 0;
    int fogintensityUniform = 0;
    int sh_mlvpUniform = 0;
    int sky_mcvpUniform = 0;
    int edge_mcvpUniform = 0;
    int edge_linecolourUniform = 0;
    int edge_fogintensityUniform = 0;
    int hud_colourUniform = 0;
    int hud_texturemapUniform = 0;
    int hud_translationUniform = 0;
    int hud_rotxUniform = 0;
    int hud_rotyUniform = 0;
};
