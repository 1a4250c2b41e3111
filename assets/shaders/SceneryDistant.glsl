#define DISTANT
#include "Scenery"
#pragma blend alpha
#pragma queue 2600
