#pragma once

#include "engine/core/Bytes.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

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

/// The longest name of a file or folder that Write takes, in bytes: the file systems that we run on hold names of 255,
/// and the temporary file's name is the target's and a few more.
inline constexpr size_t LongestName = 240;

/// The name that Write gives its `number`th temporary file beside `target`: the target's name, "_Tmp" and the number.
/// Each write takes the first number that is free, from 0. A kill in the middle of a write leaves such a file.
std::filesystem::path TemporaryName(const std::filesystem::path& target, int number);
/// The target's name in a file's name that is a temporary file's; none in any other.
std::optional<std::string_view> TargetOfTemporary(std::string_view fileName);

/// Holds the name of a temporary file that a write of this process makes, from before the file is made until it is
/// renamed or removed: no other write takes the name meanwhile, and RemoveUnlessHeld leaves the file alone. Write holds
/// its own; whoever makes a temporary file by other means holds its name the same way.
class HeldName {
public:
    /// Throws std::logic_error when the name is held already.
    explicit HeldName(const std::filesystem::path& file);
    /// The first of the target's temporary names that is neither held nor on the disk.
    static HeldName FreeTemporaryName(const std::filesystem::path& target);
    ~HeldName();
    HeldName(const HeldName&) = delete;
    HeldName& operator=(const HeldName&) = delete;

    /// As it was given.
    const std::filesystem::path& Path() const { return m_Path; }

private:
    struct Taken {};
    HeldName(Taken, std::filesystem::path file, std::filesystem::path key);

    std::filesystem::path m_Path;
    std::filesystem::path m_Key;
};

/// Removes the files, unless a write of this process holds the name `held`, in one step with respect to HeldName, so
/// that a write which has begun keeps its temporary files. Gives whether it removed them; a file that is not there
/// counts as removed. Throws std::system_error for one that cannot be removed.
bool RemoveUnlessHeld(const std::filesystem::path& held, const std::vector<std::filesystem::path>& files);

}  // namespace Thalor::Engine::Files
