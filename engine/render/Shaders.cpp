/*
 * Holds the GLSL text of the renderer's programs as vertex and fragment halves that are paired by
 * matching out and in names. The mesh and dynamic vertex stages both feed the surface fragment
 * stage, so the two must write the same five varyings. No string carries a #version line, and the
 * surface stage tests macros it does not define, so both have to be put in front before compiling.
 * Attribute locations are fixed in the text and must agree with the vertex arrays bound for the
 * draw.
 */
#include "engine/render/Shaders.h"

namespace engine::shaders {

// The model matrix takes four attribute slots and the normal matrix three, one per column, so both
// can vary per instance. The normal is left unnormalised because the fragment stage normalises it
// after interpolation. Fog distance is the straight line to the camera, not view depth, so turning
// the camera does not change it.
const char* const MESH_VERTEX = R"(layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 iModel0;
layout(location = 4) in vec4 iModel1;
layout(location = 5) in vec4 iModel2;
layout(location = 6) in vec4 iModel3;
layout(location = 7) in vec3 iNormal0;
layout(location = 8) in vec3 iNormal1;
layout(location = 9) in vec3 iNormal2;
layout(location = 10) in vec4 iColor;
layout(location = 11) in vec4 iShade;
uniform mat4 uViewProjection;
uniform vec3 uCameraPosition;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec4 vShade;
out float vDistance;
void main() {
    vec4 world = mat4(iModel0, iModel1, iModel2, iModel3) * vec4(aPosition, 1.0);
    vNormal = mat3(iNormal0, iNormal1, iNormal2) * aNormal;
    vUv = aUv;
    vColor = iColor;
    vShade = iShade;
    vDistance = length(world.xyz - uCameraPosition);
    gl_Position = uViewProjection * world;
}
)";

// Positions are already in world space, so there is no model matrix. The constant up normal and
// the shade equal to the main colour only fill the varyings the surface stage reads; even with LIT
// on, both bands would come out the same.
const char* const DYNAMIC_VERTEX = R"(layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
uniform vec3 uCameraPosition;
uniform vec4 uTint;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec4 vShade;
out float vDistance;
void main() {
    vNormal = vec3(0.0, 1.0, 0.0);
    vUv = aUv;
    vColor = aColor * uTint;
    vShade = vColor;
    vDistance = length(aPosition - uCameraPosition);
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// The smoothstep blends the two bands over a narrow range around the light's edge; a dot of 0
// gives an even mix. Linear fog from 20 to 120 at distance 70 gives visibility (120 - 70) / 100 =
// 0.5, and the max avoids dividing by zero when start equals end. Fog comes before premultiplying
// so the fog colour is scaled by alpha too; otherwise a nearly clear pixel would add full fog to
// what is behind it. Fog leaves alpha alone.
const char* const SURFACE_FRAGMENT = R"(
// Features come as defines (LIT, TEXTURED, ALPHA_TEST, PREMULTIPLY, FOG_MODE), one program
// per combination: software GL runs both sides of a branch for every pixel.
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in vec4 vShade;
in float vDistance;
uniform vec3 uSunDirection;
uniform sampler2D uMainTex;
uniform float uCutoff;
uniform vec3 uFogParams;   // start, end, density
uniform vec4 uFogColor;
out vec4 fragColor;
void main() {
#if TEXTURED
    vec4 texel = texture(uMainTex, vUv);
#else
    vec4 texel = vec4(1.0);
#endif
    vec4 base = vColor * texel;
    vec3 rgb = base.rgb;
#if LIT
    // Two flat bands: the main colour where the sun reaches, the shade colour elsewhere.
    float light = dot(normalize(vNormal), -uSunDirection);
    rgb = mix(vShade.rgb * texel.rgb, base.rgb, smoothstep(-0.03, 0.03, light));
#endif
    float alpha = base.a;
#if ALPHA_TEST
    if (alpha < uCutoff) discard;
#endif
#if FOG_MODE == 1
    float visibility = (uFogParams.y - vDistance) / max(uFogParams.y - uFogParams.x, 1e-4);
#elif FOG_MODE == 2
    float visibility = exp(-uFogParams.z * vDistance);
#elif FOG_MODE == 3
    float visibility = exp(-pow(uFogParams.z * vDistance, 2.0));
#endif
#if FOG_MODE != 0
    rgb = mix(uFogColor.rgb, rgb, clamp(visibility, 0.0, 1.0));
#endif
#if PREMULTIPLY
    rgb *= alpha;
#endif
    fragColor = vec4(rgb, alpha);
}
)";

