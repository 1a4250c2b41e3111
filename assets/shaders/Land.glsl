// Grass, sand, snow and pavements: vertex colours with a grain. Gloss ploughs furrows along the road.
#include "include/ground"

varying vec4 vColor;
varying float vSun;

#ifdef VERTEX
void main() {
    placeGround();
    vColor = vec4(aColor.rgb * (0.3 + 0.7 * aSurface.x), aSurface.y);
    vSun = saturate(dot(worldNormal(), _SunDirection) * 0.9 + 0.1);
}
#else
void main() {
    float grain = 1.0 - vColor.a * stripes(vPlace.x * 0.6, 0.35, fwidth(vPlace.x) * 0.6 + 0.12);
#if QUALITY > 1
    grain *= 0.5 + texture(_MainTex, vPlace * _Tiling).g;
#endif
    // The map ends 48 m to either side of the road.
    vec4 map = mix(groundMap(), vec4(0.25, 0.25, 0.25, 1.0), saturate(abs(vPlace.x) * 0.125 - 4.8));
    fragColor = vec4(mix(_FogColor, vColor.rgb * grain * groundLight(map, _SunColor * vSun), vClear), 1.0);
}
#endif
