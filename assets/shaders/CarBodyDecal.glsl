#define DECAL
#include "CarBody"
