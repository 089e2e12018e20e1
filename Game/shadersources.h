// Source texts of the six shader programs.
#pragma once

// Each vsh_ string pairs with the fsh_ string of the same suffix, and each pair shares its varying
// names.
extern const char* vsh_Hud;
extern const char* fsh_Hud;
extern const char* vsh_Main;
extern const char* fsh_Main;
extern const char* vsh_MainNS;
extern const char* fsh_MainNS;
extern const char* vsh_Shadow;
extern const char* fsh_Shadow;
extern const char* vsh_ShadowNDT;
extern const char* fsh_ShadowNDT;
extern const char* vsh_Edge;
extern const char* fsh_Edge;
