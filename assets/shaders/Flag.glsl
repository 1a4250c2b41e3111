// A chequered flag that ripples away from its pole at x = 0.
#include "include/common"
#pragma cull off

varying vec2 vSquare;
varying float vLight;

#ifdef VERTEX
void main() {
    float wave = aPosition.x * 5.5 + aPosition.y * 2.0 - _Time * 13.0;
    vec3 point = aPosition + vec3(0.0, 0.05 * sin(wave + 1.0) - 0.05 * aPosition.x, 0.13 * sin(wave)) * sqrt(aPosition.x);
    vSquare = vec2(aPosition.x / 1.9 * 8.0, (aPosition.y - 0.95) / 1.2 * 5.0);
    vLight = 0.8 + 0.2 * cos(wave);
    gl_Position = project((_Model * vec4(point, 1.0)).xyz);
}
#else
void main() {
    vec2 wave = sin(vSquare * 3.14159);
    float white = smoothstep(-1.0, 1.0, wave.x * wave.y / (fwidth(wave.x * wave.y) + 1e-4));
    fragColor = vec4(vec3(mix(0.1, 1.0, white) * vLight), 1.0);
}
#endif
