#define TEXTURED
#include "include/vehicle"
