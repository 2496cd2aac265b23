#include "ads/AdFolder.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/platform/Application.h"
#include "engine/services/Services.h"
#include "engine/storage/Files.h"
#include "engine/storage/Leftovers.h"
#include "framework/core/Utility.h"

namespace Thalor::Advertisement::AdFolder {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view Separators = "/\\";
/// A phone's shared storage, where the gallery finds our videos.
constexpr std::array SharedStorages{"/storage/sdcard0", "/mnt/sdcard"};
/// On a desktop the shared storage is this folder of the data folder: a feed must not write where the user's own files
/// are.
constexpr std::string_view DesktopSharedFolder = "Shared";
constexpr std::string_view AdFolderName = "Ad";

// The feeds name the files in these folders, and only their lists have names of their own. A folder of the data
// folder's own holds nothing else; through a link only the lists' temporary files are looked for.
const Leftovers::Owned s_AdFolder({
    .Name = AdFolderName,
    .Files = {std::string(HouseAdListName), std::string(NotificationListName), std::string(CustomInterstitialListName),
              std::string(DownloadListName)},
    .IsNamedLater = IsPlainFileName,
});
const Leftovers::Owned s_SharedFolder({
    .Name = DesktopSharedFolder,
    .IsNamedLater = [](std::string_view) { return true; },
    .InSubfolders = true,
});

/// Whether `action` went through. What it throws is logged.
template <class Action>
bool Attempt(Action action)
{
    bool succeeded = false;
    Log::Guard([&] {
        action();
        succeeded = true;
    });
    return succeeded;
}

/// The system would end a path there.
bool HasNul(std::string_view text)
{
    return text.find('\0') != text.npos;
}

bool IsTooLong(std::string_view name)
{
    return name.size() > Files::LongestName;
}

std::string StemOf(std::string_view fileName)
{
    const std::string_view name = fileName.substr(fileName.find_last_of(Separators) + 1);
    std::string stem(name.substr(0, name.rfind('.')));
    std::ranges::replace(stem, '\0', '_');
    return stem;
}

std::string_view TrimSeparators(std::string_view text)
{
    text.remove_prefix(std::min(text.find_first_not_of(Separators), text.size()));
    return text.substr(0, text.find_last_not_of(Separators) + 1);
}

/// How a feed's directory is joined to the storage: trimmed, and with "/" between its names.
std::string JoinedDirectory(std::string_view directory)
{
    return Strings::Replace(TrimSeparators(directory), "\\", "/");
}

/// None on a phone that has no shared storage.
std::optional<std::string> SharedStorage()
{
    if (!Services::Get().Android)
        return (Application::DataDir() / DesktopSharedFolder).string();
    for (const char* storage : SharedStorages)
        if (Files::Exists(storage))
            return storage;
    return std::nullopt;
}

}  // namespace

// Paths

std::string RooPath()
{
    return (Application::DataDir() / AdFolderName).string();
}

std::string GetFilePath(std::string_view fileName)
{
    return fmt::format("{}/{}", RooPath(), fileName);
}

std::string GetImageFile(std::string_view fileName, std::string_view add)
{
    return GetFilePath(ImageFileName(fileName, add));
}

std::string ImageFileName(std::string_view fileName, std::string_view add)
{
    return fmt::format("{}{}.jpg", StemOf(fileName), add);
}

std::string GetMovieFile(std::string_view fileName, std::string_view add)
{
    return GetFilePath(fmt::format("{}{}.mp4", StemOf(fileName), add));
}

std::string GetNoteImageFile(std::string_view fileName)
{
    return GetImageFile(fileName, "_Note");
}

std::string GetRootPath(std::string_view directory, std::string_view fileName)
{
    const std::optional<std::string> storage = directory.empty() ? std::nullopt : SharedStorage();
    if (storage)
        return fmt::format("{}/{}/{}", *storage, JoinedDirectory(directory), TrimSeparators(fileName));
    return GetFilePath(fileName);
}

void AdoptFormerCopy(std::string_view directory, std::string_view fileName)
{
    if (directory.empty() || Services::Get().Android)
        return;
    const std::string former = GetFilePath(fileName);
    if (!FileExists(former))
        return;
    const std::string path = GetRootPath(directory, fileName);
    if (FileExists(path)) {
        DeleteFile(former);
        return;
    }
    Log::Guard([&] {
        fs::create_directories(fs::path(path).parent_path());
        fs::rename(former, path);
    });
}

bool IsPlainFileName(std::string_view fileName)
{
    constexpr std::array<std::string_view, 6> Reserved{
        ".", "..", HouseAdListName, NotificationListName, CustomInterstitialListName, DownloadListName};
    // A phone's storage does not tell upper case from lower.
    const auto isSame = [&](std::string_view name) { return Strings::EqualsIgnoringCase(name, fileName); };
    return fileName.find_first_of(Separators) == fileName.npos && !HasNul(fileName) && !IsTooLong(fileName) &&
           std::ranges::none_of(Reserved, isSame);
}

bool IsPlainDirectory(std::string_view directory)
{
    // A directory is joined to the storage trimmed of its outer separators, so "/Movies/" names the same folder as
    // "Movies", and "Movies\Ours" as "Movies/Ours". Refused are the names that would leave the storage or name no
    // folder of it: "." and "..", an empty one ("/", "a//b"), a drive ("C:"), one with a control character and one
    // longer than a folder's name may be.
    if (directory.empty())
        return true;
    const auto isPlainPart = [](std::string_view part) {
        const auto isOdd = [](char c) { return c == ':' || static_cast<unsigned char>(c) < ' ' || c == 0x7F; };
        return !part.empty() && part != "." && part != ".." && !IsTooLong(part) && std::ranges::none_of(part, isOdd);
    };
    return std::ranges::all_of(Strings::Split(JoinedDirectory(directory), '/'), isPlainPart);
}

// Files

bool FileExists(const std::string& path)
{
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

bool DeleteFile(const std::string& path)
{
    if (!FileExists(path) || !Attempt([&] { fs::remove(path); }))
        return false;
    Log::Info("Removed {}", path);
    return true;
}

std::optional<FileWriter::Answer> SaveFile(Bytes content, const std::string& path)
{
    // A feed names these files: a name that the disk cannot hold is the feed's fault, and no fault of the game's.
    const auto isTooLong = [](const fs::path& part) { return IsTooLong(part.native()); };
    if (std::ranges::any_of(fs::path(path), isTooLong)) {
        Log::Warning("Not kept: the name of {} is longer than a file's may be", path);
        return std::nullopt;
    }
    return FileWriter::Write(path, std::move(content));
}

}  // namespace Thalor::Advertisement::AdFolder
