// What every shader of the 3D scene starts from: a mesh's attributes and the camera.
uniform mat4 _Model;
uniform mat4 _ViewProjection;
uniform vec3 _CameraPosition;
uniform vec3 _CameraRight;
uniform vec3 _CameraUp;
uniform float _CameraFar;
// How wide a pixel is one metre ahead of the camera; 0 for an orthographic one.
uniform float _PixelSpan;
// Distances count this many times when a level of detail is chosen.
uniform float _DetailBias;
// 1 while the camera draws a reflection.
uniform float _Mirrored;
// 1 while the camera draws into a texture.
uniform float _UpsideDown;
// Game time in seconds.
uniform float _Time;

#ifdef VERTEX
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
// Openness to the sky, gloss, metalness, glow.
layout(location = 4) in vec4 aSurface;

vec3 worldPosition() { return (_Model * vec4(aPosition, 1.0)).xyz; }
vec3 worldNormal() { return normalize(mat3(_Model) * aNormal); }
vec4 project(vec3 world) { return _ViewProjection * vec4(world, 1.0); }
#endif

float saturate(float value) { return clamp(value, 0.0, 1.0); }
