/*
 * Holds the GLSL text for drawing surfaces, shadow depths and painted pictures, in pieces that
 * become programs only when joined. The surface fragment bodies call functions from Prelude and
 * SurfacePrelude, so both must stand before them, while SurfaceVertex needs only Prelude. The
 * vertex stage passes on world position, normal, tint and texture coordinates; the lit and unlit
 * bodies then add light and fog and write display colours. Blended output is already multiplied by
 * its alpha, while a solid pixel's alpha may carry glow. GLSL ES rejects an undefined name in #if,
 * so switches tested that way need a value, even if 0.
 */
#include "engine/render/gl/ShaderSources.h"

namespace Thalor::Engine::Glsl {

// The std140 rules fix each member's offset by its order and type, so the bytes uploaded for Frame
// must change together with this block. ToDisplay and ToLinear nearly undo each other: 0.25 gives
// 0.5 * (1.138 - 0.069) = 0.5345, which comes back as about 0.251. ToneMap divides light by the
// fourth root of 1 + light^4, so 0.5 stays near 0.49, 1 drops to 0.84 and larger values approach
// 1. HazeColor raises its ramp to the eighth power: square to the sun, only 1/256 of the haze is
// left.
const char* const Prelude = R"(
precision highp float;

layout(std140) uniform Frame {
    mat4 uViewProjection;
    mat4 uStaticShadow;
    mat4 uMovingShadow;
    vec4 uEye;          // xyz position, w game time
    vec4 uSunDirection; // xyz towards the sun, w shadow strength
    vec4 uSunColor;
    vec4 uAmbientSky;
    vec4 uAmbientGround;
    vec4 uFogColor;     // w the most that fog may hide
    vec4 uFog;          // start, density, thinning per metre of height
    vec4 uSunHaze;
    vec4 uShadowTexel;  // one texel of the static and the moving map: xy in metres, zw in texture coordinates
    vec4 uTarget;       // xy one pixel in texture coordinates, z 1 when alpha carries glow for the bloom
};

// Within one percent of the sRGB curves, at a fraction of the cost of pow().
vec3 ToDisplay(vec3 linear)
{
    vec3 root = sqrt(linear);
    return root * (1.138 - 0.138 * min(root, 1.0));
}

vec3 ToLinear(vec3 display)
{
    return display * display * (0.74 + 0.26 * display);
}

// Leaves mid-tones alone and rolls highlights off instead of clipping them.
vec3 ToneMap(vec3 light)
{
    vec3 squared = light * light;
    return ToDisplay(light * inversesqrt(sqrt(1.0 + squared * squared)));
}

// The colour of distant air along a view ray. Fog and sky share it, so the horizon has no seam.
vec3 HazeColor(vec3 ray)
{
    float towardsSun = dot(ray, uSunDirection.xyz) * 0.5 + 0.5;
    towardsSun *= towardsSun;
    towardsSun *= towardsSun;
    return uFogColor.rgb + uSunHaze.rgb * (towardsSun * towardsSun);
}

// The alpha that a solid pixel writes.
float SolidAlpha(float glow)
{
    return mix(1.0, glow, uTarget.z);
}
)";

const char* const SurfaceVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;

uniform vec4 _Color;
uniform vec4 _MainTex_ST;

out vec3 vWorld;
out vec3 vNormal;
out vec4 vColor;
out vec2 vUv;

#if BONES_PER_VERTEX > 0
layout(location = 4) in vec4 aBones;
layout(location = 5) in vec4 aWeights;
uniform mat3x4 uBones[MAX_BONES];

mat3x4 Placement()
{
#if BONES_PER_VERTEX == 1
    return uBones[int(aBones.x)];
#elif BONES_PER_VERTEX == 2
    float share = aWeights.x / (aWeights.x + aWeights.y);
    return uBones[int(aBones.x)] * share + uBones[int(aBones.y)] * (1.0 - share);
#else
    return uBones[int(aBones.x)] * aWeights.x + uBones[int(aBones.y)] * aWeights.y
         + uBones[int(aBones.z)] * aWeights.z + uBones[int(aBones.w)] * aWeights.w;
#endif
}
#else
uniform mat3x4 uModel;
uniform mat3 uNormalMatrix;

