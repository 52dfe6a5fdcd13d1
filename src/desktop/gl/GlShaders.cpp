/*
 * Holds the GLSL text of the surface, depth, sky, effect and overlay programs and turns a vertex
 * and fragment pair into a linked program. The sources carry no #version line: Build puts one in
 * front, followed by the caller's defines, so one surface source yields its water, textured,
 * unlit, shadowed and blob variants. Attribute locations are fixed in the text and must agree with
 * the vertex arrays that feed them. Building needs a current GL context, and a failure in either
 * stage leaves as an exception with the driver's log.
 */
#include "desktop/gl/GlShaders.h"

#include <GLES3/gl3.h>

#include <stdexcept>

namespace desktop::gl_shaders {

// Surfaces: every mesh in the scene. Instances carry an affine pose as three rows, a tint, and the inverse
// squared scale that turns normals by the pose's inverse transpose without a matrix inverse per vertex.
const char* const kSurfaceVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 iRow0;
layout(location = 5) in vec4 iRow1;
layout(location = 6) in vec4 iRow2;
layout(location = 7) in vec4 iColor;
layout(location = 8) in vec4 iInverseScale2;

uniform mat4 uViewProjection;
uniform mat4 uLightViewProjection;
uniform float uTime;
uniform float uWaveScale;
uniform vec3 uCamera;
uniform vec2 uFogRange;

out vec3 vWorld;
out float vFog;
out float vDistance;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
#ifdef SHADOW_MAP
out vec4 vShadow;
#endif

void main() {
    vec4 p = vec4(aPosition, 1.0);
    vec3 world = vec3(dot(iRow0, p), dot(iRow1, p), dot(iRow2, p));
    vec3 n = aNormal * iInverseScale2.xyz;
    vec3 normal = vec3(dot(iRow0.xyz, n), dot(iRow1.xyz, n), dot(iRow2.xyz, n));
#ifdef WATER
    // Two crossing swells; the normal follows their slopes.
    float a = world.x * 0.45 + world.z * 0.25 + uTime * 1.1;
    float b = world.z * 0.7 - world.x * 0.2 - uTime * 1.6;
    float h = 0.12 * uWaveScale;
    world.y += h * (sin(a) + 0.6 * sin(b));
    float dx = h * (0.45 * cos(a) - 0.2 * 0.6 * cos(b));
    float dz = h * (0.25 * cos(a) + 0.7 * 0.6 * cos(b));
    normal = vec3(-dx, 1.0, -dz);
    vUv = vec2(sin(a), sin(b));
#else
    vUv = aUv;
#endif
    vWorld = world;
    vNormal = normal;
    // Fog and distance change slowly across a triangle; per vertex they cost the rasteriser nothing per pixel.
    vDistance = length(world - uCamera);
    vFog = uFogRange.y > uFogRange.x ? clamp((vDistance - uFogRange.x) / (uFogRange.y - uFogRange.x), 0.0, 1.0) : 0.0;
    vColor = aColor * iColor;
#ifdef SHADOW_MAP
    vShadow = uLightViewProjection * vec4(world + normalize(normal) * 0.04, 1.0);
#endif
    gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

const char* const kSurfaceFragment = R"(
precision highp float;
precision mediump sampler2DShadow;

in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in float vFog;
in float vDistance;
#ifdef SHADOW_MAP
in vec4 vShadow;
uniform sampler2DShadow uShadowMap;
#endif

uniform sampler2D uTexture;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform vec3 uRimColor;
uniform vec4 uSecondary;
uniform float uGloss;
uniform float uRim;
uniform vec3 uCamera;
uniform vec3 uToSun;
uniform vec3 uSunColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform vec3 uSkyHorizon;
uniform vec4 uFogColor;
uniform float uShadowStrength;
uniform float uReceiveShadows;
#ifdef BLOBS
uniform vec4 uBlobs[BLOBS];      // centre, 1 / radius
uniform vec4 uBlobShape[BLOBS];  // 1 / reach, strength
#endif

out vec4 outColor;

float Shadow() {
    float lit = 1.0;
#ifdef SHADOW_MAP
    vec3 s = vShadow.xyz / vShadow.w * 0.5 + 0.5;
    if (s.x > 0.0 && s.x < 1.0 && s.y > 0.0 && s.y < 1.0 && s.z < 1.0) lit = texture(uShadowMap, s);
#endif
    return mix(1.0, lit, uReceiveShadows);
}

// A soft dark disc under each blob's centre that fades with the drop below it; it dims ambient light too,
// since it stands for the light that the object blocks from the whole sky. The count is compiled in, so the
// loop unrolls; the shapes arrive as reciprocals, so no pixel divides or takes a root.
float Blobs() {
    float shade = 1.0;
#ifdef BLOBS
    for (int i = 0; i < BLOBS; ++i) {
        vec3 d = uBlobs[i].xyz - vWorld;
        vec2 across = d.xz * uBlobs[i].w;
        float inside = clamp(1.0 - dot(across, across), 0.0, 1.0);
        float fade = clamp(1.0 - d.y * uBlobShape[i].x, 0.0, 1.0) * step(0.0, d.y);
        shade = min(shade, 1.0 - uBlobShape[i].y * fade * inside * inside);
    }
#endif
    return mix(1.0, shade, uReceiveShadows);
}

// Light above white rolls off softly instead of clipping, so bright foam on a pale track keeps its shape;
// everything darker than the knee is left exactly as it was.
vec3 Shoulder(vec3 c) {
    const float knee = 0.8;
    vec3 over = max(c - knee, 0.0);
    return min(c, vec3(knee)) + (1.0 - knee) * (1.0 - exp(-over / (1.0 - knee)));
}

void main() {
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    vec3 toEye = normalize(uCamera - vWorld);
#ifdef WATER
    // Far away the waves are smaller than a pixel; calm them there rather than let their highlights shimmer.
    n = normalize(mix(n, vec3(0.0, 1.0, 0.0), smoothstep(12.0, 45.0, vDistance)));
#endif
    vec4 base = uColor * vColor;
#ifdef WATER
    float crest = clamp(0.5 + 0.35 * (vUv.x + vUv.y), 0.0, 1.0);
    base.rgb = mix(base.rgb, uSecondary.rgb, crest * crest);
#elif defined(TEXTURED)
    base *= texture(uTexture, vUv);
#endif
#ifdef UNLIT
    vec3 color = base.rgb + uEmission;
#else
    float shadow = Shadow();
    float lit = 1.0 - uShadowStrength * (1.0 - shadow);
    // Wrapped diffuse keeps the unlit side soft rather than black, for a toy look.
    float diffuse = clamp((dot(n, uToSun) + 0.35) / 1.35, 0.0, 1.0) * lit;
    vec3 ambient = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
    vec3 h = normalize(uToSun + toEye);
    float specular = pow(max(dot(n, h), 0.0), mix(6.0, 120.0, uGloss)) * uGloss * 1.2 * lit;
    float edge = 1.0 - max(dot(n, toEye), 0.0);
    float rim = edge * edge * edge * uRim;
    vec3 color = base.rgb * (ambient + uSunColor * diffuse) * Blobs() + uSunColor * specular + uRimColor * rim +
        uEmission;
#ifdef WATER
    color = mix(color, uSkyHorizon, edge * edge * edge * edge * 0.6);
#endif
#endif
    outColor = vec4(mix(Shoulder(color), uFogColor.rgb, vFog), base.a);
}
)";

// Uses the same locations and pose rows as the surface source, so one mesh's vertex array and
// instance data serve both passes. Each row is dotted with a position whose w is 1, so its fourth
// number is the translation: row (1, 0, 0, 5) moves x by 5.
const char* const kDepthVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 4) in vec4 iRow0;
layout(location = 5) in vec4 iRow1;
layout(location = 6) in vec4 iRow2;
uniform mat4 uViewProjection;
void main() {
    vec4 p = vec4(aPosition, 1.0);
    gl_Position = uViewProjection * vec4(dot(iRow0, p), dot(iRow1, p), dot(iRow2, p), 1.0);
}
)";

