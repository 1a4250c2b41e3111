// Bikes, riders and traffic: lit by vertex, with the sky and the sun mirrored by pixel. Gloss, metalness and
// glow come with the vertices, so that one draw call serves rubber, chrome and lamps. Switches:
//   PAINT     _Color under a clear coat of _SpecColor, _Reflection and _Gloss; with DECAL also _DecalTex
//   TEXTURED  the colours are multiplied by _MainTex
//   TRAFFIC   _Color paints the vertices whose u is 1; those whose v is 1 melt into _PlateColor from afar
//   GLASS     see-through, but for what it mirrors
//   OPPONENT  fades by the global _OpponentOpacity
#include "include/lighting"
#pragma default _Color 1 1 1 1

uniform vec4 _Color;
uniform vec4 _SpecColor;
uniform float _Reflection;
uniform float _Gloss;
uniform float _OpponentOpacity;
uniform vec4 _PlateColor;

#ifdef TRAFFIC
uniform samplerCube _TrafficReflectionTex;
#define SKY _TrafficReflectionTex
#else
uniform samplerCube _ReflectionTex;
#define SKY _ReflectionTex
#endif

#ifdef DECAL
uniform sampler2D _DecalTex;
uniform vec4 _DecalColor;
#endif
#ifdef TEXTURED
uniform sampler2D _MainTex;
#endif
#if defined(DECAL) || defined(TEXTURED)
#define PICTURE
// The light on the picture, which is looked up by pixel.
varying vec3 vLight;
varying vec2 vUv;
#endif
#ifdef GLASS
varying float vOpacity;
#endif

varying vec3 vColor;
#if QUALITY >= 2
// The mirrored line of sight, and how tight the sun's highlight is.
varying vec4 vMirrored;
// How much of the sky shows, and how much of the sun.
varying vec4 vSheen;
#endif

vec3 sunGlint(vec3 mirrored, float tightness) {
    float alignment = saturate(dot(mirrored, _SunDirection));
    float glint = alignment / (tightness - tightness * alignment + alignment);
    return _SunColor * (glint * glint);
}

// Gloss is read from sharp edges in what it mirrors, which a plain sky lacks: this adds a dark skyline with a
// bright horizon above it, and a bank of cloud overhead.
vec3 surroundings(vec3 mirrored) {
    float skyline = saturate(mirrored.y * 22.0 - 1.0);
    float cloud = saturate(4.0 - abs(mirrored.y - 0.72 + 0.12 * mirrored.x) * 36.0);
    float brightness = mix(0.3 - 0.75 * mirrored.y, 1.75 - 0.9 * mirrored.y, skyline);
    vec3 sky = textureLod(SKY, mirrored, 0.0).rgb;
    return sky * brightness + sky.b * cloud * 0.55;
}

#ifdef VERTEX
void main() {
    vec3 world = worldPosition();
    vec3 normal = worldNormal();
    vec3 toEye = normalize(_CameraPosition - world);
    float openness = aSurface.x;
    float gloss = aSurface.y;
    float metal = aSurface.z;
    vec3 albedo = aColor.rgb;
    vec3 coat = vec3(1.0);
    float headOn = 0.07;
#ifdef PAINT
    gloss *= _Gloss;
    coat = mix(coat, _SpecColor.rgb, 0.7);
    headOn += 0.08 * _Reflection;
    // Flakes in the paint colour a part of what it mirrors.
    coat = coat * 0.7 + _Color.rgb * (0.7 * _Reflection);
#ifndef DECAL
    albedo *= _Color.rgb;
#endif
#endif
#ifdef TRAFFIC
    albedo *= mix(vec3(1.0), _Color.rgb, aUv.x);
    // A plate's marks are about a pixel wide from 15 m on, where they would shimmer, so they melt into the plate
    // before then: the next level of detail, from 30 m, has none.
    albedo = mix(albedo, _PlateColor.rgb, aUv.y * smoothstep(8.0, 18.0, distance(world, _CameraPosition)));
    headOn = 0.13;
#endif

    float grazing = 1.0 - saturate(dot(normal, toEye));
    float polish = gloss * gloss;
    float fresnel = mix(headOn, 0.5, grazing * grazing * grazing) * polish * mix(0.5, 1.0, polish);
    float mirrors = metal * polish * 0.86;
    float clear = clearness(world);
#ifdef TRAFFIC
    // Traffic is what a rider has to read in haze and rain, so it keeps more of its own colour than scenery does.
    clear = pow(clear, 0.6);
#endif
    vec3 light = mix(diffuseLight(world, normal, openness) * (1.0 - mirrors) * (1.0 - 0.6 * fresnel), vec3(1.0), aSurface.w);
    vec3 sheen = mix(coat * fresnel, albedo, mirrors) * (openness * clear * (1.0 - aSurface.w));
    vec3 mirrored = reflect(-toEye, normal);
    float tightness = 2.5 + 70.0 * polish * polish;
    float glint = (0.2 * gloss + 1.1 * polish) * openness * clear;

    // Lamps are seen through fog that hides the rest.
    clear = mix(clear, sqrt(clear), aSurface.w);
    vColor = _FogColor * (1.0 - clear);
#ifdef PICTURE
    vLight = albedo * light * clear;
    vUv = aUv;
#else
    vColor += albedo * light * clear;
#endif
#ifdef GLASS
    vOpacity = aColor.a + fresnel * 0.4;
    vColor *= aColor.a;
    sheen *= 0.6;
#endif
#if QUALITY >= 2
    vMirrored = vec4(mirrored, tightness);
    vSheen = vec4(sheen, glint);
#else
    vColor += surroundings(mirrored) * sheen + sunGlint(mirrored, min(tightness, 10.0)) * (glint * 0.6);
#endif
    gl_Position = project(world);
}
#else
void main() {
    vec3 color = vColor;
#ifdef DECAL
    vec4 decal = texture(_DecalTex, vUv);
    color += vLight * mix(_Color.rgb, _DecalColor.rgb * decal.rgb, decal.a);
#endif
#ifdef TEXTURED
    color += vLight * texture(_MainTex, vUv).rgb;
#endif
#if QUALITY >= 2
    vec3 mirrored = normalize(vMirrored.xyz);
    color += surroundings(mirrored) * vSheen.rgb + sunGlint(mirrored, vMirrored.w) * vSheen.a;
#endif
#ifdef GLASS
    fragColor = vec4(color, vOpacity);
#else
    fragColor = vec4(color, 1.0);
#endif
#ifdef OPPONENT
    fragColor *= _OpponentOpacity;
#endif
}
#endif
