#define FADES
#include "Unlit"
#pragma blend alpha
#pragma depth test
#pragma cull off
