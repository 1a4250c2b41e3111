#define TEXTURED
#include "Lit"