// Depth is written without any help from the shader, but an OpenGL ES program does not link
// without a fragment stage, so an empty one stands here.
const char* const kDepthFragment = R"(
precision mediump float;
void main() {}
)";

// The sky: one triangle over the screen at the far plane, coloured by the height of the view ray.
const char* const kSkyVertex = R"(
uniform mat4 uInverseViewProjection;
uniform vec3 uCamera;
out vec3 vRay;
void main() {
    vec2 p = vec2(float((gl_VertexID & 1) << 2) - 1.0, float((gl_VertexID & 2) << 1) - 1.0);
    // Rays to the far plane interpolate exactly across the screen; only their length needs a fix per pixel.
    vec4 far = uInverseViewProjection * vec4(p, 1.0, 1.0);
    vRay = far.xyz / far.w - uCamera;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

// The ray is normalised per pixel because interpolation changes its length. The square root makes
// the colour change fastest near the horizon: a height of 0.25 is already halfway to uTop. Both
// branches give uHorizon at height 0, so no seam shows there.
const char* const kSkyFragment = R"(
precision highp float;
in vec3 vRay;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uBottom;
out vec4 outColor;
void main() {
    float up = normalize(vRay).y;
    vec3 color = up > 0.0 ? mix(uHorizon, uTop, sqrt(up)) : mix(uHorizon, uBottom, sqrt(-up));
    outColor = vec4(color, 1.0);
}
)";

