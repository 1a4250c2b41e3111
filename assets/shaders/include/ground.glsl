// What the road and the land beside it share: both take their shadows and lamp light from the ground's map.
#include "include/world"
#pragma queue 1200

uniform sampler2D _MainTex;
uniform vec2 _Tiling;

varying vec2 vPlace;
varying float vClear;

#ifdef VERTEX
vec3 placeGround() {
    vec3 world = worldPosition();
    vPlace = world.xz;
    vClear = clearness(world) * presence(world);
    gl_Position = project(world);
    return world;
}
#else
vec4 groundMap() {
#if QUALITY > 0 || defined(LAMPS)
    return texture(_GroundMap, groundMapAt(vPlace));
#else
    return vec4(0.25, 0.25, 0.25, 1.0);
#endif
}

// The headlight's cone, taken to lie flat on the ground.
float headlight() {
    vec2 offset = vPlace - _SpotPosition.xz;
    float ahead = max(dot(offset, _SpotDirection.xz), 0.0);
    float aside = (offset.x * _SpotDirection.z - offset.y * _SpotDirection.x) / (0.6 + 0.27 * ahead);
    float cone = saturate(1.0 - aside * aside) * saturate(1.0 - ahead * _SpotShape.y);
    return cone * cone * saturate(ahead * 0.3 - 0.3) * 1.15;
}

vec3 groundLight(vec4 map, vec3 sun) {
    vec3 light = _SkyLight * min(map.r * 4.0, 1.0) + sun * (0.14 + 0.86 * map.a) + lampLightOf(map);
#ifdef LAMPS
    light += _SpotColor * headlight();
#endif
    return light;
}
#endif
