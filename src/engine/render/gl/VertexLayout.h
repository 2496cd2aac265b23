#pragma once

/// Where the vertex shaders find their inputs. Both describe the buffer now bound to the vertex array now bound.
namespace Thalor::Engine::VertexLayout {

/// An array of Vertex.
void DescribeVertices();
/// An array of BoneWeight.
void DescribeSkin();

}  // namespace Thalor::Engine::VertexLayout
