/*
 * Measures, reads and writes the feeds' list files, turning a failed read into a return value.
 */
#include "framework/feeds/FeedLists.h"

#include "engine/core/Log.h"
#include "framework/io/SaveUtil.h"

namespace Thalor::Framework::FeedLists {

bool IsLargeList(const std::string& path)
{
    std::error_code missing;
    const uintmax_t size = std::filesystem::file_size(path, missing);
    // On an error file_size gives the largest uintmax_t, which would pass for a large list without
    // the first test.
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
        // Reached only when the load did not throw; a list that failed midway may be partly
        // filled.
        isRead = true;
    });
    return isRead;
}

Engine::FileWriter::Answer WriteList(std::shared_ptr<const IO::IStreamable> list, const std::string& path)
{
    return Engine::FileWriter::Write(path, IO::SaveUtil::XmlFileContent(std::move(list)));
}

}  // namespace Thalor::Framework::FeedLists
