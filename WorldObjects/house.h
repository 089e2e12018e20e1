// The five kinds of part a house is built from; their tabs lock them together.
#pragma once

#include "dynamicworldobj.h"

class Chimney : public DynamicWorldObj {
  public:
    Chimney(const char* n, dWorldID world, dSpaceID parentSpace, const dReal* pos);
    ~Chimney() override;
    dGeomID geoms[5];
};

class HouseBack : public DynamicWorldObj {
  public:
    HouseBack(const char* n, dWorldID world, dSpaceID parentSpace, const dReal* pos);
    ~HouseBack() override;
    dGeomID geoms[7];
};

class HouseFront : public DynamicWorldObj {
  public:
    HouseFront(const char* n, dWorldID world, dSpaceID parentSpace, const dReal* pos);
    ~HouseFront() override;
    dGeomID geoms[8];
};

class HouseWall : public DynamicWorldObj {
  public:
    HouseWall(const char* n, dWorldID world, dSpaceID parentSpace, const dReal* pos);
    ~HouseWall() override;
    dGeomID geoms[6];
};

// Light while the grapple carries it, so the crane can lift it.
class HouseRoof : public DynamicWorldObj {
  public:
    HouseRoof(const char* n, dWorldID world, dSpaceID parentSpace, const dReal* pos);
    ~HouseRoof() override;
    void setGrip(bool gripped) override;
    dGeomID geoms[3];
};
