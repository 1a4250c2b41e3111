// The scene's light and fog. Call these from the vertex stage wherever that looks good enough.
#include "include/common"

// Towards the sun or moon.
uniform vec3 _SunDirection;
uniform vec3 _SunColor;
uniform vec3 _SkyLight;
uniform vec3 _GroundLight;
uniform vec3 _FogColor;
// The linear fade's slope and offset, then the densities of the exponential and the squared fog.
uniform vec4 _Fog;
uniform vec3 _SpotPosition;
uniform vec3 _SpotDirection;
uniform vec3 _SpotColor;
// The cosine of the cone's half angle, and one over its range.
uniform vec2 _SpotShape;
// The light that lies on the ground, seen from above (see GroundLight.h). Colours up to a quarter are the share
// of sky light, and what exceeds that is lamp light; opacity is the share of sunlight.
uniform sampler2D _GroundMap;
// Turns the world's x and z into the map's coordinates; zero where there is no map.
uniform vec2 _GroundMapScale;

// 1 for what is seen clearly, 0 for what is lost in fog. Use as mix(_FogColor, color, clearness).
float clearness(vec3 world) {
    float away = distance(world, _CameraPosition);
    float squared = away * _Fog.w;
    return saturate(away * _Fog.x + _Fog.y) * exp2(-1.4427 * (away * _Fog.z + squared * squared));
}

vec3 spotLight(vec3 world, vec3 normal) {
    vec3 offset = world - _SpotPosition;
    float away = max(length(offset), 0.01);
    float cone = saturate((dot(offset, _SpotDirection) / away - _SpotShape.x) / (1.0 - _SpotShape.x));
    float facing = saturate(0.6 - 0.6 * dot(offset, normal) / away);
    return _SpotColor * (cone * facing * saturate(1.0 - away * _SpotShape.y));
}

vec2 groundMapAt(vec2 place) { return place * _GroundMapScale + vec2(0.5, 0.0); }
vec3 lampLightOf(vec4 ground) { return max(ground.rgb - 0.25, 0.0) * 2.4; }

// The sun and the sky on a matt surface. `openness` is the baked share of the sky that it sees.
vec3 daylight(vec3 normal, float openness, float sunlit) {
    vec3 ambient = mix(_GroundLight, _SkyLight, normal.y * 0.5 + 0.5);
    float sun = saturate(dot(normal, _SunDirection) * 0.9 + 0.1) * sunlit;
    return (ambient + _SunColor * (sun * saturate(openness * 1.4))) * (0.25 + 0.75 * openness);
}

// All light on a matt surface: multiply its colour by this. What casts the map's shadows defines SCENERY.
vec3 diffuseLight(vec3 world, vec3 normal, float openness) {
    vec4 ground = vec4(0.25, 0.25, 0.25, 1.0);
#if defined(LAMPS) || (QUALITY > 0 && !defined(SCENERY))
    ground = mix(ground, textureLod(_GroundMap, groundMapAt(world.xz), 0.0), sign(_GroundMapScale.x) * step(abs(world.x), 46.0));
#endif
#ifdef SCENERY
    vec3 light = daylight(normal, openness, 1.0);
#else
    vec3 light = daylight(normal, openness, 0.42 + 0.58 * ground.a);
#endif
#ifdef LAMPS
    vec3 lamps = lampLightOf(ground) * ((0.6 + 0.25 * normal.y) * saturate(2.0 - world.y * 0.18));
#ifndef DISTANT
    lamps += spotLight(world, normal);
#endif
    light += lamps * openness;
#endif
    return light;
}

// The sun's highlight. `toEye` is a unit vector; gloss runs from 0 to 1.
vec3 sunHighlight(vec3 normal, vec3 toEye, float gloss) {
    float alignment = saturate(dot(normal, normalize(toEye + _SunDirection)));
    float tightness = 8.0 + 200.0 * gloss * gloss;
    return _SunColor * (gloss * alignment / (tightness - tightness * alignment + alignment));
}
