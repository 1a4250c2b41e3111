// OpenGL ES 3, for the few source files that talk to it. Never include this from a header.
#pragma once

#include <GLES3/gl3.h>
// For pictures laid out as the window is.
#include <GLES2/gl2ext.h>
