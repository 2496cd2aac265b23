#pragma once

#include <stdexcept>

namespace Thalor::Framework::IO {

/// Stored data could not be written or read. Misuse by code is a std::logic_error instead.
class IOError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr const char* InvalidFileNameMessage = "Invalie fileName.";

class FileNotFoundError : public IOError {
public:
    FileNotFoundError() : IOError(InvalidFileNameMessage) {}
};

/// The data is not in the form that its reader expects.
class DataFormatError : public IOError {
public:
    using IOError::IOError;
};

/// The data ended in the middle of a value.
class EndOfDataError : public DataFormatError {
public:
    EndOfDataError() : DataFormatError("Unable to read beyond the end of the stream.") {}
};

}  // namespace Thalor::Framework::IO
