// Raindrops and snowflakes. They catch the lamps, and keep clear of the lens and of what has a roof over it.
#include "include/world"
#pragma blend alpha
#pragma depth test
#pragma cull off

varying vec4 vColor;
varying vec2 vOffset;

#ifdef VERTEX
void main() {
    vec3 world = worldPosition();
    vec4 map = textureLod(_GroundMap, groundMapAt(world.xz), 0.0);
    // Lamps under a roof have no blue in them, so that this still tells.
    float open = step(0.22, map.b);
    vColor = vec4(aColor.rgb * min(0.35 + _SkyLight + lampLightOf(map) * 0.5, 1.0), aColor.a);
    vColor.a *= open * saturate(distance(world, _CameraPosition) * 0.5 - 0.6);
    vOffset = aUv * 2.0 - 1.0;
    gl_Position = project(world);
}
#else
void main() { fragColor = vec4(vColor.rgb, vColor.a * saturate(1.4 - 1.4 * dot(vOffset, vOffset))); }
#endif
