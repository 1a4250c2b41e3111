// The road in rain: darker, and mirroring the sky and the lights.
#define WET
#include "include/ground"

uniform sampler2D _MirrorReflection;

#ifdef FRAGMENT
// `screen` is the pixel's place before the perspective division; `ripple` smears the picture.
vec3 mirrored(vec3 screen, float ripple) {
#if QUALITY > 1
    vec2 place = screen.xy / screen.z * 0.5 + 0.5;
    // Edges are smoothed in a texture, and those are drawn upside down, like the reflection itself.
    place.y = mix(1.0 - place.y, place.y, _UpsideDown);
    return texture(_MirrorReflection, place + ripple * vec2(0.06, 0.55)).rgb;
#else
    return _FogColor * 0.85;
#endif
}
#endif

#include "Road"
