#pragma once

#include "engine/core/RunWide.h"
#include "engine/storage/Prefs.h"

namespace Thalor::Game {

/// The few marks that belong to the device and not to the player. They read and assign like plain values:
/// `PrefsData::FirstTime = false`.
class PrefsData {
public:
    template <class T>
    class Entry {
    public:
        constexpr Entry(std::string_view key, T whenAbsent) : m_Key(key), m_WhenAbsent(whenAbsent) {}

        operator T() const
        {
            const int stored = Prefs::GetInt(m_Key, m_WhenAbsent);
            return std::is_same_v<T, bool> ? T(stored > 0) : T(stored);
        }

        const Entry& operator=(T value) const
        {
            if (value != T(*this)) {
                Prefs::SetInt(m_Key, value);
                IsDirty = true;
            }
            return *this;
        }

    private:
        std::string_view m_Key;
        T m_WhenAbsent;
    };

    static inline const Entry<bool> AutoSignIn{"AUTSIGNGOOGLE", true};
    static inline const Entry<bool> DailyVideoChance{"DAILYVCHANCE", false};
    /// The first run's graphics check is done.
    static inline const Entry<bool> PerformanceChecked{"CHECKPERFORMANCE", false};
    /// The next tip to show.
    static inline const Entry<int> TutorialIndex{"TUTINDEX", 0};
    static inline const Entry<bool> FirstTime{"FTIMEIKEY", true};

    static inline RunWide<bool> IsDirty;

    /// Flushes the preference store if a mark has changed.
    static void Save()
    {
        if (std::exchange(*IsDirty, false))
            Prefs::Flush();
    }
};

}  // namespace Thalor::Game
