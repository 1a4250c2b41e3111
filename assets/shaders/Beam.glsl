// The light that a lamp throws on the road.
#include "Shade"
#pragma blend add
#pragma queue 2710
