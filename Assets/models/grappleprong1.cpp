// Hooked finger of the four-prong grapple, in warning orange.
#include "prongkit.h"

JJ_MODEL(grappleprong1) { prongBody(b, 0.05, RGB::hex(0xD96C1A), true); }
