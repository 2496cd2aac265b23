/*
 * Holds the GLSL text of the passes that cover a whole target. ImageVertex spreads one triangle
 * over it, and the fragment shaders, which rely on the names that ImagePrelude declares, colour
 * each pixel. Bloom takes two of them in turn, extracting what glows and blurring it, before
 * CompositeFragment adds the result to the scene. TEXTURED, BLENDED and DETAIL switch parts of a
 * shader on. Uniforms are set by name, so a rename here has to be made in the C++ code too.
 */
#include "engine/render/gl/ShaderSources.h"

namespace Thalor::Engine::Glsl {

// One triangle over the whole target, on the far plane so that the sky passes the depth test only where nothing is.
const char* const ImageVertex = R"(
out vec2 vUv;

void main()
{
    vUv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(vUv * 2.0 - 1.0, 1.0, 1.0);
}
)";

// Must stand before each fragment shader that uses vUv, oColor or Source(). Source() reads the
// full-size level whatever the scale, and uSourceTexel is one texel in uv: (0.005, 0.01) for a
// picture of 200 by 100. DrawPass() sets it only when it is given a source.
const char* const ImagePrelude = R"(
in vec2 vUv;
out vec4 oColor;

uniform sampler2D _MainTex;
uniform vec2 uSourceTexel;

vec4 Source(vec2 uv)
{
    return textureLod(_MainTex, uv, 0.0);
}
)";

// Alpha is copied along with the colour. When the sizes differ, the source's own filter decides
// how it is scaled.
const char* const CopyFragment = R"(
void main()
{
    oColor = Source(vUv);
}
)";

// Averages the pixel with four samples that step towards the centre, then mixes the result in by
// distance, so the centre stays sharp. At a distance of 0.5 with length 1 a stride is 0.015, and
// the farthest sample lies less than 0.06 away; with strength 1 half of the blur is mixed in.
const char* const RadialBlurFragment = R"(
uniform vec4 _Parameters; // length, strength, centre

void main()
{
    vec2 outwards = vUv - _Parameters.zw;
    vec2 stride = outwards * (_Parameters.x * 0.03);
    vec4 sharp = Source(vUv);
    // Neighbouring pixels sample at different phases, so that five taps give a smear rather than five ghosts.
    float phase = fract(dot(gl_FragCoord.xy, vec2(0.7548777, 0.5698403)));
    vec4 blurred = sharp;
    for (float tap = 0.0; tap < 4.0; ++tap)
        blurred += Source(vUv - (tap + phase) * stride);
    blurred *= 0.2;
    oColor = mix(sharp, blurred, clamp(length(outwards) * _Parameters.y, 0.0, 1.0));
}
)";

// The scene's alpha marks what glows, so sunlit sand stays crisp while a dim ember still blooms.
const char* const BloomExtractFragment = R"(
uniform float _Threshold;

vec3 Glow(vec2 offset)
{
    vec4 pixel = Source(vUv + offset * uSourceTexel);
    float excess = max(dot(pixel.rgb, vec3(0.3, 0.5, 0.2)) - _Threshold, 0.0);
    return pixel.rgb * pixel.rgb * min(pixel.a + 2.0 * excess, 1.0);
}

void main()
{
    oColor = vec4(0.25 * (Glow(vec2(-1, -1)) + Glow(vec2(1, -1)) + Glow(vec2(-1, 1)) + Glow(vec2(1, 1))), 1.0);
}
)";

// Averages the pixel and its four diagonal neighbours, _Spread texels away. _Weight scales alpha
// with the colour, as the blending expects: at 0.62 the target keeps 0.38 of what it held, while
// an opaque pass uses 1.
const char* const BloomBlurFragment = R"(
uniform float _Spread;
uniform float _Weight;

void main()
{
    vec2 a = uSourceTexel * _Spread;
    vec2 b = vec2(a.x, -a.y);
    vec3 sum = Source(vUv).rgb + Source(vUv + a).rgb + Source(vUv - a).rgb + Source(vUv + b).rgb + Source(vUv - b).rgb;
    oColor = vec4(sum * 0.2, 1.0) * _Weight;
}
)";

