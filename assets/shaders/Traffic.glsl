#define TRAFFIC
#include "include/vehicle"
