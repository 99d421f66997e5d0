// The engine's one copy of stb_image's code; every module includes only its header.
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb_image.h>
