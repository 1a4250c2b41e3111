// The walls of tall buildings. A window stands in each unit of the texture coordinates; gloss and metalness
// are the shares of its width and height that are glass, and glow is the share of windows lit after dark.
#include "include/world"

varying vec4 vWall;
varying vec3 vGlass;
varying vec2 vCell;
flat varying vec3 vWindow;
#ifdef LAMPS
varying float vClear;
#endif

#ifdef VERTEX
void main() {
    vec3 world = worldPosition();
    vec3 normal = worldNormal();
    float clear = clearness(world) * sqrt(presence(world));
    vec3 light = diffuseLight(world, normal, aSurface.x);
    vWall = vec4(mix(_FogColor, aColor.rgb * light, clear), presence(world));
    vec3 mirrored = mix(_SkyLight * vec3(0.25, 0.36, 0.48), _FogColor * vec3(0.75, 0.9, 1.0), saturate(world.y / 90.0));
    vGlass = mix(_FogColor, mirrored * (0.55 + 0.55 * light), clear);
    vCell = aUv;
    vWindow = aSurface.yzw;
#ifdef LAMPS
    vClear = sqrt(clear) * _Lights;
#endif
    gl_Position = project(world);
}
#else
void main() {
    vec2 width = fwidth(vCell) + 0.0001;
    float glass = stripes(vCell.x, vWindow.x, width.x) * stripes(vCell.y, vWindow.y, width.y);
    vec2 cell = floor(vCell * vec2(0.5, 1.0));
    float chance = fract(dot(cell, vec2(0.7548, 0.5698)) * (cell.y * 0.37 + cell.x * 0.61 + 3.1));
    float blurred = saturate(max(width.x, width.y) * 1.5 - 0.5);
    vec3 pane = vGlass * (0.85 + 0.3 * mix(chance, 0.5, blurred));
#ifdef LAMPS
    float lit = mix(step(chance, vWindow.z), vWindow.z, blurred) * vClear;
    pane = mix(pane, mix(vec3(1.0, 0.76, 0.4), vec3(0.75, 0.9, 1.0), mix(fract(chance * 17.0), 0.5, blurred) * 0.7), lit);
#endif
    fragColor = vec4(mix(vWall.rgb, pane, glass), 1.0);
#ifdef DISTANT
    fragColor.a = vWall.a;
#endif
}
#endif
