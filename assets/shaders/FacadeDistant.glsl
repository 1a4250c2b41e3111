#define DISTANT
#include "Facade"
#pragma blend alpha
#pragma queue 2600
