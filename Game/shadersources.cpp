#include "shadersources.h"
// placeholder sources: replaced by the six programs
const char* vsh_Hud = ""; const char* fsh_Hud = "";
const char* vsh_Main = ""; const char* fsh_Main = "";
const char* vsh_MainNS = ""; const char* fsh_MainNS = "";
const char* vsh_Shadow = ""; const char* fsh_Shadow = "";
const char* vsh_ShadowNDT = ""; const char* fsh_ShadowNDT = "";
const char* vsh_Edge = ""; const char* fsh_Edge = "";
