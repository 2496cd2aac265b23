#include "framework/core/text/LogicalTextShaper.h"

#include "engine/core/Utf8.h"
#include "framework/core/text/PersianCharacterMap.h"

#include <algorithm>
#include <utility>

namespace Thalor::Framework::Text {
namespace {

using View = std::u32string_view;

constexpr char32_t ZeroWidthNonJoiner = 0x200C;
constexpr char32_t RightToLeftMark = 0x200F;

/// One of these between two Latin words or numbers makes them one phrase: 1.5, 12:30, {0}/{1}, name@host.
constexpr View Connectors = U".,:/-_@&'\u066B\u066C";
/// Pairs of marks that swap when the direction does.
constexpr View MirrorPairs = U"()[]{}<>\u00AB\u00BB";

bool IsAsciiDigit(char32_t code)
{
    return code >= U'0' && code <= U'9';
}

bool IsDigit(char32_t code)
{
    return IsAsciiDigit(code) || (code >= U'\u0660' && code <= U'\u0669') || (code >= U'\u06F0' && code <= U'\u06F9');
}

/// Latin, Greek and Cyrillic letters.
bool IsLatinLetter(char32_t code)
{
    const bool isArithmetic = code == U'\u00D7' || code == U'\u00F7';
    return (code >= U'A' && code <= U'Z') || (code >= U'a' && code <= U'z') ||
           (code >= U'\u00C0' && code <= U'\u052F' && !isArithmetic);
}

bool IsPersianLetter(char32_t code)
{
    return (code >= U'\u0621' && code <= U'\u065F') || (code >= U'\u0670' && code <= U'\u06D5');
}

/// A zero-width joiner belongs to the word that it joins.
bool IsInWord(char32_t code)
{
    return IsPersianLetter(code) || code == Shaping::ZeroWidthJoiner;
}

bool IsAlphanumeric(char32_t code)
{
    return IsLatinLetter(code) || IsDigit(code);
}

/// The non-joiner and the direction marks have done their work once the text is cut into words.
bool IsInvisible(char32_t code)
{
    return (code >= ZeroWidthNonJoiner && code <= RightToLeftMark) || code == U'\r';
}

char32_t Mirror(char32_t code)
{
    const std::size_t index = MirrorPairs.find(code);
    return index != View::npos ? MirrorPairs[index ^ 1] : code;
}

std::size_t LengthWhile(View text, bool (*test)(char32_t))
{
    return static_cast<std::size_t>(std::ranges::find_if_not(text, test) - text.begin());
}

/// The length of the short ASCII run in `brackets` that begins the text, or 0.
std::size_t BracketedLength(View text, View brackets)
{
    constexpr std::size_t LongestMarkup = 64;
    if (!text.starts_with(brackets.front())) {
        return 0;
    }
    text = text.substr(0, LongestMarkup);
    const std::size_t end = text.find_first_of(brackets, 1);
    const bool isClosed = end != View::npos && text[end] == brackets.back();
    return isClosed && std::ranges::none_of(text.substr(0, end), IsPersianLetter) ? end + 1 : 0;
}

std::size_t PlaceholderLength(View text)
{
    const std::size_t length = BracketedLength(text, U"{}");
    return length > 0 && IsAsciiDigit(text[1]) ? length : 0;
}

std::size_t TagLength(View text)
{
    const std::size_t length = BracketedLength(text, U"<>");
    return length > 0 && (text[1] == U'/' || IsLatinLetter(text[1])) ? length : 0;
}

std::u32string ClosingTagOf(View tag)
{
    return std::u32string(U"</").append(tag.substr(1, tag.find_first_of(U"= >") - 1)).append(U">");
}

/// The length of the placeholder, Latin word or number that begins the text.
std::size_t AtomLength(View text)
{
    return std::max(PlaceholderLength(text), LengthWhile(text, IsAlphanumeric));
}

/// The length of the left-to-right phrase that begins the text. A space carries it on only after a Latin word, so that
/// numbers and placeholders side by side still read from right to left.
std::size_t PhraseLength(View text)
{
    std::size_t length = 0;
    bool hasLatin = false;
    for (std::size_t gap = 0; const std::size_t atom = AtomLength(text.substr(length + gap));) {
        hasLatin = hasLatin || IsLatinLetter(text[length + gap]);
        length += gap + atom;
        const View rest = text.substr(length);
        const bool isConnected =
            !rest.empty() && (Connectors.find(rest.front()) != View::npos || (hasLatin && rest.front() == U' '));
        gap = rest.starts_with(U"://") ? 3 : isConnected ? 1 : 0;
    }
    return length;
}

/// Turns spaces into line feeds so that no line is longer than `maxLength`, unless one word is. Tags take no room.
void BreakLines(std::u32string& text, int maxLength)
{
    int lineLength = 0;
    int wordLength = 0;
    std::size_t lastSpace = View::npos;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (const std::size_t tag = TagLength(View(text).substr(i))) {
            i += tag - 1;
            continue;
        }
        ++lineLength;
        ++wordLength;
        if (text[i] == U'\n') {
            lineLength = wordLength = 0;
            lastSpace = View::npos;
        } else if (text[i] == U' ') {
            wordLength = 0;
            lastSpace = i;
        } else if (lineLength > maxLength && lastSpace != View::npos) {
            text[std::exchange(lastSpace, View::npos)] = U'\n';
            lineLength = wordLength;
        }
    }
}

/// What stands for `tag` in a line that is read from the right: a closing tag for an opening one, and the reverse.
std::u32string SwapTag(View tag, std::vector<std::u32string>& openTags)
{
    if (tag[1] != U'/') {
        openTags.emplace_back(tag);
        return ClosingTagOf(tag);
    }
    if (openTags.empty()) {
        return std::u32string(tag);
    }
    std::u32string opening = std::move(openTags.back());
    openTags.pop_back();
    return opening;
}

std::shared_ptr<PersianCharacterMap> MakeMap()
{
    auto map = std::make_shared<PersianCharacterMap>(false);
    map->UseSecondNumerics();
    return map;
}

}  // namespace

