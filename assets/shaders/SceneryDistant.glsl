#define DISTANT
#include "Scenery"
#pragma blend alpha
#pragma queue 2600
// Nothing of it is left beyond nine tenths of the far plane (presence, in include/world).
#pragma vanishes 0.9
