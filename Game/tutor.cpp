#include "tutor.h"
// placeholder body: replaced by the tutorial
void tutor_init(int, int) {}
bool tutor_draw(float, const rendercontext_t&, bool) { return true; }
int tutor_stage() { return 0; }
