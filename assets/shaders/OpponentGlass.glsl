#define OPPONENT
#include "CarGlass"
#pragma blend premultiplied
