/*
 * Builds a file's new content under a spare name in the same folder and swaps it in with one
 * rename. The spare name is claimed in a set shared by the whole process before the file exists,
 * and HeldName's destructor gives it up after the rename or the clean-up. The same set and mutex
 * keep RemoveUnlessHeld off a write under way. Reads and appends open the file itself and claim
 * nothing.
 */
#include "engine/storage/Files.h"

#include "engine/storage/FileHandle.h"

#include <fcntl.h>

#include <mutex>
#include <set>

namespace Thalor::Engine::Files {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view TemporaryMark = "_Tmp";

/// The names that are held, absolute. A free name is looked for and taken under the mutex, so that two writes of one
/// target never share a temporary file.
std::mutex s_HeldMutex;
std::set<fs::path> s_Held;

// Lexical only: "a/../b" and "b" give one key, while a link and its target give two.
fs::path HeldKey(const fs::path& file)
{
    return fs::absolute(file).lexically_normal();
}

fs::path MakeFolderOf(const fs::path& file)
{
    // Made absolute first, since a bare "a.txt" has an empty parent path, which could be neither
    // made nor opened.
    const fs::path folder = fs::absolute(file).parent_path();
    fs::create_directories(folder);
    return folder;
}

}  // namespace

HeldName::HeldName(const fs::path& file) : m_Path(file), m_Key(HeldKey(file))
{
    const std::scoped_lock lock(s_HeldMutex);
    // A throw here skips the destructor, so the first holder's key stays in the set.
    if (!s_Held.insert(m_Key).second)
        throw std::logic_error(fmt::format("{} is held already", file.string()));
}

// Neither locks nor inserts: FreeTemporaryName has done both, and its lock is still held.
HeldName::HeldName(Taken, fs::path file, fs::path key) : m_Path(std::move(file)), m_Key(std::move(key)) {}

HeldName HeldName::FreeTemporaryName(const fs::path& target)
{
    const std::scoped_lock lock(s_HeldMutex);
    for (int number = 0;; ++number) {
        fs::path name = TemporaryName(target, number);
        fs::path key = HeldKey(name);
        // With "_Tmp0" on the disk and "_Tmp1" held but not yet made, the target gets "_Tmp2".
        if (!s_Held.contains(key) && !Exists(name)) {
            s_Held.insert(key);
            return HeldName(Taken{}, std::move(name), std::move(key));
        }
    }
}

HeldName::~HeldName()
{
    const std::scoped_lock lock(s_HeldMutex);
    s_Held.erase(m_Key);
}

bool RemoveUnlessHeld(const fs::path& held, const std::vector<fs::path>& files)
{
    const std::scoped_lock lock(s_HeldMutex);
    if (s_Held.contains(HeldKey(held)))
        return false;
    // Still under the lock, so that no write can claim the name between the check and the last
    // removal.
    for (const fs::path& file : files)
        fs::remove(file);
    return true;
}

fs::path TemporaryName(const fs::path& target, int number)
{
    return target.string() + std::string(TemporaryMark) + std::to_string(number);
}

std::optional<std::string_view> TargetOfTemporary(std::string_view fileName)
{
    // The last mark counts, as a target's own name may hold one: "a_Tmp1_Tmp0" gives "a_Tmp1".
    const size_t mark = fileName.rfind(TemporaryMark);
    if (mark == fileName.npos || mark == 0)
        return std::nullopt;
    const std::string_view number = fileName.substr(mark + TemporaryMark.size());
    if (number.empty() || !std::ranges::all_of(number, [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return fileName.substr(0, mark);
}

Bytes ReadBytes(const fs::path& file)
{
    return FileHandle(file, O_RDONLY).ReadToEnd();
}

std::string ReadText(const fs::path& file)
{
    return std::string(AsText(ReadBytes(file)));
}

void Write(const fs::path& file, ByteSpan content)
{
    Write(file, [content](const std::function<void(ByteSpan)>& write) { write(content); });
}

void Write(const fs::path& file, const Producer& produce)
{
    const fs::path folder = MakeFolderOf(file);
    const HeldName held = HeldName::FreeTemporaryName(file);
    const fs::path& temporary = held.Path();
    try {
        const FileHandle handle(temporary, O_WRONLY | O_CREAT | O_TRUNC);
        produce([&handle](ByteSpan piece) { handle.Write(piece); });
        // Before the rename, or a crash could leave the target's name on content that never
        // reached the disk.
        handle.Sync();
        fs::rename(temporary, file);
    } catch (...) {
        // Takes an error code so that a failed removal cannot replace the exception being passed
        // on.
        std::error_code ignored;
        fs::remove(temporary, ignored);
        throw;
    }
    // The rename is a change of the folder, which needs its own sync to outlast a power cut. The
    // target is already the new file if this throws.
    FileHandle(folder, O_RDONLY | O_DIRECTORY).Sync();
}

void Append(const fs::path& file, std::string_view content)
{
    MakeFolderOf(file);
    FileHandle(file, O_WRONLY | O_CREAT | O_APPEND).Write(AsBytes(content));
}

bool Exists(const fs::path& file)
{
    std::error_code ignored;
    return fs::exists(file, ignored);
}

}  // namespace Thalor::Engine::Files
