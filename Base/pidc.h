// PID controllers with a decaying-average integral (time constant 1 s).
// The error is actual minus desired, so every controller here has negative gains.
#pragma once

#include "vmath.h"

struct pid1_t {
    float P;
    float I;
    float D;
    float previousError;
    float integralError;
    bool fresh;
    bool angular;
};

struct pid3_t {
    float P = 0;
    float I = 0;
    float D = 0;
    vec3_t previousError;
    vec3_t integralError;
    bool fresh = true;
    bool angular = false;
};

void pid1_reset(pid1_t& p);
float pid1_update(pid1_t& p, float dt, float ist, float soll);
void pid3_reset(pid3_t& p);
vec3_t pid3_update(pid3_t& p, float dt, vec3_t ist, vec3_t soll);
