#include "framework/core/text/LogicalTextShaper.h"

#include "engine/canvas/TextLayout.h"
#include "engine/core/Utf8.h"
#include "framework/core/text/PersianCharacterMap.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace Thalor::Framework::Text {
namespace {

using View = std::u32string_view;
using Engine::Unicode::BidiClass;
using Engine::Unicode::JoiningType;

constexpr char32_t LeftToRightMark = 0x200E;
constexpr char32_t RightToLeftMark = 0x200F;
constexpr char32_t Lam = 0x0644;
constexpr char32_t Alef = 0x0627;
constexpr char32_t Heh = 0x0647;

/// Places in the drawing order that hold a direction mark rather than a unit of the line.
constexpr std::uint32_t DrawnRightToLeftMark = 0xFFFFFFFE;
constexpr std::uint32_t DrawnLeftToRightMark = 0xFFFFFFFD;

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

std::shared_ptr<PersianCharacterMap> MakeMap()
{
    auto map = std::make_shared<PersianCharacterMap>(false);
    map->UseSecondNumerics();
    return map;
}

/// Lam with an alef after it, isolated and final, for each alef that has one.
struct LamAlef {
    char32_t Alef;
    char32_t Isolated;
    char32_t Final;
};
constexpr LamAlef LamAlefs[] = {
    {0x0627, 0xFEFB, 0xFEFC},
    {0x0622, 0xFEF5, 0xFEF6},
    {0x0623, 0xFEF7, 0xFEF8},
    {0x0625, 0xFEF9, 0xFEFA},
};

/// The map ends a word on the Arabic kaf, which to a Persian reader is a misprint.
char32_t AsKeheh(char32_t code)
{
    return code == 0xFED9 ? 0xFB8E : code == 0xFEDA ? 0xFB8F : code;
}

char32_t FormCode(const Engine::Unicode::PresentationForms& forms, PersianCharacterForm form)
{
    switch (form) {
    case PersianCharacterForm::Initial: return forms.Initial;
    case PersianCharacterForm::Medial: return forms.Medial;
    case PersianCharacterForm::Final: return forms.Final;
    default: return forms.Isolated;
    }
}

}  // namespace

LogicalTextShaper::LogicalTextShaper() : m_Converter(MakeMap(), Shaping::MinimumCapacity) {}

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
    shaped.reserve(text.size() + text.size() / 4);
    std::vector<std::u32string> openTags;
    View rest = text;
    for (auto feed = rest.find(U'\n'); feed != View::npos; feed = rest.find(U'\n')) {
        ShapeLine(rest.substr(0, feed), openTags, shaped);
        shaped.push_back(U'\n');
        rest.remove_prefix(feed + 1);
    }
    ShapeLine(rest, openTags, shaped);
    return Utf8::Encode(shaped);
}

void LogicalTextShaper::ShapeLine(View line, std::vector<std::u32string>& openTags, std::u32string& shaped)
{
    ReadUnits(line, openTags);
    JoinLetters();
    m_Levels.resize(m_Units.size());
    Bidi::ResolveLevels(m_Codes, m_Classes, m_Levels, m_Workspace);
    ChooseShownCodes();
    FindEmojiSequences();
    Bidi::Reorder(m_Levels, m_Order);
    KeepEmojiSequencesInOrder();
    AddDirectionMarks();
    Emit(line, shaped);
}

/// Cuts the line into characters and placeholders, and takes the tags out, noting which are open at each unit.
void LogicalTextShaper::ReadUnits(View line, std::vector<std::u32string>& openTags)
{
    m_Units.clear();
    m_Codes.clear();
    m_Classes.clear();
    m_TagSets.assign(1, openTags);
    std::uint32_t tags = 0;
    for (std::uint32_t at = 0; at < line.size();) {
        const View rest = line.substr(at);
        if (const std::size_t tag = TagLength(rest)) {
            std::vector<std::u32string> open = m_TagSets[tags];
            if (rest[1] != U'/')
                open.emplace_back(rest.substr(0, tag));
            else if (!open.empty())
                open.pop_back();
            m_TagSets.push_back(std::move(open));
            tags = static_cast<std::uint32_t>(m_TagSets.size() - 1);
            at += static_cast<std::uint32_t>(tag);
            continue;
        }
        const auto placeholder = static_cast<std::uint32_t>(PlaceholderLength(rest));
        const char32_t code = rest.front();
        BidiClass type = placeholder > 0 ? BidiClass::EN : Engine::Unicode::BidiClassOf(code);
        if (code == U'\r')
            type = BidiClass::BN;
        else if (type == BidiClass::B)
            type = BidiClass::WS;  // Only the line feed ends a paragraph.
        m_Units.push_back({.Begin = at, .Length = std::max(placeholder, 1u), .Tags = tags, .Shown = code});
        m_Units.back().IsPlaceholder = placeholder > 0;
        m_Codes.push_back(placeholder > 0 ? U'0' : code);
        m_Classes.push_back(type);
        at += m_Units.back().Length;
    }
    openTags = m_TagSets[tags];
}

