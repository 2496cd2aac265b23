#pragma once

#include "engine/core/Log.h"
#include "framework/io/Record.h"

namespace Thalor::Framework {

/// One message that waits to be posted to the log service.
struct LoggerPostData : IO::SavableRecord {
    IO::Tracked<int32_t> Version;  ///< Of the build that logged it.
    IO::Tracked<std::string> Condition;
    IO::Tracked<std::string> StackTrace;
    IO::Tracked<Engine::LogType, IO::MarkDirty::OnEveryWrite> LogType;

    static auto CreateLoggerPostData() { return std::make_shared<LoggerPostData>(); }

    void ListFields(IO::FieldList& fields) override
    {
        fields("Version", Version);
        fields.Xml("Condition", Condition);
        fields.Xml("StackTrace", StackTrace);
        fields("LogType", LogType);
    }
};

/// The logger's queue file.
struct LoggerPostDataCollection : IO::SavableRecord {
    IO::Tracked<std::vector<std::shared_ptr<LoggerPostData>>> Posts;

    static auto CreateLoggerPostDataCollection() { return std::make_shared<LoggerPostDataCollection>(); }

    void ListFields(IO::FieldList& fields) override { fields("Posts", Posts, LoggerPostData::CreateLoggerPostData); }
};

}  // namespace Thalor::Framework