mat3x4 Placement()
{
    return uModel;
}
#endif

void main()
{
    mat3x4 rows = Placement();
    vWorld = vec4(aPosition, 1.0) * rows;
#if BONES_PER_VERTEX > 0
    vNormal = vec4(aNormal, 0.0) * rows;
#else
    vNormal = uNormalMatrix * aNormal;
#endif
    vColor = aColor * _Color;
    vUv = aUv * _MainTex_ST.xy + _MainTex_ST.zw;
    gl_Position = uViewProjection * vec4(vWorld, 1.0);
}
)";

// FogAmount is zero up to the start distance and rises towards uFogColor.w without reaching past
// it: a depth of 1 gives two thirds of that limit. Height above zero thins the fog, while points
// below zero count as zero. MainTexel gives opaque white without a texture, so callers need no
// case of their own.
const char* const SurfacePrelude = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
in vec2 vUv;
out vec4 oColor;

uniform sampler2D _MainTex;

// Textures hold display colours multiplied by their alpha.
vec4 MainTexel()
{
#if TEXTURED
    return texture(_MainTex, vUv);
#else
    return vec4(1.0);
#endif
}

float FogAmount(float range)
{
#if FOG
    float depth = max(range - uFog.x, 0.0) * uFog.y / (1.0 + max(vWorld.y, 0.0) * uFog.z);
    return uFogColor.w * (1.0 - 1.0 / (1.0 + depth + depth * depth));
#else
    return 0.0;
#endif
}
)";

// The normal lifts each shadow lookup by 1.6 texels, so that a surface does not shade itself. The
// darker map wins, and a map's shadow fades out between 0.47 and 0.5 from its centre: half is left
// at 0.485. Point lights end exactly at their range, and at half of it reach is 0.75, cubed 0.42.
// Texels are divided by their alpha before ToLinear, with a floor that prevents division by zero.
// The tint's alpha means coverage when BLENDED, but otherwise one minus glow. Fog is mixed in
// before tone mapping, so both pass through the same curve. uLightCount must not exceed
// MAX_LIGHTS.
const char* const LitFragment = R"(
uniform vec4 _EmissionColor;
uniform vec4 _SpecColor;
uniform float _Shininess;
uniform float _Rim;

uniform int uLightCount;
uniform vec4 uLightPositions[MAX_LIGHTS]; // w one over the squared range
uniform vec4 uLightColors[MAX_LIGHTS];

#if SHADOWS > 0
uniform highp sampler2DShadow uStaticShadowMap;
uniform highp sampler2DShadow uMovingShadowMap;

float Unshadowed(highp sampler2DShadow map, mat4 toMap, vec3 position, float texel)
{
    vec3 at = (toMap * vec4(position, 1.0)).xyz;
    at.z = min(at.z, 1.0);
#if SHADOWS == 1
    float lit = textureLod(map, at, 0.0);
#else
    vec3 a = vec3(0.9, 0.4, 0.0) * texel;
    vec3 b = vec3(-0.4, 0.9, 0.0) * texel;
    float lit = 0.25 * (textureLod(map, at + a, 0.0) + textureLod(map, at - a, 0.0)
                      + textureLod(map, at + b, 0.0) + textureLod(map, at - b, 0.0));
#endif
    vec2 fromCentre = abs(at.xy - 0.5);
    return max(lit, clamp((max(fromCentre.x, fromCentre.y) - 0.47) / 0.03, 0.0, 1.0));
}

float SunVisibility(vec3 normal)
{
    vec3 lift = normal * 1.6;
    float lit = min(Unshadowed(uStaticShadowMap, uStaticShadow, vWorld + lift * uShadowTexel.x, uShadowTexel.z),
                    Unshadowed(uMovingShadowMap, uMovingShadow, vWorld + lift * uShadowTexel.y, uShadowTexel.w));
    return mix(1.0, lit, uSunDirection.w);
}
#else
float SunVisibility(vec3 normal)
{
    return 1.0;
}
#endif

