// The glow around a lamp after dark. Modelled as a speck, it is spread to face the camera; gloss is its radius
// in tens of metres. With STARS it stands in the sky instead.
#include "include/world"
#pragma blend add
#pragma depth test
#pragma cull off

uniform float _HorizonClearness;

varying vec4 vColor;
varying vec2 vOffset;

#ifdef VERTEX
void main() {
    vOffset = aUv * 2.0 - 1.0;
    vec3 spread = (_CameraRight * vOffset.x + _CameraUp * vOffset.y) * (aSurface.y * 10.0 * _Lights);
    vColor = aColor;
#ifdef STARS
    vColor.a *= step(0.4, _HorizonClearness);
    gl_Position = project(_CameraPosition + (normalize(aPosition) + spread * 0.001) * _CameraFar * 0.985);
#else
    vec3 world = worldPosition();
    // A wet road draws a lamp's reflection out into a bright streak.
    spread *= mix(vec3(1.0), vec3(0.6, 3.0, 0.6), _Mirrored);
    vColor.a *= (1.0 + 2.5 * _Mirrored) * sqrt(clearness(world)) * presence(world);
    gl_Position = project(world + spread + normalize(_CameraPosition - world) * 0.6);
#endif
}
#else
void main() {
    float away = dot(vOffset, vOffset);
    float falloff = saturate(1.0 - away);
    fragColor = vec4(vColor.rgb, vColor.a * falloff * falloff * (0.3 + 0.9 / (1.0 + 40.0 * away)));
}
#endif
