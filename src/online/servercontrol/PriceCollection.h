#pragma once

#include "framework/io/DateTime.h"
#include "online/servercontrol/FeedRecords.h"

namespace Thalor::ServerControl {

/// The offer feed: the packages and the timed sales of each published build.
struct PriceCollection : FeedRecord {
    using OffDescription = FeedText;

    struct OffPackage : FeedRecord {
        Field<std::string> Name;  ///< The package's id.
        Field<int32_t> Price;     ///< During the offer.
        Field<int32_t> Percent;   ///< The reduction.

        void ListFields(FieldList& fields) override;
    };

    /// One offer.
    struct OffPrice : FeedRecord {
        Field<std::string> Name;
        Tracked<RecordList<OffPackage>> Packages;
        Written<Framework::IO::DateTime> Start, End;  ///< Both included, and read with no time zone.
        Tracked<RecordList<OffDescription>> Descriptions;

        /// An offer whose dates do not exist never runs.
        bool RunsAt(CalendarTime time) const;

        void ListFields(FieldList& fields) override;

    protected:
        void OnLoaded() override;
    };

    struct BuyPackage : FeedRecord {
        Field<std::string> Id;
        Field<int32_t> Credits, Price, Extra;

        void ListFields(FieldList& fields) override;
    };

    struct BuyPackageCollection : FeedRecord {
        Tracked<RecordList<BuyPackage>> Packs;

        void ListFields(FieldList& fields) override;
    };

    struct Game : FeedRecord {
        Field<std::string> Name, Id;
        Tracked<RecordList<OffPrice>> Offs;  ///< Of two that overlap, the first one runs.
        Tracked<RecordList<BuyPackage>> Packages;

        void ListFields(FieldList& fields) override;
    };

    Tracked<RecordList<Game>> Games;

    static auto CreatePriceCollection() { return std::make_shared<PriceCollection>(); }
    static auto CreateGame() { return std::make_shared<Game>(); }
    static auto CreateOffPrice() { return std::make_shared<OffPrice>(); }
    static auto CreateOffPackage() { return std::make_shared<OffPackage>(); }
    static auto CreateOffDescription() { return std::make_shared<OffDescription>(); }
    static auto CreateBuyPackage() { return std::make_shared<BuyPackage>(); }
    static auto CreateBuyPackageCollection() { return std::make_shared<BuyPackageCollection>(); }

    void ListFields(FieldList& fields) override;
};

}  // namespace Thalor::ServerControl
