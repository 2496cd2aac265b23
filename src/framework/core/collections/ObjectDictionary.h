#pragma once

#include "framework/core/collections/SerialDictionary.h"

#include <optional>

namespace Thalor::Framework {

using ObjectKvp = SerialNameValuePair<std::optional<std::string>>;

/// Names to texts, in insertion order. No text differs from the empty text: writing it removes an existing key.
class ObjectDictionary : public SerialNameDictionary<std::optional<std::string>> {
public:
    const std::vector<ObjectKvp>& KeyValuePairs() const override { return m_Values; }
    void SetKeyValuePairs(std::vector<ObjectKvp> pairs) override { m_Values = std::move(pairs); }

protected:
    void SetKeyValuePair(const std::string& key, std::optional<std::string> value) override;

private:
    std::vector<ObjectKvp> m_Values;
};

}  // namespace Thalor::Framework
