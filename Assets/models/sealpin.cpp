// A steel locking pin: a shaft with a red six-pointed head (two crossed bars).
#include "modelbuilder.h"

JJ_MODEL(sealpin) {
    const RGB steel = RGB::hex(0x9AA3AD), head = RGB::hex(0xC8302A);
    b.color(steel);
    b.capsule(0.05, 0.7, 10, 6);
    b.color(head);
    b.box(0.26, 0.15, 0.1, 0, 0, 0.4);
    b.push();
    b.translate(0, 0, 0.4);
    b.rotateZ(1.0471976);
    b.box(0.26, 0.15, 0.1);
    b.pop();
}