// TEXTURED adds bloom, less where the scene is bright: a channel at 1 takes 0.4 of it. Alpha held
// glow until then and becomes 1. Saturation, filter, contrast and vignette follow in that order;
// the vignette has its full strength in the corners and a quarter of it halfway along a side. With
// DETAIL, a vertical edge with 0 on its left and 1 on its right gives an along of (0, -0.8), so
// the centre weighs 0.2 and the texels above and below 0.4 each.
const char* const CompositeFragment = R"(
uniform sampler2D _Bloom;
uniform float _BloomIntensity;
uniform vec4 _Filter;
uniform vec4 _Grading; // saturation, contrast, vignette

#if BLENDED
// The first layer of the screen's painter, which covers the whole picture: blended here as the painter would have.
uniform sampler2D _Cover;
uniform vec4 _CoverTint; // alpha not multiplied in
#endif

#if DETAIL
vec4 Texel(int x, int y)
{
    return texelFetch(_MainTex, ivec2(x, y), 0);
}

// Finds the direction of an edge from the brightness of the pixel's eight neighbours and blurs along it. The slopes
// are those between the averages at the pixel's four corners. The blur takes two samples less than a texel away on
// either side, so it too is a blend of the same nine texels: read once each, they cost much less than blends of four.
vec4 Scene()
{
    ivec2 at = ivec2(vUv / uSourceTexel);
    ivec2 low = max(at - 1, 0);
    ivec2 high = min(at + 1, textureSize(_MainTex, 0) - 1);
    vec4 centre = Texel(at.x, at.y);
    vec4 north = Texel(at.x, high.y);
    vec4 south = Texel(at.x, low.y);
    vec4 east = Texel(high.x, at.y);
    vec4 west = Texel(low.x, at.y);
    vec4 northEast = Texel(high.x, high.y);
    vec4 northWest = Texel(low.x, high.y);
    vec4 southEast = Texel(high.x, low.y);
    vec4 southWest = Texel(low.x, low.y);
    vec2 along = 0.25 * vec2(northWest.g + 2.0 * north.g + northEast.g - southWest.g - 2.0 * south.g - southEast.g,
                             northWest.g + 2.0 * west.g + southWest.g - northEast.g - 2.0 * east.g - southEast.g);
    along = clamp(along / (min(abs(along.x), abs(along.y)) + 0.06), -2.0, 2.0) * 0.4;
    // The two samples mirror each other, so between them they take each pair of opposite neighbours alike.
    vec2 reach = abs(along);
    vec2 stay = 1.0 - reach;
    vec4 corners = along.x * along.y >= 0.0 ? northEast + southWest : northWest + southEast;
    return centre * (stay.x * stay.y)
         + 0.5 * ((east + west) * (reach.x * stay.y) + (north + south) * (stay.x * reach.y) + corners * (reach.x * reach.y));
}
#else
vec4 Scene()
{
    return texelFetch(_MainTex, ivec2(vUv / uSourceTexel), 0);
}
#endif

void main()
{
    vec4 scene = Scene();
    vec3 color = scene.rgb;
#if TEXTURED
    scene.a = 1.0;
    color += textureLod(_Bloom, vUv, 0.0).rgb * _BloomIntensity * (1.0 - 0.6 * color);
#endif
    color = mix(vec3(dot(color, vec3(0.3, 0.59, 0.11))), color, _Grading.x) * _Filter.rgb;
    color = (color - 0.5) * _Grading.y + 0.5;
    vec2 fromCentre = vUv - 0.5;
    float rim = 2.0 * dot(fromCentre, fromCentre);
    oColor = vec4(color * (1.0 - _Grading.z * rim * rim), scene.a);
#if BLENDED
    // The target would have clamped the picture before the painter blended over it.
    vec4 cover = textureLod(_Cover, vUv, 0.0) * vec4(_CoverTint.rgb * _CoverTint.a, _CoverTint.a);
    oColor = cover + clamp(oColor, 0.0, 1.0) * (1.0 - cover.a);
#endif
}
)";

// Layers the sky from back to front: gradient, haze, sun glow, stars, disc, clouds. _Right and _Up
// have to be scaled to the half extent of the view, as the screen position runs from -1 to 1. The
// horizon's share is the fourth power of 1 - height, so it falls to 1/16 at height 0.5. Clouds
// start where the noise exceeds 0.78 at cover 0 and 0.28 at cover 1, and the 0.22 keeps their
// projection finite at the horizon. Alpha comes from the disc, dimmed by clouds in front of it.
const char* const SkyFragment = R"(
uniform sampler2D _Clouds;
uniform vec4 _Forward;
uniform vec4 _Right;
uniform vec4 _Up;
uniform vec4 _Zenith;
uniform vec4 _Horizon;
uniform vec4 _Disc;       // a is its radius in radians
uniform vec4 _CloudLight; // a is the cover
uniform vec4 _CloudShade; // a is the drift
uniform float _Stars;

