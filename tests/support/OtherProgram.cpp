/*
 * Holds an SQLite file locked through an exclusive transaction, which LetGo commits.
 */
#include "support/OtherProgram.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace Thalor {

OtherProgram::OtherProgram(const std::filesystem::path& file)
{
    sqlite3_open(file.c_str(), &m_Database);
    EXPECT_EQ(sqlite3_exec(m_Database, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
}

OtherProgram::~OtherProgram()
{
    // Closing rolls back a transaction that is still open, which frees the file.
    sqlite3_close(m_Database);
}

void OtherProgram::LetGo()
{
    sqlite3_exec(m_Database, "COMMIT", nullptr, nullptr, nullptr);
}

}  // namespace Thalor
