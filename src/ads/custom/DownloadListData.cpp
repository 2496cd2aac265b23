/*
 * Resolves where a queued file is stored, compares entries, and names the fields that are saved.
 */
#include "ads/custom/DownloadListData.h"

#include "ads/AdFolder.h"

namespace Thalor::Advertisement {

using Framework::IO::FieldList;

std::string DownloadListData::File::EffectivePath() const
{
    return SavePath->empty() ? AdFolder::GetFilePath(*FileName) : *SavePath;
}

bool DownloadListData::File::Equals(const File& other) const
{
    // Compares SavePath as written: an empty one differs from the same ad-folder path spelled out.
    return FileName == other.FileName && Url == other.Url && SavePath == other.SavePath;
}

void DownloadListData::File::ListFields(FieldList& fields)
{
    fields("FileName", FileName);
    fields("Url", Url);
    fields("SavePath", SavePath);
}

void DownloadListData::ListFields(FieldList& fields)
{
    fields("Files", Files, &File::CreateFile);
}

}  // namespace Thalor::Advertisement
