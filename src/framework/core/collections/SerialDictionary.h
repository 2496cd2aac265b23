#pragma once

#include <algorithm>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace Thalor::Framework {

template <class K, class V>
struct SerialKeyValuePair {
    K Key{};
    V Value{};

    bool operator==(const SerialKeyValuePair&) const = default;
};

template <class V>
using SerialNameValuePair = SerialKeyValuePair<std::string, V>;

/// A dictionary over a plain list of pairs, which is how an asset stores it. Meant for a few dozen entries: every
/// look-up is a scan that takes the first pair with the key. A missing key is never an error.
template <class K, class V>
class SerialDictionary {
public:
    using Pair = SerialKeyValuePair<K, V>;

    /// Walks the pairs as they were when it was made.
    class SerialDictionaryEnumerator {
    public:
        explicit SerialDictionaryEnumerator(std::vector<Pair> items) : m_Items(std::move(items)) {}

        /// Steps to the next pair; at the last one it stays there and answers false.
        bool Advance()
        {
            const bool hasNext = m_Steps < m_Items.size();
            m_Steps += hasNext ? 1 : 0;
            return hasNext;
        }

        const Pair& Current() const
        {
            if (m_Steps == 0) {
                throw std::logic_error("Enumerator is before or after the collection.");
            }
            return m_Items[m_Steps - 1];
        }

        const Pair& Entry() const { return Current(); }
        const K& Key() const { return Current().Key; }
        const V& Value() const { return Current().Value; }
        void Reset() { m_Steps = 0; }

    private:
        std::vector<Pair> m_Items;
        std::size_t m_Steps = 0;
    };

    virtual ~SerialDictionary() = default;

    virtual const std::vector<Pair>& KeyValuePairs() const = 0;
    /// Replaces the storage. Pairs with equal keys all stay.
    virtual void SetKeyValuePairs(std::vector<Pair> pairs) = 0;

    /// The empty value for a missing key.
    V operator[](const K& key) const
    {
        const Pair* pair = Find(key);
        return pair ? pair->Value : V{};
    }

    bool TryGetValue(const K& key, V& value) const
    {
        value = (*this)[key];
        return ContainsKey(key);
    }

    bool ContainsKey(const K& key) const { return Find(key) != nullptr; }

    bool Contains(const Pair& pair) const
    {
        const Pair* found = Find(pair.Key);
        return found && found->Value == pair.Value;
    }

    /// `Set` and `Add` are the same: an existing key takes the new value.
    void Set(const K& key, V value) { SetKeyValuePair(key, std::move(value)); }
    void Add(const K& key, V value) { Set(key, std::move(value)); }
    void Add(const Pair& pair) { Set(pair.Key, pair.Value); }

    bool Remove(const K& key)
    {
        std::vector<Pair> pairs = KeyValuePairs();
        const auto found = std::ranges::find(pairs, key, &Pair::Key);
        if (found == pairs.end()) {
            return false;
        }
        pairs.erase(found);
        SetKeyValuePairs(std::move(pairs));
        return true;
    }

    /// Goes by the key alone.
    bool Remove(const Pair& pair) { return Remove(pair.Key); }
    void Clear() { SetKeyValuePairs({}); }
    int Count() const { return static_cast<int>(KeyValuePairs().size()); }

    std::vector<K> Keys() const { return Collect(&Pair::Key); }
    std::vector<V> Values() const { return Collect(&Pair::Value); }
    std::vector<Pair> Items() const { return KeyValuePairs(); }
    SerialDictionaryEnumerator GetEnumerator() const { return SerialDictionaryEnumerator(Items()); }

    void CopyTo(std::span<Pair> array, int index) const
    {
        if (index < 0 || std::ssize(array) - index < Count()) {
            throw std::out_of_range("The pairs do not fit into the array");
        }
        std::ranges::copy(KeyValuePairs(), array.begin() + index);
    }

    static constexpr bool IsReadOnly() { return false; }
    static constexpr bool IsFixedSize() { return false; }
    static constexpr bool IsSynchronized() { return false; }

protected:
    virtual void SetKeyValuePair(const K& key, V value) = 0;

private:
    const Pair* Find(const K& key) const
    {
        const std::vector<Pair>& pairs = KeyValuePairs();
        const auto found = std::ranges::find(pairs, key, &Pair::Key);
        return found != pairs.end() ? &*found : nullptr;
    }

    template <class T>
    std::vector<T> Collect(T Pair::*member) const
    {
        std::vector<T> result;
        for (const Pair& pair : KeyValuePairs()) {
            result.push_back(pair.*member);
        }
        return result;
    }
};

template <class V>
using SerialNameDictionary = SerialDictionary<std::string, V>;

}  // namespace Thalor::Framework
