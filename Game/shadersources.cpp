// Source texts of the six shader programs, compiled at start-up.
#include "shadersources.h"

// HUD quads: position is multiplied by a 2x2 matrix whose rows are rotx and roty, then translated.
// z and w are fixed at 1, so the result is already in clip space and no projection is applied.
const char* vsh_Hud =
    "attribute mediump vec2 position;\n"
    "attribute mediump vec2 uv;\n"
    "uniform mediump vec2 rotx;\n"
    "uniform mediump vec2 roty;\n"
    "uniform mediump vec2 translation;\n"
    "varying mediump vec2  tmapcoord;\n"
    "void main()\n"
    "{\n"
    "    gl_Position.x = dot( position, rotx ) + translation.x;\n"
    "    gl_Position.y = dot( position, roty ) + translation.y;\n"
    "    gl_Position.z = 1.0;\n"
    "    gl_Position.w = 1.0;\n"
    "    tmapcoord = uv;\n"
    "}\n";

// Plain texture lookup. No default precision is declared, so every float here carries mediump
// explicitly.
const char* fsh_Hud =
    "uniform mediump sampler2D texturemap;\n"
    "varying mediump vec2 tmapcoord;\n"
    "void main()\n"
    "{\n"
    "    gl_FragColor = texture2D( texturemap, tmapcoord );\n"
    "}\n";

// Fog attenuation grows with the log of clip-space z and is capped at 1; for example, fogintensity
// 0.2 at z ≈ 148 (e^5) gives 0.2·5 = 1, full fog. The light term is the smaller of the surface's
// facing toward the light and its normal's z in light view, scaled by 0.5 and floored at 0.
// shadowcoordcentered is shifted by 0.5 so the fragment shader can test bounds with abs().
const char* vsh_Main =
    "attribute mediump vec4 position;\n"
    "attribute mediump vec4 surfacenormal;\n"
    "attribute mediump vec4 rgb;\n"
    "uniform highp mat4 modelcamviewprojmat;\n"
    "uniform highp mat4 modellightviewprojmat;\n"
    "uniform highp mat4 modellightviewmat;\n"
    "uniform mediump vec4 basecolour;\n"
    "uniform mediump vec4 lightpos;\n"
    "uniform mediump vec4 lightdir;\n"
    "uniform mediump float fogintensity;\n"
    "varying mediump vec4  shadowcoord;\n"
    "varying mediump vec2  shadowcoordcentered;\n"
    "varying mediump float attenuation;\n"
    "varying lowp    vec4  lightcontrib;\n"
    "varying lowp vec4 colour;\n"
    "const lowp float lightpower = 0.5; // was 0.5\n"
    "void main()\n"
    "{\n"
    "\tcolour = basecolour * rgb;\n"
    "\tgl_Position = modelcamviewprojmat * position;\n"
    "\tattenuation = min( fogintensity * log( max( 1.0, gl_Position.z ) ), 1.0 );\n"
    "\tshadowcoord = modellightviewprojmat * position;\n"
    "\tshadowcoordcentered = shadowcoord.xy - vec2( 0.5, 0.5 );\n"
    "\tmediump vec4 sn = surfacenormal;\n"
    "\tsn.w = 0.0;\n"
    "\thighp vec4 transformedsurfacenormal = modellightviewmat * sn;\n"
    "\thighp vec4 litpoint = modellightviewmat * position;\n"
    "\thighp vec4 tolight  = -normalize( litpoint );\n"
    "\thighp float incidencescale = dot( tolight.xyz, transformedsurfacenormal.xyz );\n"
    "\thighp float lightvisibility = min( incidencescale, transformedsurfacenormal.z );\n"
    "\thighp float scl = max( lightpower * lightvisibility, 0.0 );\n"
    "\tlightcontrib = vec4( scl, scl, scl, 0.0 );\n"
    "}\n";

// A fragment is darkened only when its shadow-map coordinates lie within 0..1 on both axes and the
// stored depth (blue channel) is no greater than its own depth. A darkened fragment keeps just the
// 0.7 base. For example, an unshadowed fragment with a light term of 0.5 gives 1.2·colour, before
// the fog mix toward yello.
const char* fsh_Main =
    "precision mediump float;\n"
    "precision mediump int;\n"
    "uniform mediump sampler2D shadowmap;\n"
    "varying lowp vec4 colour;\n"
    "varying mediump vec4 shadowcoord;\n"
    "varying mediump vec2 shadowcoordcentered;\n"
    "varying lowp vec4 lightcontrib; // goes from 0,0,0,1 to 1,1,1,1\n"
    "varying mediump float attenuation;\n"
    "const mediump vec2  poshalf2 = vec2(  0.5,  0.5 );\n"
    "const lowp vec4 illum_lo = vec4( 0.7, 0.7, 0.7, 1.0 );\n"
    "const lowp vec4 white = vec4( 0.8, 0.8, 0.8, 1.0 );\n"
    "const lowp vec4 yello = vec4( 0.6, 0.6, 0.2, 1.0 );\n"
    "const lowp vec4 halfl = vec4( 0.5, 0.5, 0.5, 1.0 );\n"
    "void main()\n"
    "{\n"
    "    lowp vec2 inview  = step( abs( shadowcoordcentered ), poshalf2 ); // 0,0 or 0,1 or 1,0 or 1,1\n"
    "    mediump float depth = texture2D( shadowmap, shadowcoord.xy ).z;\n"
    "    mediump float fragmentdepth = shadowcoord.z / shadowcoord.w;\n"
    "    lowp float darkening = inview.x * inview.y * step( depth, fragmentdepth ); // 0,0,0,0 or 1,1,1,1\n"
    "    gl_FragColor = ( illum_lo + ( 1.0 - darkening ) * lightcontrib ) * colour;\n"
    "    gl_FragColor = mix( gl_FragColor, yello, attenuation );\n"
    "}\n";

