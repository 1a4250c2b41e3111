#define OPPONENT
#include "CarBodyDecal"
#pragma blend premultiplied
