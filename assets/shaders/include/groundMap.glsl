// For the shaders that paint the ground's map, from straight above.
#include "include/world"
#pragma depth off
#pragma cull off

vec4 onMap(vec2 place) { return vec4(groundMapAt(place) * 2.0 - 1.0, 0.0, 1.0); }
