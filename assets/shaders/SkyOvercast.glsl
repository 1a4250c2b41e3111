#define OVERCAST
#include "Sky"
