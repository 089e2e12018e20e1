// A polished steel bearing ball.
#include "modelbuilder.h"

JJ_MODEL(ballbearing) {
    b.color(0xAEB5BD);
    b.sphere(0.112, 12, 8);
}
