#pragma once

#include <filesystem>

struct sqlite3;

namespace Thalor {

/// Another program's connection to a preference store, which holds the whole file until it lets go, or until it is
/// destroyed.
class OtherProgram {
public:
    explicit OtherProgram(const std::filesystem::path& file);
    ~OtherProgram();
    OtherProgram(const OtherProgram&) = delete;
    OtherProgram& operator=(const OtherProgram&) = delete;

    void LetGo();

private:
    sqlite3* m_Database = nullptr;
};

}  // namespace Thalor
