// A polished steel bearing ball.
#include "modelbuilder.h"

JJ_MODEL(ballbearing) {
    b.color(0xC9CED4);
    b.sphere(0.112, 12, 8);
}
