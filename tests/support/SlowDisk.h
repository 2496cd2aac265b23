#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <sqlite3.h>
#include <thread>

namespace Thalor {

/// Stands in for a disk whose syncs take as long as a test wants. While it exists it is the database's default file
/// system, and it holds every sync while it is closed; a sync that nobody lets through goes on by itself after a while,
/// so that a test that goes wrong still ends.
class SlowDisk {
public:
    SlowDisk() : m_Real(sqlite3_vfs_find(nullptr))
    {
        s_This = this;
        m_Vfs = *m_Real;
        m_Vfs.zName = "slow";
        m_Vfs.pNext = nullptr;
        m_Vfs.szOsFile = int(sizeof(File)) + m_Real->szOsFile;
        m_Vfs.xOpen = OpenFile;
        sqlite3_vfs_register(&m_Vfs, 1);
    }
    ~SlowDisk()
    {
        LetSyncsThrough();
        sqlite3_vfs_unregister(&m_Vfs);
        sqlite3_vfs_register(m_Real, 1);
        s_This = nullptr;
    }
    SlowDisk(const SlowDisk&) = delete;
    SlowDisk& operator=(const SlowDisk&) = delete;

    void HoldSyncs()
    {
        const std::scoped_lock lock(m_Mutex);
        m_IsOpen = false;
    }
    /// Whether a sync waits for it now.
    bool IsHolding()
    {
        const std::scoped_lock lock(m_Mutex);
        return m_Holding > 0;
    }
    void LetSyncsThrough()
    {
        const std::scoped_lock lock(m_Mutex);
        m_IsOpen = true;
        m_Change.notify_all();
    }
    /// Waits until a sync is held, and gives the thread that asked for the first; none when no sync came.
    std::optional<std::thread::id> HeldThread()
    {
        std::unique_lock lock(m_Mutex);
        m_Change.wait_for(lock, Patience, [this] { return m_Held.has_value(); });
        return m_Held;
    }

private:
    static constexpr auto Patience = std::chrono::seconds(5);

    struct File {
        sqlite3_file Base;
        sqlite3_file* Real;
    };

    static sqlite3_file* RealOf(sqlite3_file* file) { return reinterpret_cast<File*>(file)->Real; }

    static int OpenFile(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags)
    {
        auto* const slow = reinterpret_cast<File*>(file);
        slow->Real = reinterpret_cast<sqlite3_file*>(slow + 1);
        const int status = s_This->m_Real->xOpen(s_This->m_Real, name, slow->Real, flags, outFlags);
        slow->Base.pMethods = slow->Real->pMethods ? &Methods : nullptr;
        return status;
    }

    void AwaitOpening()
    {
        std::unique_lock lock(m_Mutex);
        if (m_IsOpen)
            return;
        if (!m_Held)
            m_Held = std::this_thread::get_id();
        ++m_Holding;
        m_Change.notify_all();
        m_Change.wait_for(lock, Patience, [this] { return m_IsOpen; });
        --m_Holding;
    }

    // Everything but a sync goes straight to the real file.
    template <auto Method, class... Args>
    static int Pass(sqlite3_file* file, Args... args)
    {
        return (RealOf(file)->pMethods->*Method)(RealOf(file), args...);
    }
    static int Sync(sqlite3_file* file, int flags)
    {
        s_This->AwaitOpening();
        return Pass<&sqlite3_io_methods::xSync>(file, flags);
    }
    static void ShmBarrier(sqlite3_file* file) { RealOf(file)->pMethods->xShmBarrier(RealOf(file)); }

    static constexpr sqlite3_io_methods Methods{
        .iVersion = 3,
        .xClose = Pass<&sqlite3_io_methods::xClose>,
        .xRead = Pass<&sqlite3_io_methods::xRead, void*, int, sqlite3_int64>,
        .xWrite = Pass<&sqlite3_io_methods::xWrite, const void*, int, sqlite3_int64>,
        .xTruncate = Pass<&sqlite3_io_methods::xTruncate, sqlite3_int64>,
        .xSync = Sync,
        .xFileSize = Pass<&sqlite3_io_methods::xFileSize, sqlite3_int64*>,
        .xLock = Pass<&sqlite3_io_methods::xLock, int>,
        .xUnlock = Pass<&sqlite3_io_methods::xUnlock, int>,
        .xCheckReservedLock = Pass<&sqlite3_io_methods::xCheckReservedLock, int*>,
        .xFileControl = Pass<&sqlite3_io_methods::xFileControl, int, void*>,
        .xSectorSize = Pass<&sqlite3_io_methods::xSectorSize>,
        .xDeviceCharacteristics = Pass<&sqlite3_io_methods::xDeviceCharacteristics>,
        .xShmMap = Pass<&sqlite3_io_methods::xShmMap, int, int, int, void volatile**>,
        .xShmLock = Pass<&sqlite3_io_methods::xShmLock, int, int, int>,
        .xShmBarrier = ShmBarrier,
        .xShmUnmap = Pass<&sqlite3_io_methods::xShmUnmap, int>,
        .xFetch = Pass<&sqlite3_io_methods::xFetch, sqlite3_int64, int, void**>,
        .xUnfetch = Pass<&sqlite3_io_methods::xUnfetch, sqlite3_int64, void*>,
    };

    static inline SlowDisk* s_This = nullptr;

    sqlite3_vfs* m_Real;
    sqlite3_vfs m_Vfs{};
    std::mutex m_Mutex;
    std::condition_variable m_Change;
    bool m_IsOpen = true;
    int m_Holding = 0;
    std::optional<std::thread::id> m_Held;
};

}  // namespace Thalor
