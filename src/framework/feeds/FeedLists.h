#pragma once

#include "framework/io/IStreamable.h"

#include <cstdint>
#include <memory>
#include <string>

/// The files in which the feeds keep their lists, in the framework's XML form. Nothing here throws.
namespace Thalor::Framework::FeedLists {

/// Bytes. A list's copy of a real feed's few dozen entries is a few kilobytes, and is read at once; one of this size or
/// more would hold back a frame, and is read off the main thread.
inline constexpr uintmax_t LargeList = uintmax_t(1) << 18;
bool IsLargeList(const std::string& path);

/// False when the file cannot be read, which is logged. A missing file leaves the list as it is.
bool TryLoadList(IO::ISavable& list, const std::string& path);
/// Replaces the file in one step; a failure is logged, and gives false. It leaves the list's marks alone: it only reads
/// the list, so it may run off the main thread while nothing changes the list, as it should, for it syncs the file.
bool WriteList(const IO::IStreamable& list, const std::string& path);

/// An empty list when the file is missing or unreadable.
template <class List>
std::shared_ptr<List> LoadList(const std::string& path)
{
    auto list = std::make_shared<List>();
    return TryLoadList(*list, path) ? list : std::make_shared<List>();
}

}  // namespace Thalor::Framework::FeedLists
