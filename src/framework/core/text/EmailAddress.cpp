/*
 * Tells whether a text has the form of a mail address by simple rules on ASCII characters and
 * lengths. The text is cut at the first @, and as no piece may contain that sign, a second one
 * fails in the host.
 */
#include "framework/core/text/EmailAddress.h"

#include "engine/core/Strings.h"

namespace Thalor::Framework::Text {
namespace {

constexpr size_t LongestTopLevel = 24;

bool IsLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsWord(std::string_view word)
{
    return !word.empty() &&
           std::ranges::all_of(word, [](char c) { return IsLetter(c) || IsDigit(c) || c == '_' || c == '-'; });
}

bool IsMailbox(std::string_view name)
{
    // A single character has to be a letter, so "7" fails where "77" passes.
    return name.size() == 1 ? IsLetter(name.front()) : std::ranges::all_of(Strings::Split(name, '.'), IsWord);
}

bool IsOctet(std::string_view number)
{
    // The length is checked before parsing, so the number is at most 999.
    return !number.empty() && number.size() <= 3 && std::ranges::all_of(number, IsDigit) &&
           Strings::Parse<int>(number) <= 255;
}

bool IsLabel(std::string_view label)
{
    return label.size() >= 2 && IsWord(label) && (IsLetter(label.front()) || IsDigit(label.front()));
}

bool IsTopLevel(std::string_view label)
{
    return IsLabel(label) && label.size() <= LongestTopLevel && IsLetter(label.front()) &&
           label.find('_') == std::string_view::npos;
}

bool IsHost(std::string_view host)
{
    const std::vector<std::string> labels = Strings::Split(host, '.');
    // Tested first, because IsLabel would turn down numbers of one digit.
    if (labels.size() == 4 && std::ranges::all_of(labels, IsOctet))
        return true;
    return labels.size() >= 2 && std::ranges::all_of(labels, IsLabel) && IsTopLevel(labels.back());
}

}  // namespace

bool IsEmailAddress(std::string_view text)
{
    const size_t at = text.find('@');
    return at != std::string_view::npos && IsMailbox(text.substr(0, at)) && IsHost(text.substr(at + 1));
}

}  // namespace Thalor::Framework::Text
