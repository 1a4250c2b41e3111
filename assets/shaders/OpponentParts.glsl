#define OPPONENT
#include "CarParts"
#pragma blend premultiplied
