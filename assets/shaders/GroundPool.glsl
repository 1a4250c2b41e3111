// A lamp's pool of light. Modelled as a speck; gloss is its radius in forties of metres, and with metalness it
// shines by day too. Cameras never draw it.
#include "include/groundMap"
#pragma blend add
#pragma queue -1

uniform float _LampStrength;

varying vec4 vColor;
varying vec2 vOffset;

#ifdef VERTEX
void main() {
    vOffset = aUv * 2.0 - 1.0;
    vColor = vec4(aColor.rgb, aColor.a * max(_Lights * _LampStrength, aSurface.z));
    gl_Position = onMap(worldPosition().xz + vOffset * aSurface.y * 40.0);
}
#else
void main() {
    float falloff = saturate(1.0 - dot(vOffset, vOffset));
    fragColor = vec4(vColor.rgb, vColor.a * falloff * falloff * falloff);
}
#endif