// Positions arrive in world space, with no instance pose, and pass on unchanged for the fog
// distance. Here uv is attribute 1 and colour attribute 2, unlike in the surface source, so a
// mesh's vertex array does not fit this program.
const char* const kEffectVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
out vec3 vWorld;
void main() {
    vUv = aUv;
    vColor = aColor;
    vWorld = aPosition;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// Fog is worked out per pixel here and touches only the colour; alpha stays, so transparent edges
// remain transparent. With a range of 20 to 120, a point 70 away is half fogged. A range whose end
// does not lie beyond its start turns fog off, which also avoids dividing by zero.
const char* const kEffectFragment = R"(
precision mediump float;
in vec2 vUv;
in vec4 vColor;
in vec3 vWorld;
uniform sampler2D uTexture;
uniform vec3 uCamera;
uniform vec4 uFogColor;
uniform vec2 uFogRange;
out vec4 outColor;
void main() {
    vec4 c = vColor * texture(uTexture, vUv);
    float fog = uFogRange.y > uFogRange.x
        ? clamp((length(vWorld - uCamera) - uFogRange.x) / (uFogRange.y - uFogRange.x), 0.0, 1.0) : 0.0;
    outColor = vec4(mix(c.rgb, uFogColor.rgb, fog), c.a);
}
)";

// Maps 0..uScreen to clip space -1..1 without turning y over: on a screen of 800 by 600, (0, 0)
// lands in the lower left corner and (400, 300) in the centre. Neither part of uScreen may be
// zero.
const char* const kOverlayVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// A white texture leaves the vertex colour as it is, so plain shapes and textured ones can share
// this program.
const char* const kOverlayFragment = R"(
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 outColor;
void main() { outColor = vColor * texture(uTexture, vUv); }
)";

namespace {
// Compiles one stage and hands the shader to the caller, who must delete it. On failure the shader
// is deleted here before the throw.
GLuint Compile(GLenum type, const std::string& source) {
    GLuint shader = glCreateShader(type);
    // The null length array below tells GL that the text ends at its zero byte. GL copies the
    // text, so the pointer need only last for that call.
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        // The log belongs to the shader, so it has to be read before the deletion. A longer log is
        // cut to fit, with its closing zero.
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        glDeleteShader(shader);
        throw std::runtime_error(std::string("shader does not compile: ") + log);
    }
    return shader;
}
}  // namespace

// Both stages get the same defines, so optional varyings such as vShadow appear in both or in
// neither. Each define needs its own line: "#define WATER\n#define SHADOW_MAP\n". The caller owns
// the returned program.
unsigned Build(const char* vertex, const char* fragment, const std::string& defines) {
    // #version must be the very first line of a GLSL ES 3.00 text, ahead of the defines; the raw
    // strings open with a line break, so it could not simply head them.
    std::string head = "#version 300 es\n" + defines;
    GLuint vs = Compile(GL_VERTEX_SHADER, head + vertex);
    GLuint fs = Compile(GL_FRAGMENT_SHADER, head + fragment);
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // A deleted shader lives on while it is attached, so the program keeps both and frees them
    // when it is deleted itself.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    // Linking can fail although both stages compiled, for instance when the fragment stage reads a
    // varying that the vertex stage does not write.
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        glDeleteProgram(program);
        throw std::runtime_error(std::string("shaders do not link: ") + log);
    }
    return program;
}

}  // namespace desktop::gl_shaders