vec3 Hash(vec3 cell)
{
    cell = fract(cell * vec3(0.1031, 0.1030, 0.0973));
    cell += dot(cell, cell.yxz + 33.33);
    return fract((cell.xxy + cell.yxx) * cell.zyx);
}

vec3 Stars(vec3 ray)
{
    vec3 at = ray * 70.0;
    vec3 random = Hash(floor(at));
    vec3 offset = fract(at) - 0.25 - 0.5 * random;
    float size = fract(random.x * 37.0);
    size *= size * size;
    float spot = max(1.0 - dot(offset, offset) / (0.012 + 0.03 * size), 0.0);
    float twinkle = 0.7 + 0.6 * abs(fract(uEye.w * 0.5 * random.z + random.y) - 0.5);
    return mix(vec3(0.7, 0.82, 1.0), vec3(1.0, 0.9, 0.75), random.y) * (spot * spot * twinkle * (0.12 + 1.6 * size));
}

// Dark patches that turn the disc into a moon. The offset is measured in radii.
float MoonFace(vec3 offset)
{
    vec3 waves = sin(offset * 3.7 + sin(offset.yzx * 5.3 + 1.0));
    return 0.62 - 0.2 * smoothstep(0.0, 1.2, waves.x + waves.y + waves.z);
}

void main()
{
    vec2 onScreen = vUv * 2.0 - 1.0;
    vec3 ray = normalize(_Forward.xyz + _Right.xyz * onScreen.x + _Up.xyz * onScreen.y);
    float height = max(ray.y, 0.0);

    float low = (1.0 - height) * (1.0 - height);
    low *= low;
    vec3 sky = mix(_Zenith.rgb, _Horizon.rgb, low);
    sky = mix(sky, HazeColor(ray), low * low * low);

    vec3 fromSun = ray - uSunDirection.xyz;
    float squared = dot(fromSun, fromSun);
    float halo = 1.0 / (1.0 + squared * 14.0);
    sky += uSunHaze.rgb * (0.5 * halo * halo) + _Disc.rgb * (0.45 / (1.0 + squared * 420.0));
    float disc = clamp((_Disc.a - sqrt(squared)) * 400.0, 0.0, 1.0);
#if DETAIL
    sky += Stars(ray) * (_Stars * (1.0 - low) * (1.0 - halo));
    sky = mix(sky, _Disc.rgb * (1.7 * MoonFace(fromSun / _Disc.a)), disc);
    disc *= 0.35;
#else
    sky = mix(sky, _Disc.rgb * 4.0, disc);
#endif

#if TEXTURED
    // The noise holds a density and its slopes, so one sample gives both a cloud and its sunlit side.
    vec2 onLayer = ray.xz / (height + 0.22);
    vec4 noise = textureLod(_Clouds, onLayer * vec2(0.15, 0.21) + vec2(_CloudShade.a, 0.3), 0.0);
    float density = noise.r - (0.78 - 0.5 * _CloudLight.a);
    float cloud = smoothstep(0.0, 0.16, density) * smoothstep(0.02, 0.2, height);
    vec2 lightFrom = uSunDirection.xz * 0.8 - ray.xz * 0.9;
    float lit = clamp(0.85 - 1.7 * density - 2.2 * dot(noise.gb - 0.5, lightFrom), 0.0, 1.0);
    vec3 cloudColor = mix(_CloudShade.rgb, _CloudLight.rgb * 1.25, lit) + _Disc.rgb * (0.5 * halo * halo);
    sky = mix(sky, cloudColor, cloud * 0.9);
    disc *= 1.0 - cloud;
#endif

    // Half a step of noise hides the bands of an eight-bit gradient.
    float dither = fract(dot(gl_FragCoord.xy, vec2(0.75487767, 0.56984029))) - 0.5;
    oColor = vec4(ToneMap(sky) + dither / 255.0, SolidAlpha(disc));
}
)";

}  // namespace Thalor::Engine::Glsl