LogicalTextShaper::Joining LogicalTextShaper::JoiningOf(const Unit& unit) const
{
    Joining joining;
    if (unit.IsPlaceholder)
        return joining;
    const char32_t code = unit.Shown;
    const JoiningType type = Engine::Unicode::JoiningTypeOf(code);
    if (type == JoiningType::NonJoining) {
        return joining;  // Spaces, Latin letters, digits and signs: most of a mixed text.
    } else if (type == JoiningType::Transparent) {
        joining.Transparent = true;
    } else if (const PersianCharacter* record =
                   IsPersianLetter(code) ? m_Converter.CharacterMap().GetMappedCharacter(code) : nullptr) {
        // The letters of the Persian map keep the forms and the joins that it gives them.
        joining.Record = record;
        joining.JoinsPrevious = true;
        joining.JoinsNext = record->CanStickToNext;
    } else {
        joining.Forms = Engine::Unicode::PresentationFormsOf(code);
        joining.JoinsPrevious =
            type == JoiningType::RightJoining || type == JoiningType::DualJoining || type == JoiningType::JoinCausing;
        joining.JoinsNext =
            type == JoiningType::LeftJoining || type == JoiningType::DualJoining || type == JoiningType::JoinCausing;
    }
    return joining;
}

// Each letter takes the form that its neighbours call for, as its joining type says. A mark sits on its letter and
// takes no place in the word: بَد and مُحَمَّد are written joined with their vowels, so the letters on both sides of
// a mark, or of any other character that Unicode calls transparent, join each other as if it were not there.
void LogicalTextShaper::JoinLetters()
{
    const std::size_t size = m_Units.size();
    m_Joins.resize(size);
    for (std::size_t i = 0; i < size; ++i)
        m_Joins[i] = JoiningOf(m_Units[i]);

    for (std::size_t i = 0; i < size; ++i) {
        Joining& joining = m_Joins[i];
        if (!joining.Record && !joining.Forms)
            continue;
        const std::size_t previous = NeighbourOf(i, -1);
        const std::size_t next = NeighbourOf(i, +1);
        const bool joinsPrevious = joining.JoinsPrevious && previous < size && m_Joins[previous].JoinsNext;
        const bool joinsNext = joining.JoinsNext && next < size && m_Joins[next].JoinsPrevious;
        joining.Form = joinsPrevious ? (joinsNext ? PersianCharacterForm::Medial : PersianCharacterForm::Final)
                                     : (joinsNext ? PersianCharacterForm::Initial : PersianCharacterForm::Isolated);
        if (joining.Record) {
            m_Units[i].Shown = AsKeheh((*joining.Record)[joining.Form]);
        } else if (const char32_t form = FormCode(*joining.Forms, joining.Form)) {
            m_Units[i].Shown = form;
        } else if (joining.Forms->Isolated != 0) {
            m_Units[i].Shown = joining.Forms->Isolated;
        }
    }
    MakeLigatures();
}

/// The nearest unit in `step` direction that is not transparent, or the number of units.
std::size_t LogicalTextShaper::NeighbourOf(std::size_t i, std::ptrdiff_t step) const
{
    for (auto k = static_cast<std::ptrdiff_t>(i) + step; k >= 0 && k < std::ssize(m_Units); k += step) {
        if (!m_Joins[static_cast<std::size_t>(k)].Transparent)
            return static_cast<std::size_t>(k);
    }
    return m_Units.size();
}

// Lam and the alef after it become one sign, which carries the marks between them; alef, lam, lam and heh written
// alone become the word Allah.
void LogicalTextShaper::MakeLigatures()
{
    const std::size_t size = m_Units.size();
    const auto isLetter = [&](std::size_t i, char32_t code, PersianCharacterForm form) {
        return i < size && m_Codes[i] == code && (m_Joins[i].Record || m_Joins[i].Forms) && m_Joins[i].Form == form;
    };
    for (std::size_t i = 0; i + 3 < size; ++i) {
        if (isLetter(i, Alef, PersianCharacterForm::Isolated) && isLetter(i + 1, Lam, PersianCharacterForm::Initial) &&
            isLetter(i + 2, Lam, PersianCharacterForm::Medial) && isLetter(i + 3, Heh, PersianCharacterForm::Final)) {
            m_Units[i].Shown = 0xFDF2;
            m_Units[i + 1].Shown = m_Units[i + 2].Shown = m_Units[i + 3].Shown = 0;
            m_Joins[i + 1].Record = m_Joins[i + 2].Record = nullptr;
            i += 3;
        }
    }
    for (std::size_t i = 0; i < size; ++i) {
        const bool isLam = m_Codes[i] == Lam && m_Joins[i].Record && m_Units[i].Shown != 0;
        if (!isLam ||
            (m_Joins[i].Form != PersianCharacterForm::Initial && m_Joins[i].Form != PersianCharacterForm::Medial))
            continue;
        const std::size_t next = NeighbourOf(i, +1);
        if (next >= size)
            continue;
        for (const LamAlef& ligature : LamAlefs) {
            if (m_Codes[next] == ligature.Alef) {
                m_Units[i].Shown =
                    m_Joins[i].Form == PersianCharacterForm::Initial ? ligature.Isolated : ligature.Final;
                m_Units[next].Shown = 0;
            }
        }
    }
}

