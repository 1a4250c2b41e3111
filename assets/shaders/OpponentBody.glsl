#define OPPONENT
#include "CarBody"
#pragma blend premultiplied
