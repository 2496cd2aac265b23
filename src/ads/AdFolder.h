#pragma once

#include "engine/net/Http.h"
#include "engine/storage/FileWriter.h"

#include <optional>

/// The ad folder, where the house ads, our own videos and the news keep their lists and files. Nothing here throws.
namespace Thalor::Advertisement::AdFolder {

inline constexpr std::string_view HouseAdListName = "adv.xml";
inline constexpr std::string_view NotificationListName = "NotificationList.xml";
inline constexpr std::string_view CustomInterstitialListName = "custominterstitial.xml";
inline constexpr std::string_view DownloadListName = "DownloadList.xml";

/// For downloads as large as a movie.
inline constexpr HttpOptions LargeDownload{.Timeout = 900, .SizeLimit = size_t(128) << 20};

std::string RooPath();
std::string GetFilePath(std::string_view fileName);

// These three keep only the stem of the name, so any text gives a file of the ad folder.
std::string GetImageFile(std::string_view fileName, std::string_view add);
std::string GetMovieFile(std::string_view fileName, std::string_view add);
std::string GetNoteImageFile(std::string_view fileName);
/// The name in the ad folder of GetImageFile's file.
std::string ImageFileName(std::string_view fileName, std::string_view add);

/// In that folder of the device's shared storage; in the ad folder without a directory or without such storage. On a
/// desktop the shared storage is a folder of the data folder.
std::string GetRootPath(std::string_view directory, std::string_view fileName);
/// Before a desktop had its folder for the shared storage, GetRootPath put there the ad folder's file: moves such a
/// copy to where it goes now, or deletes it when a copy is there already, so that it is neither fetched again nor left
/// for ever. It must be the file of a video that names this directory. Nothing on a phone, where the place is as it
/// was.
void AdoptFormerCopy(std::string_view directory, std::string_view fileName);
/// Whether a feed may name this file: it lies in the folder that it is joined to, is none of our lists, and is short
/// enough for a file's name.
bool IsPlainFileName(std::string_view fileName);
/// Whether a feed may name this folder: trimmed of leading and trailing "/" and "\", as it is joined, a path of plain
/// names, which stays inside the storage.
bool IsPlainDirectory(std::string_view directory);

/// False for a folder.
bool FileExists(const std::string& path);
/// Logs what it removes. Gives whether it did.
bool DeleteFile(const std::string& path);
/// Hands the file to the file writer, which replaces it in one step and logs a failure. A name too long for a file is
/// warned of, and gives none.
std::optional<FileWriter::Answer> SaveFile(Bytes content, const std::string& path);

}  // namespace Thalor::Advertisement::AdFolder
