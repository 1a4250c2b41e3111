#include "include/vehicle"
