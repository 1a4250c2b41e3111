// Mountains and skylines, modelled 1 to 2 km away and drawn just inside the far plane wherever the camera is.
#include "include/world"
#pragma queue 2480

// How much of their own colour they keep at their tops; less in bad weather.
uniform float _HorizonClearness;

varying vec3 vColor;

#ifdef VERTEX
void main() {
    float away = length(aPosition);
    // What glows is a window.
    vec3 color = mix(aColor.rgb * daylight(aNormal, 1.0, 1.0), mix(_SkyLight * 0.7, aColor.rgb, _Lights), aSurface.w);
    float clear = saturate(aPosition.y / away * 22.0) * mix(1.0, 0.55, saturate(away / 1000.0 - 1.0));
    vColor = mix(_FogColor, color, clear * _HorizonClearness);
    gl_Position = project(_CameraPosition + aPosition / away * _CameraFar * (0.88 + away * 0.00004));
}
#else
void main() { fragColor = vec4(vColor, 1.0); }
#endif