// An emoji sequence is one picture, which the layout finds only in its written order and with its joiners and
// selectors: they stay, at the level of the character that begins it, the sequence is not reversed, and a keycap keeps
// its digit.
void LogicalTextShaper::FindEmojiSequences()
{
    m_SequenceStarts.clear();
    if (std::ranges::none_of(m_Codes, Engine::Unicode::MayContinueEmojiSequence))
        return;
    for (std::uint32_t start = 0; start < m_Units.size();) {
        const std::size_t length =
            m_Units[start].IsPlaceholder ? 1 : Engine::Unicode::EmojiSequenceLength(std::span(m_Codes).subspan(start));
        const std::uint32_t end = start + static_cast<std::uint32_t>(length);
        if (length > 1) {
            if (m_SequenceStarts.empty()) {
                m_SequenceStarts.resize(m_Units.size());
                std::iota(m_SequenceStarts.begin(), m_SequenceStarts.end(), 0u);
            }
            for (std::uint32_t i = start; i < end; ++i) {
                m_SequenceStarts[i] = start;
                m_Levels[i] = m_Levels[start];
                m_Units[i].Shown = m_Codes[i];
            }
        }
        start = end;
    }
}

bool LogicalTextShaper::ContinuesSequence(std::uint32_t drawing) const
{
    return !m_SequenceStarts.empty() && drawing < m_Units.size() && m_SequenceStarts[drawing] != drawing;
}

void LogicalTextShaper::KeepEmojiSequencesInOrder()
{
    if (m_SequenceStarts.empty())
        return;
    for (std::size_t first = 0; first < m_Order.size();) {
        std::size_t last = first;
        while (last + 1 < m_Order.size() && m_Order[last + 1] + 1 == m_Order[last] &&
               m_SequenceStarts[m_Order[last + 1]] == m_SequenceStarts[m_Order[first]])
            ++last;
        std::reverse(m_Order.begin() + std::ptrdiff_t(first), m_Order.begin() + std::ptrdiff_t(last + 1));
        first = last + 1;
    }
}

/// What the resolved direction changes: digits, the question mark and mirrored signs. What is not drawn is dropped.
void LogicalTextShaper::ChooseShownCodes()
{
    const IPersianCharacterMap& map = m_Converter.CharacterMap();
    const std::vector<BidiClass>& types = m_Workspace.Types;
    for (std::size_t i = 0; i < m_Units.size(); ++i) {
        Unit& unit = m_Units[i];
        const char32_t code = m_Codes[i];
        const bool rightToLeft = m_Levels[i] != Bidi::Removed && m_Levels[i] % 2 != 0;
        if (unit.IsPlaceholder || unit.Shown == 0) {
            continue;
        } else if (m_Levels[i] == Bidi::Removed || Engine::Unicode::IsDefaultIgnorable(code)) {
            unit.Shown = 0;
        } else if (IsDigit(code)) {
            // A number written among Latin words keeps its digits; one among Persian words takes Persian ones.
            if (types[i] != BidiClass::L)
                unit.Shown = map.GetMappedCharacter(code)->IsolatedForm();
        } else if (code == U'?' && rightToLeft) {
            unit.Shown = map.GetMappedCharacter(code)->IsolatedForm();
        } else if (rightToLeft && m_Classes[i] == BidiClass::ON) {  // Only neutral signs have mirror images.
            unit.Shown = Engine::Unicode::MirrorOf(code);
        }
    }
}

