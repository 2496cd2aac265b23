#pragma once

#include <filesystem>

namespace Thalor::Engine {

/// A new empty folder that is removed, with what it holds, when this object goes.
class TempDir {
public:
    TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    ~TempDir();

    const std::filesystem::path& Path() const { return m_Path; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return m_Path / name; }

private:
    std::filesystem::path m_Path;
};

}  // namespace Thalor::Engine
