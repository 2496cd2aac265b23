#pragma once

/// The GLSL of the built-in shaders. Uniforms named uLikeThis are set by the renderer; all others come from a material.
namespace Thalor::Engine::Glsl {

/// Precedes every stage: the per-camera block and the colour helpers.
extern const char* const Prelude;

/// Precedes the fragment stage of a surface: its inputs, the fog and the output helpers.
extern const char* const SurfacePrelude;
extern const char* const SurfaceVertex;
extern const char* const LitFragment;
extern const char* const UnlitFragment;
extern const char* const HeatHazeFragment;
extern const char* const DepthFragment;

/// Precedes the fragment stage of an image pass.
extern const char* const ImagePrelude;
extern const char* const ImageVertex;
extern const char* const CopyFragment;
extern const char* const RadialBlurFragment;
extern const char* const BloomExtractFragment;
extern const char* const BloomBlurFragment;
extern const char* const CompositeFragment;
extern const char* const SkyFragment;

extern const char* const PainterVertex;
extern const char* const PainterFragment;

}  // namespace Thalor::Engine::Glsl
