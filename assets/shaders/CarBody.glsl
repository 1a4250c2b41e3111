#define PAINT
#include "include/vehicle"
#pragma default _SpecColor 1 1 1 1
#pragma default _Reflection 1
#pragma default _Gloss 1
