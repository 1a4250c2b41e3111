// Trees, houses and the like, lit by vertex. Glow is a lamp; with metalness it is a window, dark by day. Gloss
// marks a thin stroke, such as a sign's lettering or a pylon's bar, and is its width in metres.
#include "include/world"

varying vec4 vColor;

// Afar a stroke is drawn this many pixels wide, and where blended as much fainter as it is wider than it is. So it
// keeps its weight, and neither breaks up into pixels nor crawls as it moves.
const float kStrokePixels = 2.0;

#ifdef VERTEX
void main() {
    vec3 world = worldPosition();
#ifdef CARD
    // A card comes with each corner's offset from its axis, and turns about the axis to face the camera; its
    // sides are lit as a cone's would be.
    vec3 offset = mat3(_Model) * aNormal;
    vec3 toEye = _CameraPosition - (world - offset);
    vec3 across = normalize(vec3(toEye.z, 0.0, -toEye.x));
    float side = dot(offset, across) >= 0.0 ? 1.0 : -1.0;
    world += across * (side * length(offset)) - offset;
    vec3 normal = normalize(across * (side * 0.8) + normalize(vec3(toEye.x, 0.0, toEye.z)) * 0.6 + vec3(0.0, 0.35, 0.0));
#else
    vec3 normal = worldNormal();
#endif
#ifdef TRIM
    // Small things are left out of far tiles, so they draw back into the ground before that.
    world.y -= 1.6 * saturate((distance(world.xz, _CameraPosition.xz) * _DetailBias - 60.0) / 32.0);
#endif
    float stroke = aSurface.y;
    float drawn = stroke > 0.0 ? max(stroke, kStrokePixels * _PixelSpan * distance(world, _CameraPosition)) : 0.0;
    world += normal * (0.5 * (drawn - stroke));
    vec3 color = aColor.rgb;
    color = mix(color, _SkyLight * (vec3(0.25, 0.4, 0.55) + 0.25 * color), aSurface.z * (1.0 - _Lights));
    float glow = aSurface.w * mix(1.0 - aSurface.z, 1.0, _Lights);
    color *= mix(diffuseLight(world, normal, aSurface.x), vec3(1.1), glow);
    float clear = clearness(world) * sqrt(presence(world));
    vColor = vec4(mix(_FogColor, color, mix(clear, sqrt(clear), glow)), 1.0);
#ifdef DISTANT
    vColor.a = presence(world) * aColor.a * (stroke > 0.0 ? stroke / drawn : 1.0);
#ifdef FADING
    // A tile's nearest mesh gives way once the tile's middle, its origin, is 115 m off (its `lod`).
    vColor.a *= saturate((115.0 - distance(_Model[3].xyz, _CameraPosition) * _DetailBias) / 15.0);
#endif
#endif
    gl_Position = project(world);
}
#else
void main() {
#ifdef DISTANT
    fragColor = vColor;
#else
    fragColor = vec4(vColor.rgb, 1.0);
#endif
}
#endif
