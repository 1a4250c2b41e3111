// A soft round spot in the vertex colour that needs no texture: particles, flares and haloes.
#include "include/lighting"
#pragma blend add
#pragma depth test
#pragma cull off
#pragma default _Color 1 1 1 1

uniform vec4 _Color;

varying vec4 vColor;
varying vec2 vOffset;

#ifdef VERTEX
void main() {
    vec3 world = worldPosition();
    vColor = aColor * _Color;
    vColor.a *= clearness(world);
    vOffset = aUv * 2.0 - 1.0;
    gl_Position = project(world);
}
#else
void main() {
    float spot = saturate(1.0 - dot(vOffset, vOffset));
    fragColor = vec4(vColor.rgb, vColor.a * spot * spot);
}
#endif
