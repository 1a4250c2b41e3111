// The glow round a lamp: a small square, faded to a disc, that turns to the camera and never shrinks below a
// few pixels. Its corners' texture coordinates run from 0 to 1, its "gloss" is its radius in metres, and it
// is seen from the side that it faces. _StopLight brightens it for braking. One with "metalness" flashes, and
// that number is its place in the cycle.
#include "include/lighting"
#pragma blend add
#pragma depth test
#pragma cull off
#pragma default _Color 1 1 1 1

uniform vec4 _Color;
uniform float _StopLight;

varying vec4 vColor;
varying vec2 vOffset;

#ifdef VERTEX
void main() {
    const float leastAngle = 0.008;
    vec3 world = worldPosition();
    float away = distance(_CameraPosition, world);
    vec3 toEye = (_CameraPosition - world) / away;
    float facing = saturate(dot(worldNormal(), toEye) * 2.5);
    if (aSurface.z > 0.0) {
        float beat = fract(_Time * 1.8 + aSurface.z);
        facing *= step(beat, 0.5) * step(fract(beat * 4.0), 0.75);
    }
    float radius = max(aSurface.y, away * leastAngle) * (1.0 + 0.25 * _StopLight) * step(0.01, facing);
    vec3 side = normalize(cross(toEye, vec3(0.0, 1.0, 0.0)));
    vOffset = aUv * 2.0 - 1.0;
    vColor = aColor * _Color;
    // Lamps cut through haze far better than bodywork does; in rain they are all that shows of distant traffic.
    vColor.a *= facing * pow(clearness(world), 0.2) * (1.0 + 0.5 * _StopLight);
    gl_Position = project(world + (side * vOffset.x + cross(side, toEye) * (vOffset.y * (1.0 + 2.0 * _Mirrored)) + toEye * 0.6) * radius);
}
#else
void main() {
    float fade = saturate(1.0 - dot(vOffset, vOffset));
    fade *= fade;
    float core = fade * fade * fade;
    fragColor = vec4(vColor.rgb + core * 0.3, (fade * 0.4 + core * 0.6) * vColor.a);
}
#endif
