/*
 * Plain records for single values, complaints about users and logged errors. Each takes its saving
 * and loading from Record and adds only its list of fields. The two collections hold their items
 * by value and nest each one as a child record.
 */
#pragma once

#include "online/service/Record.h"

namespace Ovrel::Service {

// Sent as one byte, so the numbers are part of the wire format. A byte outside the named values is
// loaded as it came.
enum class AbuseType : uint8_t { UnusualName = 0, Cheated = 1, OtherReason = 254 };

/// The service's own numbering of the app markets.
enum class MarketType : uint8_t {
    Global = 0,
    Bazaar = 1,
    Myket = 2,
    IranApps = 3,
    Cando = 4,
    Jhoobin = 5,
    GooglePlay = 6,
    Amazon = 7
};

struct TextData : Record {
    std::string Text;

    void Fields(FieldList field) override;
};

struct BooleanData : Record {
    bool Value = false;

    void Fields(FieldList field) override;
};

struct IntData : Record {
    int32_t Value = 0;

    void Fields(FieldList field) override;
};

/// `Sender`'s complaint about `UserId`.
struct AbuseUserData : Record {
    int32_t Id = 0;
    std::string Sender;
    std::string UserId;
    // Starts as UnusualName, the value 0, which is also what a missing key loads as.
    AbuseType Reason{};
    std::string Message;

    void Fields(FieldList field) override;
};

struct AbuseUserDataCollection : Record {
    std::vector<AbuseUserData> Users;

    void Fields(FieldList field) override;
};

/// One logged error.
struct ErrorData : Record {
    int32_t Id = 0;
    std::string AppId;
    std::string UserId;
    uint8_t Type = 0;
    std::string Condition;
    std::string Stacktrace;
    std::string Device;
    int32_t Version = 0;

    void Fields(FieldList field) override;
};

struct ErrorDataCollection : Record {
    std::vector<ErrorData> Errors;

    void Fields(FieldList field) override;
};

}  // namespace Ovrel::Service
