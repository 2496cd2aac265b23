/*
 * Owns one POSIX descriptor from open to close; reads and writes repeat until all bytes are
 * through, and a failed open, read, write or sync leaves through Fail.
 */
#include "engine/storage/FileHandle.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace Thalor::Engine {

FileHandle::FileHandle(std::filesystem::path file, int flags)
    : m_Path(std::move(file)), m_Descriptor(open(m_Path.c_str(), flags | O_CLOEXEC, 0666))
{
    // Throwing from the constructor skips the destructor, so close never gets a negative
    // descriptor.
    if (m_Descriptor < 0)
        Fail("open");
}

FileHandle::~FileHandle()
{
    close(m_Descriptor);
}

Bytes FileHandle::ReadToEnd() const
{
    Bytes content;
    std::array<uint8_t, 65536> chunk;
    // A count of zero is the end of the file; a read interrupted by a signal is tried again.
    while (const ssize_t count = read(m_Descriptor, chunk.data(), chunk.size())) {
        if (count > 0)
            content.insert(content.end(), chunk.begin(), chunk.begin() + count);
        else if (errno != EINTR)
            Fail("read");
    }
    return content;
}

void FileHandle::Write(ByteSpan content) const
{
    while (!content.empty()) {
        const ssize_t count = write(m_Descriptor, content.data(), content.size());
        // The system may take fewer bytes than offered: after 4096 of 10000, the loop goes on with
        // the other 5904.
        if (count >= 0)
            content = content.subspan(size_t(count));
        else if (errno != EINTR)
            Fail("write");
    }
}

void FileHandle::Sync() const
{
    // EINVAL means that this kind of file cannot be synced, which is let pass.
    if (fsync(m_Descriptor) != 0 && errno != EINVAL)
        Fail("sync");
}

bool FileHandle::TryLock() const
{
    return flock(m_Descriptor, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
}

void FileHandle::Fail(std::string_view action) const
{
    // Saved first, since building the message may change errno.
    const int error = errno;
    throw std::system_error(error, std::generic_category(), fmt::format("Cannot {} {}", action, m_Path.string()));
}

}  // namespace Thalor::Engine