// A second point slightly further out is projected to find which way outward is on screen. The
// difference is scaled by the viewport so it is normalised in pixels, not in stretched clip units.
// Clip space spans 2 across the viewport, so 3 pixels of 1200 become 3 * 2 / 1200 = 0.005, and
// multiplying by w cancels the perspective divide, keeping the width equal at any distance. A
// vertex at the centre has no outward direction and uses its normal.
const char* const OUTLINE_VERTEX = R"(layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 3) in vec4 iModel0;
layout(location = 4) in vec4 iModel1;
layout(location = 5) in vec4 iModel2;
layout(location = 6) in vec4 iModel3;
layout(location = 10) in vec4 iColor;
layout(location = 11) in vec4 iShade;   // x: width in pixels
uniform mat4 uViewProjection;
uniform vec2 uViewport;
out vec4 vColor;
void main() {
    mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
    // Pushed away from the mesh's centre rather than along the normal: a box's flat sides
    // seen edge-on would give no rim, and the primitives are all centred.
    vec3 outward = dot(aPosition, aPosition) > 1e-10 ? aPosition : aNormal;
    vec4 world = model * vec4(aPosition, 1.0);
    vec4 clip = uViewProjection * world;
    vec4 ahead = uViewProjection * (world + vec4(normalize(mat3(model) * outward) * 0.01, 0.0));
    vec2 direction = (ahead.xy / ahead.w - clip.xy / clip.w) * uViewport;
    if (dot(direction, direction) > 1e-12) direction = normalize(direction);
    clip.xy += direction * iShade.x * 2.0 / uViewport * clip.w;
    vColor = iColor;
    gl_Position = clip;
}
)";

// Reads only the colour OUTLINE_VERTEX writes, so no light or fog applies.
const char* const SOLID_FRAGMENT = R"(in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

// Needs no vertex buffer: vertex ids 0, 1 and 2 give the corners (-1, -1), (3, -1) and (-1, 3), a
// triangle that covers the whole screen. Its depth is exactly 1, so against a buffer cleared to 1
// the depth test must accept equal values.
const char* const SKY_VERTEX = R"(
uniform mat4 uInverseViewProjection;
uniform vec3 uCameraPosition;
out vec3 vRay;
void main() {
    vec2 corner = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2) * 2.0 - 1.0;
    // A perspective far plane's w is the same at every corner, so the ray to it is linear
    // across the screen and the pixels need only normalise it.
    vec4 far = uInverseViewProjection * vec4(corner, 1.0, 1.0);
    vRay = far.xyz / far.w - uCameraPosition;
    gl_Position = vec4(corner, 1.0, 1.0);  // on the far plane: shaded only where nothing was drawn
}
)";

// The height is the sine of the view ray's elevation, 0 at the horizon and 1 or -1 straight up or
// down. An exponent above 1 widens the equator colour: at height 0.5, exponent 2 mixes in only
// 0.25 of the top.
const char* const SKY_FRAGMENT = R"(
in vec3 vRay;
uniform vec4 uTop;
uniform vec4 uEquator;
uniform vec4 uBottom;
uniform float uExponent;
out vec4 fragColor;
void main() {
    float height = normalize(vRay).y;
    vec4 color = mix(uEquator, height >= 0.0 ? uTop : uBottom, pow(abs(height), uExponent));
    fragColor = vec4(color.rgb, 1.0);
}
)";

// Positions are in pixels with the origin at the bottom-left: on an 800 x 600 screen, (400, 300)
// lands at the centre, (0, 0).
const char* const UI_VERTEX = R"(layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreenSize;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition / uScreenSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* const UI_FRAGMENT = R"(in vec2 vUv;
in vec4 vColor;
uniform int uHasTexture;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() { fragColor = vColor * (uHasTexture != 0 ? texture(uTexture, vUv) : vec4(1.0)); }
)";

}  // namespace engine::shaders
