// The prop tests' world: the shared bare physics world.
#pragma once

#include "physfixture.h"

class PropWorldTest : public PhysicsWorldTest {};
