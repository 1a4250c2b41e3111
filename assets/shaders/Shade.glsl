// A vehicle's soft shadow: just its vertices' colour and opacity, thinning out in fog.
#include "include/lighting"
#pragma blend alpha
#pragma depth test
#pragma cull off
#pragma queue 2700

varying vec4 vColor;

#ifdef VERTEX
void main() {
    vec3 world = worldPosition();
    vColor = vec4(aColor.rgb, aColor.a * clearness(world));
    // Towards the eye, so that it stays above the road however far off it is.
    gl_Position = project(mix(world, _CameraPosition, 0.006));
}
#else
void main() { fragColor = vColor; }
#endif
