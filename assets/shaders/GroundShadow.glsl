// Takes the sunlight from the ground where a thing's shadow falls.
#include "include/groundMap"
#pragma blend multiply

#ifdef VERTEX
void main() {
    vec3 world = worldPosition();
    gl_Position = onMap(world.xz - _SunDirection.xz * (max(world.y, 0.0) / _SunDirection.y));
}
#else
void main() { fragColor = vec4(1.0, 1.0, 1.0, 0.0); }
#endif