// The layout reads a drawn right-to-left line back into its written order to break it, and the drawn order alone does
// not always tell: "Gold 3" is drawn the same whether it was written after a Latin word or "3 Gold" after a Persian
// one, but only in the first is it one stretch. A direction mark, which is not drawn, goes where the layout would read
// the line otherwise than it was written.
void LogicalTextShaper::AddDirectionMarks()
{
    m_Drawing.clear();
    m_Drawn.clear();
    m_DrawnLevels.clear();
    bool isDeep = false;
    for (const std::uint32_t index : m_Order) {
        const Unit& unit = m_Units[index];
        if (!unit.IsPlaceholder && unit.Shown == 0)
            continue;
        m_Drawing.push_back(index);
        m_Drawn.push_back(unit.IsPlaceholder ? U'0' : unit.Shown);
        m_DrawnLevels.push_back(m_Levels[index] % 2 != 0 ? 1 : 2);
        isDeep = isDeep || m_Levels[index] > 2;
    }
    if (isDeep)
        return;  // Embeddings in embeddings are drawn right, though a break may fall otherwise within them.
    if (std::ranges::find(m_DrawnLevels, 2) == m_DrawnLevels.end())
        return;  // A line that runs right to left throughout is read so.
    if (!m_SequenceStarts.empty())
        Engine::TextLayout::ReadSequencesAsOne(m_Drawn);

    // Each round puts a mark at the first misread place of every stretch and reads the line again, so that a long
    // line costs a few passes however many marks it needs. What is still misread after them only breaks otherwise.
    constexpr int Rounds = 4;
    for (int round = 0; round < Rounds; ++round) {
        m_ReadLevels.resize(m_Drawn.size());
        Engine::TextLayout::ReadingLevels(m_Drawn, m_ReadLevels);
        if (std::ranges::equal(m_ReadLevels, m_DrawnLevels))
            return;
        m_MarkedDrawn.clear();
        m_MarkedLevels.clear();
        m_MarkedDrawing.clear();
        const auto keep = [&](char32_t code, std::uint8_t level, std::uint32_t drawing) {
            m_MarkedDrawn.push_back(code);
            m_MarkedLevels.push_back(level);
            m_MarkedDrawing.push_back(drawing);
        };
        const auto mark = [&](std::uint8_t level) {
            keep(level == 1 ? RightToLeftMark : LeftToRightMark, level,
                 level == 1 ? DrawnRightToLeftMark : DrawnLeftToRightMark);
        };
        bool isMarked = false;
        bool isMarkDue = false;
        for (std::size_t i = 0; i < m_Drawn.size(); ++i) {
            const std::uint8_t level = m_DrawnLevels[i];
            const bool isWrong = m_ReadLevels[i] != level;
            // A misread sign is taken out of the stretch that it was read into by a mark of its own direction on
            // the side where that stretch goes on; a left-to-right one goes on the side where its own stretch ends.
            // A mark after an emoji sequence waits for its end.
            const bool markBefore =
                isWrong && !isMarked && level == 2 && i + 1 < m_Drawn.size() && m_DrawnLevels[i + 1] == 2;
            if (markBefore)
                mark(level);
            keep(m_Drawn[i], level, m_Drawing[i]);
            isMarkDue = isMarkDue || (isWrong && !isMarked && !markBefore);
            if (isMarkDue && !(i + 1 < m_Drawn.size() && ContinuesSequence(m_Drawing[i + 1]))) {
                mark(level);
                isMarkDue = false;
            }
            isMarked = isWrong;
        }
        std::swap(m_Drawn, m_MarkedDrawn);
        std::swap(m_DrawnLevels, m_MarkedLevels);
        std::swap(m_Drawing, m_MarkedDrawing);
    }
}

/// Writes the drawn units, opening and closing tags wherever the set of open tags changes.
void LogicalTextShaper::Emit(View line, std::u32string& shaped)
{
    static const std::vector<std::u32string> NoTags;
    const std::vector<std::u32string>* open = &NoTags;
    const auto changeTo = [&](const std::vector<std::u32string>& wanted) {
        if (&wanted == open)
            return;
        const auto [kept, _] = std::ranges::mismatch(*open, wanted);
        const auto shared = static_cast<std::size_t>(kept - open->begin());
        for (std::size_t k = open->size(); k-- > shared;)
            shaped += ClosingTagOf((*open)[k]);
        for (std::size_t k = shared; k < wanted.size(); ++k)
            shaped += wanted[k];
        open = &wanted;
    };
    for (const std::uint32_t index : m_Drawing) {
        if (index == DrawnRightToLeftMark || index == DrawnLeftToRightMark) {
            shaped += index == DrawnRightToLeftMark ? RightToLeftMark : LeftToRightMark;
            continue;
        }
        const Unit& unit = m_Units[index];
        changeTo(m_TagSets[unit.Tags]);
        if (unit.IsPlaceholder)
            shaped += line.substr(unit.Begin, unit.Length);
        else
            shaped += unit.Shown;
    }
    changeTo(NoTags);
}

}  // namespace Thalor::Framework::Text
