// Blurs the ground's map a little, which turns the steps of its pixels into soft edges. Drawn on a unit square.
#include "include/groundMap"

uniform sampler2D _MainTex;

varying vec2 vUv;

#ifdef VERTEX
void main() {
    vUv = aUv;
    gl_Position = vec4(aUv * 2.0 - 1.0, 0.0, 1.0);
}
#else
void main() {
    vec2 reach = 0.6 / vec2(textureSize(_MainTex, 0));
    vec2 turned = vec2(reach.x, -reach.y);
    fragColor = 0.25 * (texture(_MainTex, vUv + reach) + texture(_MainTex, vUv - reach) +
                        texture(_MainTex, vUv + turned) + texture(_MainTex, vUv - turned));
}
#endif
