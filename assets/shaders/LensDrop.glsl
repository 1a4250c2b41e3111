// Drops or flakes on the lens. Each is modelled as a speck whose gloss is its seed; it lands somewhere away
// from the middle, is blown outwards and dries up. _Color's opacity fills it in.
#include "include/lighting"
#pragma blend alpha
#pragma depth off
#pragma cull off
#pragma queue 3900

uniform vec4 _Color;

varying vec2 vOffset;
varying float vWetness;

#ifdef VERTEX
void main() {
    float time = _Time * (0.35 + 0.3 * aSurface.y) + aSurface.y * 17.0;
    float age = fract(time);
    vec3 chance = fract(sin(mod(floor(time), 64.0) * vec3(12.9, 78.2, 37.7) + aSurface.y * 91.0) * 437.5);
    vec2 middle = vec2(cos(chance.x * 6.283), sin(chance.x * 6.283)) * (0.45 + 0.55 * chance.y + 0.25 * age * age);
    // The projection's scales give the screen's shape.
    vec2 scales = vec2(length(transpose(mat3(_ViewProjection))[0]), length(transpose(mat3(_ViewProjection))[1]));
    vOffset = aUv * 2.0 - 1.0;
    vWetness = saturate(age * 30.0) * saturate(2.0 - 2.0 * age);
    vec2 place = middle + vOffset * vec2(scales.x / scales.y, -1.15) * (0.018 + 0.035 * chance.z * chance.z);
    gl_Position = vec4(place.x, place.y * (1.0 - 2.0 * _UpsideDown), 0.0, 1.0);
}
#else
void main() {
    float away = dot(vOffset, vOffset);
    float inside = saturate(1.0 - away);
    // A drop is a lens: the sky shows in its lower rim and the road in its upper one.
    float rim = saturate(inside * 5.0) * (0.12 + 0.5 * away) * (1.0 - _Color.a);
    vec3 water = _Color.rgb * (0.35 + _SkyLight) * saturate(0.55 + vOffset.y);
    fragColor = vec4(mix(water, _Color.rgb, sign(_Color.a)), (rim + inside * inside * _Color.a) * vWetness);
}
#endif
