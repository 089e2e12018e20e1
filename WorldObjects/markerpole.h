// A marker pole on a square base plate; heavy so that a light touch leaves it standing.
#pragma once

#include "dynamicworldobj.h"

class MarkerPole : public DynamicWorldObj {
  public:
    MarkerPole(const char* n, dWorldID world, dSpaceID parentSpace, const dReal* pos);
    ~MarkerPole() override;
    dGeomID poleGeom;
    dGeomID baseGeom;
};
