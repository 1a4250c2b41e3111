#define TRIM
#include "Scenery"
