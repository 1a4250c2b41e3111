#define STARS
#include "LampHalo"
#pragma queue 2550
