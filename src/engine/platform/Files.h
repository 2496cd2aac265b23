#pragma once

#include "engine/core/Bytes.h"

#include <filesystem>
#include <functional>
#include <string>

/// Whole files. Every failure throws std::system_error with the path in its message. Safe from any thread.
namespace Thalor::Engine::Files {

Bytes ReadBytes(const std::filesystem::path& file);
std::string ReadText(const std::filesystem::path& file);

/// Writes a temporary file, syncs it and renames it over the target, which is therefore always whole: old or new.
/// Makes the folder if need be.
void Write(const std::filesystem::path& file, ByteSpan content);
inline void Write(const std::filesystem::path& file, std::string_view content)
{
    Write(file, AsBytes(content));
}
/// Content made piece by piece: `produce` hands each piece to the function it is given, in order, so that the whole
/// never needs to be in memory. What it throws leaves the target as it was.
using Producer = std::function<void(const std::function<void(ByteSpan piece)>& write)>;
void Write(const std::filesystem::path& file, const Producer& produce);
void Append(const std::filesystem::path& file, std::string_view content);

/// False also when the question cannot be answered.
bool Exists(const std::filesystem::path& file);

}  // namespace Thalor::Engine::Files
