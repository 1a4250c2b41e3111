// Vertex colours, lit and fogged by vertex. With TEXTURED they are multiplied by _MainTex.
#include "include/lighting"
#pragma default _Color 1 1 1 1

uniform vec4 _Color;
uniform sampler2D _MainTex;

varying vec3 vColor;
#ifdef TEXTURED
varying vec3 vHaze;
varying vec2 vUv;
#endif

#ifdef VERTEX
void main() {
    vec3 world = worldPosition();
    vec3 light = mix(diffuseLight(world, worldNormal(), aSurface.x), vec3(1.0), aSurface.w);
    float clear = clearness(world);
    vColor = aColor.rgb * _Color.rgb * light * clear;
#ifdef TEXTURED
    vHaze = _FogColor * (1.0 - clear);
    vUv = aUv;
#else
    vColor += _FogColor * (1.0 - clear);
#endif
    gl_Position = project(world);
}
#else
void main() {
#ifdef TEXTURED
    fragColor = vec4(vColor * texture(_MainTex, vUv).rgb + vHaze, 1.0);
#else
    fragColor = vec4(vColor, 1.0);
#endif
}
#endif
