// What every shader of the interface starts from; it adds only a fragment stage.
#pragma blend alpha
#pragma depth off
#pragma cull off

// In pixels.
uniform vec4 _ScreenSize;

varying vec2 vUv;
varying vec4 vColor;
// How grey, and how much lighter.
flat varying vec2 vEffects;

#ifdef VERTEX
layout(location = 0) in vec2 aPixel;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aEffects;

void main() {
    vUv = aUv;
    vColor = aColor;
    vEffects = aEffects;
    gl_Position = vec4(aPixel / _ScreenSize.xy * 2.0 - 1.0, 0.0, 1.0);
}
#endif
