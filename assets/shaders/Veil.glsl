// A panel with a round hole. _Center and _Radius are shares of a square as wide as the screen and centred on it.
#include "include/interface"

uniform vec4 _Center;
uniform float _Radius;

#ifdef FRAGMENT
void main() {
    vec2 point = (gl_FragCoord.xy + vec2(0.0, 0.5 * (_ScreenSize.x - _ScreenSize.y))) / _ScreenSize.x;
    fragColor = vec4(vColor.rgb, vColor.a * smoothstep(_Radius * 0.86, _Radius + 1e-4, distance(point, _Center.xy)));
}
#endif
