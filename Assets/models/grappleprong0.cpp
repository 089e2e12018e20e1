// Plain finger of the four-prong grapple.
#include "prongkit.h"

JJ_MODEL(grappleprong0) { prongBody(b, 0.05, RGB::hex(0xF5B800), false); }
