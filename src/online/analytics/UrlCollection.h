#pragma once

#include "framework/io/Record.h"

namespace Thalor::Piwik {

/// The tracker's queue file.
struct UrlCollection : Framework::IO::SavableRecord {
    Framework::IO::Tracked<std::vector<std::string>> Urls;

    static auto CreateUrlCollection() { return std::make_shared<UrlCollection>(); }

    void ListFields(Framework::IO::FieldList& fields) override { fields.Xml("Urls", Urls); }
};

}  // namespace Thalor::Piwik
