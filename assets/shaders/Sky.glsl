// A dome that goes wherever the camera goes: graded from the fog's colour, with the sun or moon and clouds.
#include "include/world"
#pragma queue 1500
#pragma depth test
#pragma cull off

uniform sampler2D _MainTex;
uniform vec3 _SkyLow;
uniform vec3 _SkyHigh;
// The disc's direction and radius, its colour, and the glow around it.
uniform vec4 _SkyDisc;
uniform vec3 _SkyDiscColor;
uniform vec3 _SkyGlow;
uniform vec3 _CloudLight;
uniform vec3 _CloudShade;
// The share of the sky under clouds.
uniform float _CloudCover;

varying vec3 vSky;
varying vec3 vDirection;

#ifdef VERTEX
void main() {
    vDirection = normalize(aPosition);
    float height = max(vDirection.y, 0.0);
#ifdef OVERCAST
    vSky = _FogColor * mix(1.0, 0.72, saturate(height * 3.0));
#else
    vSky = mix(mix(_FogColor, _SkyLow, saturate(height * 7.0)), _SkyHigh, smoothstep(0.08, 0.6, height));
    float nearness = saturate(dot(vDirection, normalize(_SkyDisc.xyz)));
    vSky += _SkyGlow * (0.35 * pow(nearness, 7.0) + 0.65 * pow(nearness, 60.0)) * saturate(height * 20.0);
#endif
    gl_Position = (_ViewProjection * vec4(vDirection, 0.0)).xyww;
    gl_Position.z *= 0.999999;
}
#else
void main() {
    vec3 color = vSky;
#if QUALITY > 0
    vec2 clouds = texture(_MainTex, vDirection.xz * (0.3 / (vDirection.y + 0.28)) + vec2(_Time * 0.002, 0.3)).rg;
    float high = saturate(vDirection.y * 9.0 - 0.2);
#ifdef OVERCAST
    color *= 1.0 + (clouds.r - 0.5) * high * 0.7;
#else
    float depth = clouds.r - 1.0 + _CloudCover;
    vec3 cloud = mix(_CloudLight, _CloudShade, saturate(depth * 4.5 + clouds.g - 0.65));
    color = mix(color, cloud, saturate(depth * 14.0) * high * 0.92);
#endif
#endif
#ifndef OVERCAST
    vec3 offset = normalize(vDirection) - normalize(_SkyDisc.xyz);
    float away = dot(offset, offset) / (_SkyDisc.w * _SkyDisc.w);
    color = mix(color + _SkyDiscColor * (0.5 / (1.0 + away)), _SkyDiscColor, saturate(6.0 - 6.0 * away));
#endif
    fragColor = vec4(color, 1.0);
}
#endif
