// Every panel, picture and letter of the interface.
#include "include/interface"

uniform sampler2D _MainTex;

#ifdef FRAGMENT
void main() {
    vec4 color = texture(_MainTex, vUv) * vColor;
    float grey = dot(color.rgb, vec3(0.24, 0.47, 0.09));
    fragColor = vec4(mix(color.rgb, vec3(grey), vEffects.x) + vEffects.y, color.a);
}
#endif
