// A Card: the outline of a tree or the like, turned about its upright axis to face the camera.
#define CARD
#include "Scenery"
#pragma cull off
