// Large panels without a picture: where the processor draws, reading a texture is a good part of their cost.
#include "include/interface"

#ifdef FRAGMENT
void main() { fragColor = vec4(vColor.rgb + vEffects.y, vColor.a); }
#endif
