#pragma once

#include "engine/core/Bytes.h"

#include <filesystem>

namespace Thalor::Engine {

/// An open file of the operating system. Every failure throws std::system_error with the path in its message.
class FileHandle {
public:
    /// `flags` are those of open(2).
    FileHandle(std::filesystem::path file, int flags);
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    ~FileHandle();

    Bytes ReadToEnd() const;
    void Write(ByteSpan content) const;
    void Sync() const;
    /// False when another open handle holds the lock. It is released with the handle, or with the process.
    bool TryLock() const;

private:
    [[noreturn]] void Fail(std::string_view action) const;

    std::filesystem::path m_Path;
    int m_Descriptor;
};

}  // namespace Thalor::Engine
