// beamB, the knuckle boom: box 0.95 x 0.128 x 0.128 centred 0.175 ahead of its pivot (the body origin),
// carrying the telescope ram underneath.
#include "modelbuilder.h"

JJ_MODEL(cranestageb) {
    const RGB yellow = RGB::hex(0xF5B800), dark = RGB::hex(0x34373C), chrome = RGB::hex(0xD5D9DE);
    b.color(yellow);
    b.box(0.95, 0.128, 0.128, 0.175, 0, 0);
    // collar at the mouth where beamC slides out
    b.color(dark);
    b.box(0.04, 0.136, 0.136, 0.63, 0, 0);
    // telescope ram under the beam
    b.push();
    b.translate(0.2, 0, -0.085);
    b.rotateY(M_PI / 2);
    b.cylinder(0.022, 0.5, 8);
    b.pop();
    b.color(chrome);
    b.push();
    b.translate(0.53, 0, -0.085);
    b.rotateY(M_PI / 2);
    b.cylinder(0.011, 0.18, 6);
    b.pop();
    b.color(dark);
    b.box(0.04, 0.04, 0.03, -0.06, 0, -0.075);
    b.box(0.04, 0.04, 0.03, 0.6, 0, -0.075);
}
