#include "Transparent"
#pragma blend add
