#pragma once

#include <string>
#include <string_view>

namespace Thalor::Framework::Text {

/// Turns a text into the form in which it is drawn.
class ITextConverter {
public:
    virtual ~ITextConverter() = default;

    virtual std::string Convert(std::string_view source) = 0;
};

}  // namespace Thalor::Framework::Text
