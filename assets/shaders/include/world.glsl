// What the shaders of the road and its scenery share.
#define SCENERY
#include "include/lighting"

// 1 in the evening and at night.
uniform float _Lights;

// Falls from 1 to 0 towards the camera's far plane, so that nothing is seen to appear.
float presence(vec3 world) { return saturate((0.9 - distance(world, _CameraPosition) / _CameraFar) * 4.5); }

#ifdef FRAGMENT
// The share of a pixel `width` wide, `away` from a stripe's middle, that the stripe covers.
float stripe(float away, float halfWidth, float width) {
    return (clamp(away + 0.5 * width, -halfWidth, halfWidth) - clamp(away - 0.5 * width, -halfWidth, halfWidth)) / width;
}

// The same for stripes that fill `duty` of every unit; far off they melt into their average.
float stripes(float place, float duty, float width) {
    float crisp = saturate((0.5 * duty - abs(fract(place) - 0.5)) / width + 0.5);
    return mix(crisp, duty, saturate(width * 3.0 - 0.5));
}
#endif
