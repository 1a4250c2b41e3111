#define TRAFFIC
#include "include/vehicle"
#pragma default _PlateColor 0.925 0.922 0.886 1
