// _MainTex times _Color times the vertex colours, untouched by light. With FADES it thins out in fog.
#include "include/lighting"
#pragma default _Color 1 1 1 1

uniform vec4 _Color;
uniform sampler2D _MainTex;

varying vec4 vColor;
varying vec2 vUv;

#ifdef VERTEX
void main() {
    vec3 world = worldPosition();
    vColor = aColor * _Color;
#ifdef FADES
    vColor.a *= clearness(world);
#endif
    vUv = aUv;
    gl_Position = project(world);
}
#else
void main() { fragColor = texture(_MainTex, vUv) * vColor; }
#endif
