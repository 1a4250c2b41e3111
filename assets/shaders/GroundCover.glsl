// Takes some of the sky's light from the ground below a thing.
#include "include/groundMap"

#ifdef VERTEX
void main() { gl_Position = onMap(worldPosition().xz); }
#else
void main() { fragColor = vec4(0.19, 0.19, 0.19, 1.0); }
#endif