vec3 PointLights(vec3 normal)
{
    vec3 sum = vec3(0.0);
#if POINT_LIT
    for (int i = 0; i < uLightCount; ++i) {
        vec3 toLight = uLightPositions[i].xyz - vWorld;
        float squared = dot(toLight, toLight) + 1e-4;
        float reach = max(1.0 - squared * uLightPositions[i].w, 0.0);
        float facing = max(dot(normal, toLight) * inversesqrt(squared) * 0.7 + 0.3, 0.0);
        sum += uLightColors[i].rgb * (reach * reach * reach * facing);
    }
#endif
    return sum;
}

#ifdef GROUND
uniform sampler2D _Grain;
uniform float _Ripples;

// Wind ripples, which fade out before they would shimmer, and at full detail a fine grain.
float GroundPattern(float range)
{
    vec2 bend = abs(fract(vWorld.zx * vec2(0.23, 0.11) + vWorld.xz * 0.05) - 0.5);
    bend = bend * bend * (3.0 - 4.0 * bend);
    float wave = abs(fract(dot(vWorld.xz, vec2(1.5, 0.9)) + bend.x * 4.0 + bend.y * 7.0) - 0.5);
    float pattern = 1.0 + (wave - 0.25) * _Ripples * (0.3 + 4.0 * bend.y) * max(1.0 - range / 28.0, 0.0);
#if DETAIL
    pattern *= 0.84 + 0.32 * texture(_Grain, vWorld.xz * 0.3).a;
#endif
    return pattern;
}
#endif

void main()
{
    vec4 texel = MainTexel();
#if CUTOUT
    if (texel.a < 0.5)
        discard;
#endif
    vec3 albedo = vColor.rgb;
#if TEXTURED
    albedo *= ToLinear(texel.rgb / max(texel.a, 0.004));
#endif

    vec3 ray = vWorld - uEye.xyz;
    float range = length(ray);
    ray /= range;
    vec3 normal = normalize(gl_FrontFacing ? vNormal : -vNormal);
#ifdef GROUND
    albedo *= GroundPattern(range);
#endif

    float facing = max(dot(normal, uSunDirection.xyz), 0.0);
    // The bent ramp keeps ground under a low sun bright, and its shadows readable.
    vec3 sun = uSunColor.rgb * (facing * (1.6 - 0.6 * facing) * SunVisibility(normal));
    vec3 ambient = mix(uAmbientGround.rgb, uAmbientSky.rgb, normal.y * 0.5 + 0.5);
    // A faint fill from the viewer's side gives form to whatever stands in the shade.
    float towardsEye = clamp(-dot(normal, ray), 0.0, 1.0);
    vec3 light = albedo * (sun + ambient * (0.85 + 0.4 * towardsEye) + PointLights(normal));

#if GLOSSY
    float alignment = max(dot(normal, normalize(uSunDirection.xyz - ray)), 0.0);
    light += _SpecColor.rgb * sun * (alignment / (_Shininess - alignment * (_Shininess - 1.0)));
    float edge = (1.0 - towardsEye) * (1.0 - towardsEye);
    light += (uAmbientSky.rgb + 0.25 * uSunColor.rgb) * (edge * edge * _Rim);
#endif

#if BLENDED
    float glow = 0.0;
#else
    float glow = clamp(1.0 - vColor.a, 0.0, 1.0);
#endif
    light = mix(light, albedo * 1.8, glow) + _EmissionColor.rgb;
    float fog = FogAmount(range) * (1.0 - 0.7 * glow);
    vec3 shown = ToneMap(mix(light, HazeColor(ray), fog));

#if BLENDED
    oColor = vec4(shown, 1.0) * (vColor.a * texel.a);
#else
    oColor = vec4(shown, SolidAlpha(max(glow, dot(_EmissionColor.rgb, vec3(0.4)))));
#endif
}
)";

// The tint is lit in linear light and then converted, while the texel stays a display colour
// multiplied by its alpha. The blended case therefore scales the fog colour by texel.a too, or fog
// would show in the texture's empty parts. Additive output is only dimmed by fog, to 0.3 at full
// fog, because adding fog colour would brighten what lies behind. ADDITIVE is tested first and
// wins over BLENDED.
const char* const UnlitFragment = R"(
uniform float _Lighting;

