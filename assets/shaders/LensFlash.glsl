// The glare of lightning over the whole picture, strongest at the top. Drawn on a unit square.
#include "include/common"
#pragma blend add
#pragma depth off
#pragma cull off
#pragma queue 3950

uniform vec4 _Color;

varying float vStrength;

#ifdef VERTEX
void main() {
    vStrength = _Color.a * (1.0 + aPosition.y);
    gl_Position = vec4(aPosition.xy * vec2(2.0, 2.0 - 4.0 * _UpsideDown), 0.0, 1.0);
}
#else
void main() { fragColor = vec4(_Color.rgb, vStrength); }
#endif
