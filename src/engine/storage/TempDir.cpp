/*
 * Ties a folder under the system's temporary path to an object's life.
 */
#include "engine/storage/TempDir.h"

#include <cstdlib>

namespace Thalor::Engine {

TempDir::TempDir()
{
    std::string name = std::filesystem::temp_directory_path() / "thalor-XXXXXX";
    // Fills in the X's in place, so name then holds the real path.
    if (!mkdtemp(name.data()))
        throw std::system_error(errno, std::generic_category(), "Cannot make a temporary folder");
    m_Path = name;
}

TempDir::~TempDir()
{
    std::error_code ignored;
    std::filesystem::remove_all(m_Path, ignored);
}

}  // namespace Thalor::Engine
