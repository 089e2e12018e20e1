// Shapes the grapple models share.
#pragma once

#include "modelbuilder.h"

// The grapple's drum (the ring geom: radius 0.15, z 0.05 to 0.25) with its rotator cap.
inline void grappleDrum(ModelBuilder& b) {
    b.color(0xF5B800);
    b.push();
    b.translate(0, 0, 0.15);
    b.cylinder(0.15, 0.2, 12);
    b.pop();
    b.color(0x34373C);
    b.push();
    b.translate(0, 0, 0.255);
    b.cylinder(0.07, 0.01, 8);
    b.pop();
}

// The shape every grapple prong shares, matching its collision geoms: shank,
// finger turned 53 degrees about Y, optional hook, and the hinge eye.
// Body frame: +X points radially out of the ring, the hinge is at (0, 0, 0.1).

inline void prongBody(ModelBuilder& b, double w, const RGB& tip, bool hook) {
    const double turn = 0.9250245;
    b.color(0x4A4F55);
    b.box(0.05, w, 0.15, 0, 0, 0.05);
    b.color(tip);
    b.push();
    b.translate(-0.05, 0, -0.05);
    b.rotateY(turn);
    b.box(0.05, w, 0.1);
    b.pop();
    if (hook) {
        b.push();
        b.translate(-0.13, 0, -0.04);
        b.rotateY(turn);
        b.box(0.1, w, 0.05);
        b.pop();
    }
    b.color(0x8A9098);
    b.push();
    b.translate(0, 0, 0.1);
    b.rotateX(M_PI / 2);
    b.cylinder(0.022, w + 0.01, 8);
    b.pop();
}
