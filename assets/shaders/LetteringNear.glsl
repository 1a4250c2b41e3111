// Lettering that only a tile's nearest mesh holds, and so fades out before that mesh gives way.
#define FADING
#include "Lettering"
