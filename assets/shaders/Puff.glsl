#include "Spark"
#pragma blend alpha
