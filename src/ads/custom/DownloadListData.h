#pragma once

#include "framework/feeds/FeedRecords.h"

namespace Thalor::Advertisement {

using Framework::DropEmptySlots, Framework::FindRecord, Framework::IO::Tracked, Framework::RecordList;

/// The file downloader's queue.
struct DownloadListData : Framework::IO::SavableRecord {
    /// One without a name or an address is never fetched.
    struct File : SavableRecord {
        Tracked<std::string> FileName;
        Tracked<std::string> Url;
        Tracked<std::string> SavePath;  ///< Empty puts it in the ad folder, under its name.

        std::string EffectivePath() const;
        bool Equals(const File& other) const;

        static auto CreateFile() { return std::make_shared<File>(); }
        void ListFields(Framework::IO::FieldList& fields) override;
    };

    Tracked<RecordList<File>> Files;

    static auto CreateDownloadListData() { return std::make_shared<DownloadListData>(); }
    void ListFields(Framework::IO::FieldList& fields) override;
};

}  // namespace Thalor::Advertisement
