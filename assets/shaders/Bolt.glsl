// A bolt of lightning, which stands in the sky behind the horizon wherever the camera is.
#include "include/common"
#pragma cull off

#ifdef VERTEX
void main() { gl_Position = project(_CameraPosition + normalize(mat3(_Model) * aPosition) * _CameraFar * 0.98); }
#else
void main() { fragColor = vec4(0.94, 0.96, 1.0, 1.0); }
#endif