void main()
{
    vec4 texel = MainTexel();
#if CUTOUT
    if (texel.a < 0.5)
        discard;
#endif
    vec3 daylight = min(uAmbientSky.rgb + 0.55 * uSunColor.rgb, 1.0);
    vec3 shown = ToDisplay(vColor.rgb * mix(vec3(1.0), daylight, _Lighting)) * texel.rgb;
    float fog = FogAmount(distance(vWorld, uEye.xyz));
#if ADDITIVE
    shown *= vColor.a * (1.0 - 0.7 * fog);
    oColor = vec4(shown, dot(shown, vec3(0.25)));
#elif BLENDED
    oColor = vec4(mix(shown, ToDisplay(uFogColor.rgb) * texel.a, fog), texel.a) * vColor.a;
#else
    oColor = vec4(mix(shown, ToDisplay(uFogColor.rgb), fog), SolidAlpha(0.0));
#endif
}
)";

// Here _MainTex is read by screen position, not by vUv, so it must hold a picture of what lies
// behind. The mask falls from 1 at the quad's centre to 0 at its inscribed circle, which hides the
// corners. From a mask of one third upwards the shifted picture covers the pixel fully. Without a
// texture the mask is zero and nothing shows.
const char* const HeatHazeFragment = R"(
uniform float _Distortion;
uniform float UsesImageEffects;

void main()
{
    vec2 fromCentre = vUv * 2.0 - 1.0;
    float mask = clamp(1.0 - dot(fromCentre, fromCentre), 0.0, 1.0) * vColor.a * float(TEXTURED);
    vec2 wobble = sin(vUv.yx * vec2(31.0, 19.0) - uEye.w * vec2(9.0, 6.0) + sin(vUv.xy * 13.0 + uEye.w * 3.0));
    vec3 behind = texture(_MainTex, gl_FragCoord.xy * uTarget.xy + wobble * (_Distortion * mask)).rgb;
    // Only where a bloom will pick it up does the hot air glow a little.
    behind += vec3(0.03, 0.015, 0.0) * (UsesImageEffects * mask);
    oColor = vec4(behind, 1.0) * min(mask * 3.0, 1.0);
}
)";

// Writes no colour; depth comes from rasterisation alone. The cutout threshold equals that of the
// lit and unlit shaders, so holes in the depths match the visible ones.
const char* const DepthFragment = R"(
void main()
{
#if CUTOUT
    if (MainTexel().a < 0.5)
        discard;
#endif
}
)";

// Multiplies the vertex colour by its alpha here, so that its product with an equally
// premultiplied texel is premultiplied as well. The locations agree with DescribeVertices; the
// normal at location 1 is simply not read.
const char* const PainterVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;

uniform mat4 uToClip;

out vec4 vColor;
out vec2 vUv;

void main()
{
    vColor = vec4(aColor.rgb * aColor.a, aColor.a);
    vUv = aUv;
    gl_Position = uToClip * vec4(aPosition, 1.0);
}
)";

// Declares the same inputs and sampler as SurfacePrelude, so the two cannot be joined. Halving
// log2 of a squared length gives log2 of the length: steps of 4 and 8 texels per pixel choose
// level 2 - 0.25 = 1.75. The 1e-6 keeps log2 finite where the coordinates do not change.
const char* const PainterFragment = R"(
in vec4 vColor;
in vec2 vUv;
out vec4 oColor;

uniform sampler2D _MainTex;

void main()
{
#if TEXTURED && DETAIL
    // The less squeezed direction picks the mipmap, so the squeezed middle of a sliced sprite keeps its sharp rim.
    vec2 size = vec2(textureSize(_MainTex, 0));
    vec2 across = dFdx(vUv) * size;
    vec2 up = dFdy(vUv) * size;
    oColor = textureLod(_MainTex, vUv, 0.5 * log2(min(dot(across, across), dot(up, up)) + 1e-6) - 0.25) * vColor;
#elif TEXTURED
    // Without mipmaps, or with nothing shown smaller than it is, only the first level is ever read.
    oColor = texture(_MainTex, vUv) * vColor;
#else
    oColor = vColor;
#endif
}
)";

}  // namespace Thalor::Engine::Glsl
