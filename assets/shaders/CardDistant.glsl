// A Card in the farthest tiles, which fades out towards the far plane as the rest of them does.
#define CARD
#include "SceneryDistant"
#pragma cull off