LogicalTextShaper::LogicalTextShaper() : m_Converter(MakeMap(), Shaping::MinimumCapacity)
{
    // Lam with the alefs that carry a madda or a hamza, which the default ligatures leave apart.
    m_Converter.AddLigature(U"\uFE82\uFEDF", U"\uFEF5");
    m_Converter.AddLigature(U"\uFE82\uFEE0", U"\uFEF6");
    m_Converter.AddLigature(U"\uFE84\uFEDF", U"\uFEF7");
    m_Converter.AddLigature(U"\uFE84\uFEE0", U"\uFEF8");
    m_Converter.AddLigature(U"\uFE88\uFEDF", U"\uFEF9");
    m_Converter.AddLigature(U"\uFE88\uFEE0", U"\uFEFA");
    // The map ends a word on the Arabic kaf, which to a Persian reader is a misprint.
    m_Converter.AddLigature(U"\uFED9", U"\uFB8E");
    m_Converter.AddLigature(U"\uFEDA", U"\uFB8F");
}

std::string LogicalTextShaper::Convert(std::string_view source)
{
    std::u32string text = Utf8::Decode(source);
    if (std::ranges::none_of(text, IsPersianLetter)) {
        return std::string(source);
    }
    if (MaxLineLength > 0) {
        BreakLines(text, MaxLineLength);
    }

    std::u32string shaped;
    std::vector<std::u32string> openTags;
    View rest = text;
    for (auto feed = rest.find(U'\n'); feed != View::npos; feed = rest.find(U'\n')) {
        shaped.append(ShapeLine(rest.substr(0, feed), openTags)).push_back(U'\n');
        rest.remove_prefix(feed + 1);
    }
    return Utf8::Encode(shaped.append(ShapeLine(rest, openTags)));
}

/// Tags that are open at either end of the line are closed within it, since its ends change places.
std::u32string LogicalTextShaper::ShapeLine(View line, std::vector<std::u32string>& openTags)
{
    std::vector<std::u32string> pieces;
    std::ranges::transform(openTags, std::back_inserter(pieces), ClosingTagOf);
    while (!line.empty()) {
        std::size_t length = 0;
        if ((length = TagLength(line))) {
            pieces.push_back(SwapTag(line.substr(0, length), openTags));
        } else if ((length = PhraseLength(line))) {
            pieces.push_back(ShapePhrase(line.substr(0, length)));
        } else if ((length = line.starts_with(U'?') ? 1 : LengthWhile(line, IsInWord))) {
            pieces.push_back(m_Converter.Convert(line.substr(0, length)));
            std::erase(pieces.back(), Shaping::ZeroWidthJoiner);
        } else if (length = 1; !IsInvisible(line.front())) {
            pieces.emplace_back(1, Mirror(line.front()));
        }
        line.remove_prefix(length);
    }
    pieces.insert(pieces.end(), openTags.rbegin(), openTags.rend());

    std::u32string shaped;
    std::for_each(pieces.rbegin(), pieces.rend(), [&](View piece) { shaped += piece; });
    return shaped;
}

/// A plain number takes Persian digits; anything else stays as it is.
std::u32string LogicalTextShaper::ShapePhrase(View phrase)
{
    std::u32string shaped(phrase);
    if (std::ranges::any_of(phrase, IsLatinLetter) || phrase.find(U'{') != View::npos) {
        return shaped;
    }
    for (char32_t& code : shaped) {
        if (IsDigit(code)) {
            code = m_Converter.CharacterMap().GetMappedCharacter(code)->IsolatedForm();
        }
    }
    return shaped;
}

}  // namespace Thalor::Framework::Text
