#pragma once

#include "engine/storage/FileWriter.h"
#include "framework/io/IStreamable.h"

#include <cstdint>
#include <memory>
#include <string>

/// The files in which the feeds keep their lists, in the framework's XML form. Nothing here throws but for what the
/// file writer throws at the call.
namespace Thalor::Framework::FeedLists {

/// Bytes. A list's copy of a real feed's few dozen entries is a few kilobytes, and is read at once; one of this size or
/// more would hold back a frame, and is read off the main thread.
inline constexpr uintmax_t LargeList = uintmax_t(1) << 18;
bool IsLargeList(const std::string& path);

/// False when the file cannot be read, which is logged. A missing file leaves the list as it is.
bool TryLoadList(IO::ISavable& list, const std::string& path);
/// Hands the list to the file writer, which replaces the file in one step and logs a failure. It leaves the list's
/// marks alone, and reads the list on the writer's thread: nothing may change it until the answer comes.
Engine::FileWriter::Answer WriteList(std::shared_ptr<const IO::IStreamable> list, const std::string& path);

/// An empty list when the file is missing or unreadable.
template <class List>
std::shared_ptr<List> LoadList(const std::string& path)
{
    auto list = std::make_shared<List>();
    return TryLoadList(*list, path) ? list : std::make_shared<List>();
}

}  // namespace Thalor::Framework::FeedLists
