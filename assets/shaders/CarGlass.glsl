#define GLASS
#include "include/vehicle"
#pragma blend premultiplied
#pragma depth test
