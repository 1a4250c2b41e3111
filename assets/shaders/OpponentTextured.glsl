#define OPPONENT
#include "CarTextured"
#pragma blend premultiplied
