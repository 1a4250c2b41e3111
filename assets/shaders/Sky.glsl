// A dome that goes wherever the camera goes: graded from the fog's colour, with the sun or moon and clouds.
#include "include/world"
#pragma queue 2490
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
uniform float _CloudOpacity;

varying vec3 vSky;
varying vec3 vDirection;
varying vec2 vCloudUv;

#ifdef VERTEX
void main() {
    vDirection = normalize(aPosition);
    vCloudUv = vec2(aUv.x * 2.0 + _Time * 0.0012, max(1.0 - asin(vDirection.y) * 1.35, 0.01));
    float height = max(vDirection.y, 0.0);
#ifdef OVERCAST
    vSky = _FogColor * mix(vec3(1.0), vec3(0.66, 0.72, 0.84), saturate(height * 3.0));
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
#if QUALITY > 1 || (QUALITY > 0 && !defined(OVERCAST))
    vec3 clouds = texture(_MainTex, vCloudUv).rgb;
    float high = saturate(vDirection.y * 9.0 - 0.1);
#ifdef OVERCAST
    color *= 1.0 + ((clouds.b - 0.5) * 0.4 + clouds.r * (clouds.g - 0.7) * 0.14) * high;
#else
    color = mix(color, _CloudLight, saturate(clouds.b - 0.55) * high * _CloudOpacity * 0.7);
    vec3 cloud = mix(_CloudShade, _CloudLight, clouds.g / max(clouds.r, 0.01));
    color = mix(color, cloud, saturate(clouds.r * 1.6 - 0.3) * high * _CloudOpacity);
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
