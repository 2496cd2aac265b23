/*
 * Gives whole-file access on top of FileHandle. The span form of Write wraps its bytes in a
 * producer of one piece, so both forms share one path to the disk. Append goes straight to the
 * target instead of through a temporary file.
 */
#include "engine/platform/Files.h"

#include "engine/platform/FileHandle.h"

#include <fcntl.h>

namespace Thalor::Engine::Files {
namespace {

namespace fs = std::filesystem;

fs::path MakeFolderOf(const fs::path& file)
{
    // A bare name such as a.txt has an empty parent path; made absolute first, it gives the
    // current folder.
    const fs::path folder = fs::absolute(file).parent_path();
    fs::create_directories(folder);
    return folder;
}

/// Beside the target, and never a file that is already there.
fs::path FreeTemporaryName(const fs::path& file)
{
    for (int number = 0;; ++number) {
        const fs::path name = file.string() + "_Tmp" + std::to_string(number);
        if (!Exists(name))
            return name;
    }
}

}  // namespace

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
    const fs::path temporary = FreeTemporaryName(file);
    try {
        const FileHandle handle(temporary, O_WRONLY | O_CREAT | O_TRUNC);
        produce([&handle](ByteSpan piece) { handle.Write(piece); });
        // The content must reach the disk before the rename, or a power cut could leave the
        // target's name on an incomplete file.
        handle.Sync();
        fs::rename(temporary, file);
    } catch (...) {
        // The error code keeps a failed removal from replacing the exception that is rethrown.
        std::error_code ignored;
        fs::remove(temporary, ignored);
        throw;
    }
    // The rename changes the folder, which needs its own sync to last. If this throws, the target
    // already has the new content.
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