// Same colour, fog and light term as vsh_Main, but without the shadow-map coordinates.
const char* vsh_MainNS =
    "attribute mediump vec4 position;\n"
    "attribute mediump vec4 surfacenormal;\n"
    "attribute mediump vec4 rgb;\n"
    "uniform highp mat4 modelcamviewprojmat;\n"
    "uniform highp mat4 modellightviewprojmat;\n"
    "uniform highp mat4 modellightviewmat;\n"
    "uniform mediump vec4 basecolour;\n"
    "uniform mediump vec4 lightpos;\n"
    "uniform mediump vec4 lightdir;\n"
    "uniform mediump float fogintensity;\n"
    "varying mediump float attenuation;\n"
    "varying lowp    vec4  lightcontrib;\n"
    "varying lowp vec4 colour;\n"
    "const lowp float lightpower = 0.5; // was 0.5\n"
    "void main()\n"
    "{\n"
    "\tcolour = basecolour * rgb;\n"
    "\tgl_Position = modelcamviewprojmat * position;\n"
    "\tattenuation = min( fogintensity * log( max( 1.0, gl_Position.z ) ), 1.0 );\n"
    "\tmediump vec4 sn = surfacenormal;\n"
    "\tsn.w = 0.0;\n"
    "\thighp vec4 transformedsurfacenormal = modellightviewmat * sn;\n"
    "\thighp vec4 litpoint = modellightviewmat * position;\n"
    "\thighp vec4 tolight  = -normalize( litpoint );\n"
    "\thighp float incidencescale = dot( tolight.xyz, transformedsurfacenormal.xyz );\n"
    "\thighp float lightvisibility = min( incidencescale, transformedsurfacenormal.z );\n"
    "\thighp float scl = max( lightpower * lightvisibility, 0.0 );\n"
    "\tlightcontrib = vec4( scl, scl, scl, 0.0 );\n"
    "}\n";

// Always adds the full light term, as if the fragment were never in shadow.
const char* fsh_MainNS =
    "precision mediump float;\n"
    "precision mediump int;\n"
    "varying lowp vec4 colour;\n"
    "varying lowp vec4 lightcontrib; // goes from 0,0,0,1 to 1,1,1,1\n"
    "varying mediump float attenuation;\n"
    "const mediump vec2  poshalf2 = vec2(  0.5,  0.5 );\n"
    "const lowp vec4 illum_lo = vec4( 0.7, 0.7, 0.7, 1.0 );\n"
    "const lowp vec4 white = vec4( 0.8, 0.8, 0.8, 1.0 );\n"
    "const lowp vec4 yello = vec4( 0.6, 0.6, 0.2, 1.0 );\n"
    "const lowp vec4 halfl = vec4( 0.5, 0.5, 0.5, 1.0 );\n"
    "void main()\n"
    "{\n"
    "    gl_FragColor = ( illum_lo + lightcontrib ) * colour;\n"
    "    gl_FragColor = mix( gl_FragColor, yello, attenuation );\n"
    "}\n";

// Depth pass: the position goes only through the light's projection.
const char* vsh_Shadow =
    "attribute mediump vec4 position;\n"
    "uniform highp mat4 modellightviewprojmat;\n"
    "void main()\n"
    "{\n"
    "    gl_Position = modellightviewprojmat * position;\n"
    "}\n";

// Stores the fragment depth in the blue channel, which fsh_Main reads back as .z; green is set to
// 1.
const char* fsh_Shadow =
    "const lowp vec4 wht = vec4( 1.0, 1.0, 1.0, 1.0 );\n"
    "void main()\n"
    "{\n"
    "    gl_FragColor = vec4( 0.0, 1.0, gl_FragCoord.z, 1.0 );\n"
    "}\n";

// Same as the vsh_Shadow pair.
const char* vsh_ShadowNDT =
    "attribute mediump vec4 position;\n"
    "uniform highp mat4 modellightviewprojmat;\n"
    "void main()\n"
    "{\n"
    "    gl_Position = modellightviewprojmat * position;\n"
    "}\n";

// Same as fsh_Shadow, except that green is 0.
const char* fsh_ShadowNDT =
    "void main()\n"
    "{\n"
    "    gl_FragColor = vec4( 0.0, 0.0, gl_FragCoord.z, 1.0 );\n"
    "}\n";

// Outlines: position and fog only, with the same log-based attenuation as the lit shaders.
const char* vsh_Edge =
    "attribute mediump vec4 position;\n"
    "uniform highp mat4 modelcamviewprojmat;\n"
    "uniform mediump float fogintensity;\n"
    "varying lowp    float stroke;\n"
    "varying mediump float attenuation;\n"
    "void main()\n"
    "{\n"
    "\tgl_Position = modelcamviewprojmat * position;\n"
    "\tattenuation = min( fogintensity * log( max( 1.0, gl_Position.z ) ), 1.0 );\n"
    "}\n";

// A flat uniform line colour, mixed toward the same yello as the lit shaders as attenuation rises.
const char* fsh_Edge =
    "const lowp vec4 yello = vec4( 0.6, 0.6, 0.2, 1.0 );\n"
    "uniform lowp vec4 linecolour;\n"
    "varying lowp float stroke;\n"
    "varying mediump float attenuation;\n"
    "void main()\n"
    "{\n"
    "    gl_FragColor = linecolour;\n"
    "    gl_FragColor = mix( gl_FragColor, yello, attenuation );\n"
    "}\n";
