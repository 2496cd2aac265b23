#include "framework/feeds/FeedLists.h"

#include "engine/core/Log.h"
#include "framework/io/SaveUtil.h"

namespace Thalor::Framework::FeedLists {

bool IsLargeList(const std::string& path)
{
    std::error_code missing;
    const uintmax_t size = std::filesystem::file_size(path, missing);
    return !missing && size >= LargeList;
}

bool TryLoadList(IO::ISavable& list, const std::string& path)
{
    std::error_code missing;
    if (!std::filesystem::is_regular_file(path, missing))
        return true;
    bool isRead = false;
    Log::Guard([&] {
        IO::SaveUtil::LoadFromXmlFile(list, path);
        isRead = true;
    });
    return isRead;
}

bool WriteList(const IO::IStreamable& list, const std::string& path)
{
    bool isWritten = false;
    Log::Guard([&] {
        IO::SaveUtil::SaveToXmlFile(list, path);
        isWritten = true;
    });
    return isWritten;
}

}  // namespace Thalor::Framework::FeedLists
