/*
 * Turns the raw bytes of a glTF file into checked floats for the mesh and clip readers.
 * ReadNumbers finds an accessor's view through ViewBytes, picks a decoder for its number type and
 * unpacks the elements into one tight list. Bounds are checked before a byte is read, and bad data
 * throws std::runtime_error.
 */
#include "engine/animation/GltfAccess.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Thalor::Engine::Gltf {

namespace {

// Copies the bytes out, because they need not be aligned for T. A normalized integer is divided by
// its type's maximum: 255 as an unsigned byte gives 1, and -128 as a signed one gives -1.008,
// which is raised to -1.
template <class T>
float Decode(const std::uint8_t* bytes, bool normalized)
{
    T value;
    std::memcpy(&value, bytes, sizeof value);
    const float number = static_cast<float>(value);
    if constexpr (std::is_integral_v<T>)
        return normalized ? std::max(number / static_cast<float>(std::numeric_limits<T>::max()), -1.0f) : number;
    else
        return number;
}

auto DecoderFor(int componentType)
{
    switch (componentType) {
    case TINYGLTF_COMPONENT_TYPE_BYTE: return &Decode<std::int8_t>;
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return &Decode<std::uint8_t>;
    case TINYGLTF_COMPONENT_TYPE_SHORT: return &Decode<std::int16_t>;
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return &Decode<std::uint16_t>;
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return &Decode<std::uint32_t>;
    case TINYGLTF_COMPONENT_TYPE_FLOAT: return &Decode<float>;
    default: throw std::runtime_error("an accessor has an unknown number type");
    }
}

}  // namespace

std::span<const std::uint8_t> ViewBytes(const tinygltf::Model& file, int viewIndex)
{
    const tinygltf::BufferView& view = At(file.bufferViews, viewIndex);
    const std::span<const std::uint8_t> buffer = At(file.buffers, view.buffer).data;
    // Subtracting after the first test, rather than adding offset and length, keeps huge values
    // from wrapping round.
    if (view.byteOffset > buffer.size() || view.byteLength > buffer.size() - view.byteOffset)
        throw std::runtime_error("a view reaches outside its buffer");
    return buffer.subspan(view.byteOffset, view.byteLength);
}

std::vector<float> ReadNumbers(const tinygltf::Model& file, int accessorIndex, int width)
{
    const tinygltf::Accessor& accessor = At(file.accessors, accessorIndex);
    const int stored = tinygltf::GetNumComponentsInType(static_cast<std::uint32_t>(accessor.type));
    // Three stored numbers may be read as four, as for a colour without alpha. Refusing a count of
    // 0 lets callers use the first and last element, and keeps `count - 1` below from wrapping.
    if (accessor.sparse.isSparse || accessor.count == 0 || (stored != width && !(stored == 3 && width == 4)))
        throw std::runtime_error("an accessor is sparse, empty or of the wrong shape");

    const auto decode = DecoderFor(accessor.componentType);
    const auto bytes = ViewBytes(file, accessor.bufferView);
    const std::size_t numberSize =
        tinygltf::GetComponentSizeInBytes(static_cast<std::uint32_t>(accessor.componentType));
    const std::size_t elementSize = numberSize * stored;
    // A stride of 0 means tightly packed elements. ViewBytes has already checked the view's index.
    const std::size_t stride = std::max(file.bufferViews[accessor.bufferView].byteStride, elementSize);
    // The last element needs no padding after it: with elements of 12 bytes at a stride of 16, 28
    // bytes hold two, as (28 - 12) / 16 = 1.
    if (accessor.byteOffset > bytes.size() || elementSize > bytes.size() - accessor.byteOffset ||
        accessor.count - 1 > (bytes.size() - accessor.byteOffset - elementSize) / stride)
        throw std::runtime_error("an accessor reaches outside its view");

    // Filled with 1, which is what a missing fourth number keeps.
    std::vector<float> numbers(accessor.count * width, 1.0f);
    for (std::size_t element = 0; element < accessor.count; ++element) {
        const std::uint8_t* source = &bytes[accessor.byteOffset + element * stride];
        for (int part = 0; part < stored; ++part)
            numbers[element * width + part] = decode(source + part * numberSize, accessor.normalized);
    }
    if (!std::ranges::all_of(numbers, [](float number) { return std::isfinite(number); }))
        throw std::runtime_error("a number is not finite");
    return numbers;
}

// Mirrors on both sides, as the mirror is its own inverse: a mirrored matrix takes a mirrored
// point to the mirror image of the original result.
Matrix4 Mirrored(const Matrix4& matrix)
{
    const Matrix4 mirror = glm::scale(Matrix4(1), Vector3(-1, 1, 1));
    return mirror * matrix * mirror;
}

}  // namespace Thalor::Engine::Gltf
