#pragma once

#include "framework/io/Record.h"

namespace Thalor::Advertisement {

/// The feed that tunes the mediation: one entry for each game and market. Any list may have empty slots.
struct InterstitialData : Framework::IO::Record {
    struct Service : Record {
        std::string Name;
        int32_t Priority = 0;
        bool CacheEnable = true;

        void ListFields(Framework::IO::FieldList& fields) override;
    };

    struct Zone : Record {
        std::string Name;
        int32_t MaxDaily = 0;
        bool IsEnable = false;  ///< Unlike the mediation's own zones, an item that does not say is off.

        void ListFields(Framework::IO::FieldList& fields) override;
    };

    struct Game : Record {
        std::string Name;
        std::string Id;  ///< An app id, with or without a market's name after it.
        std::vector<std::optional<Service>> Services;
        std::vector<std::optional<Zone>> Zones;
        bool UsePriorityAsChance = false;

        void ListFields(Framework::IO::FieldList& fields) override;
    };

    std::vector<std::optional<Game>> Games;

    /// The first entry with this id, or null.
    const Game* Find(std::string_view id) const;

    void ListFields(Framework::IO::FieldList& fields) override;
};

}  // namespace Thalor::Advertisement
