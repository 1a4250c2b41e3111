// Asphalt. Its paint is worked out for each pixel, so it stays crisp close by and calm far off.
#include "include/ground"

uniform vec3 _Color;
uniform vec3 _CenterColor;
uniform vec4 _Drift;
// 1 paints a double line down the middle.
uniform float _TwoWay;
#ifdef WET
varying vec3 vScreen;
#endif

varying vec3 vSheen;

#ifdef VERTEX
void main() {
    vec3 world = placeGround();
    vec3 toEye = normalize(_CameraPosition - world);
    float flatness = 1.0 - saturate(toEye.y * 5.0);
    vSheen = _FogColor * (0.16 * flatness * flatness) + sunHighlight(vec3(0.0, 1.0, 0.0), toEye, 0.22) * flatness;
#ifdef WET
    vScreen = gl_Position.xyw;
#endif
}
#else
void main() {
    vec3 asphalt = texture(_MainTex, vPlace * _Tiling + vec2(0.5, 0.0)).rgb;
    vec2 width = fwidth(vPlace) + 0.0001;
    float across = abs(vPlace.x);
    bool middle = across < 1.5;
    bool edge = across > 4.5;
    float line = stripe(across - (middle ? 0.15 * _TwoWay : edge ? 5.95 : 2.97), 0.075, width.x);
    float solid = middle ? _TwoWay : float(edge);
    line *= max(solid, stripes(vPlace.y * 0.08, 0.36, width.y * 0.08)) * saturate(asphalt.g * 2.0);
    vec3 paint = middle ? mix(vec3(0.93), _CenterColor, _TwoWay) : vec3(0.93);
#if QUALITY > 1
    // Sand or snow creeps in from the sides, raggedly.
    float drift = saturate((across - 5.8 + (asphalt.r - 0.52) * 9.0) * 1.5) * _Drift.a;
    paint = mix(paint, _Drift.rgb, drift);
    line = max(line, drift);
#endif
    vec4 map = groundMap();
    vec3 light = groundLight(map, _SunColor * (_SunDirection.y * 0.9 + 0.1));
#ifdef WET
    vec3 color = mix(asphalt * _Color * 1.6, paint, line) * light;
    float puddle = saturate(2.1 - asphalt.g * 3.0);
    float glancing = min(0.16 + abs(vPlace.y - _CameraPosition.z) * 0.014, 0.75);
    vec3 reflection = mirrored(vScreen, asphalt.g - 0.5);
    color = mix(color, reflection, puddle * glancing * (0.85 - 0.6 * line)) + reflection * reflection * (0.3 * _Lights);
#else
    vec3 color = mix(asphalt * _Color * 2.0, paint, line) * light + vSheen * (0.4 + 0.6 * map.a);
#endif
    fragColor = vec4(mix(_FogColor, color, vClear), 1.0);
}
#endif
