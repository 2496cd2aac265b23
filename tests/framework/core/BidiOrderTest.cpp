#include "framework/core/text/Bidi.h"

#include "engine/core/Strings.h"

#include <filesystem>
#include <fstream>
#include <map>

namespace Thalor::Framework::Text {
namespace {

using Engine::Unicode::BidiClass;

const std::filesystem::path UnicodeFolder = "/usr/share/unicode";

/// A line of one of the conformance files, reduced to a right-to-left paragraph.
struct ConformanceCase {
    std::vector<char32_t> Codes;
    std::vector<BidiClass> Classes;
    std::vector<std::uint32_t> Order;
};

std::vector<std::string> Fields(std::string_view line, char separator)
{
    std::vector<std::string> fields;
    for (std::size_t at = 0;;) {
        const std::size_t end = line.find(separator, at);
        fields.emplace_back(line.substr(at, end - at));
        if (end == std::string_view::npos)
            return fields;
        at = end + 1;
    }
}

std::vector<std::string> Words(std::string_view text)
{
    std::vector<std::string> words;
    std::istringstream stream{std::string(text)};
    for (std::string word; stream >> word;)
        words.push_back(word);
    return words;
}

std::vector<std::uint32_t> Numbers(std::string_view text)
{
    std::vector<std::uint32_t> numbers;
    for (const std::string& word : Words(text))
        numbers.push_back(std::uint32_t(std::stoul(word)));
    return numbers;
}

/// Texts are cut into lines at line feeds before they are ordered, so a paragraph separator never reaches the order.
bool GameCanCarry(const std::vector<BidiClass>& classes)
{
    return std::ranges::find(classes, BidiClass::B) == classes.end();
}

/// The lines of BidiCharacterTest.txt whose paragraph runs right to left.
std::vector<ConformanceCase> CharacterCases()
{
    std::vector<ConformanceCase> cases;
    std::ifstream file(UnicodeFolder / "BidiCharacterTest.txt");
    for (std::string line; std::getline(file, line);) {
        if (line.empty() || line[0] == '#')
            continue;
        const std::vector<std::string> fields = Fields(line, ';');
        if (fields.size() < 5 || fields[2] != "1")
            continue;
        ConformanceCase entry;
        for (const std::string& word : Words(fields[0])) {
            entry.Codes.push_back(char32_t(std::stoul(word, nullptr, 16)));
            entry.Classes.push_back(Engine::Unicode::BidiClassOf(entry.Codes.back()));
        }
        entry.Order = Numbers(fields[4]);
        if (GameCanCarry(entry.Classes))
            cases.push_back(std::move(entry));
    }
    return cases;
}

/// The lines of BidiTest.txt that hold for a paragraph of level 1, with a stand-in character for each class.
std::vector<ConformanceCase> ClassCases()
{
    const std::map<std::string, BidiClass> names = {
        {"L", BidiClass::L},     {"R", BidiClass::R},     {"AL", BidiClass::AL},   {"EN", BidiClass::EN},
        {"ES", BidiClass::ES},   {"ET", BidiClass::ET},   {"AN", BidiClass::AN},   {"CS", BidiClass::CS},
        {"NSM", BidiClass::NSM}, {"BN", BidiClass::BN},   {"B", BidiClass::B},     {"S", BidiClass::S},
        {"WS", BidiClass::WS},   {"ON", BidiClass::ON},   {"LRE", BidiClass::LRE}, {"LRO", BidiClass::LRO},
        {"RLE", BidiClass::RLE}, {"RLO", BidiClass::RLO}, {"PDF", BidiClass::PDF}, {"LRI", BidiClass::LRI},
        {"RLI", BidiClass::RLI}, {"FSI", BidiClass::FSI}, {"PDI", BidiClass::PDI},
    };
    constexpr unsigned RightToLeft = 4;
    std::vector<ConformanceCase> cases;
    std::ifstream file(UnicodeFolder / "BidiTest.txt");
    std::vector<std::uint32_t> order;
    for (std::string line; std::getline(file, line);) {
        if (line.starts_with("@Reorder:")) {
            order = Numbers(line.substr(9));
            continue;
        }
        if (line.empty() || line[0] == '#' || line[0] == '@')
            continue;
        const std::vector<std::string> fields = Fields(line, ';');
        if (fields.size() < 2 || (std::stoul(fields[1], nullptr, 16) & RightToLeft) == 0)
            continue;
        ConformanceCase entry;
        for (const std::string& word : Words(fields[0])) {
            entry.Classes.push_back(names.at(word));
            entry.Codes.push_back(U'a');  // No bracket: the class file leaves brackets to the character file.
        }
        entry.Order = order;
        if (GameCanCarry(entry.Classes))
            cases.push_back(std::move(entry));
    }
    return cases;
}

/// How many cases the order drawn agrees with.
int Agreeing(const std::vector<ConformanceCase>& cases, std::vector<std::string>& failures)
{
    Bidi::Workspace workspace;
    std::vector<std::uint8_t> levels;
    std::vector<std::uint32_t> order;
    int agreeing = 0;
    for (const ConformanceCase& entry : cases) {
        levels.assign(entry.Codes.size(), 0);
        Bidi::ResolveLevels(entry.Codes, entry.Classes, levels, workspace);
        Bidi::Reorder(levels, order);
        if (order == entry.Order) {
            ++agreeing;
        } else if (failures.size() < 10) {
            std::string codes;
            for (const char32_t code : entry.Codes)
                codes += fmt::format("{:04X} ", std::uint32_t(code));
            failures.push_back(codes);
        }
    }
    return agreeing;
}

// The conformance files of the Unicode bidirectional algorithm, which Debian's unicode-data package ships.
TEST(BidiOrder, AgreesWithTheUnicodeConformanceFilesOnEveryRightToLeftParagraph)
{
    if (!std::filesystem::exists(UnicodeFolder / "BidiCharacterTest.txt") ||
        !std::filesystem::exists(UnicodeFolder / "BidiTest.txt"))
        GTEST_SKIP() << "The Unicode conformance files are missing: install the unicode-data package "
                        "(scripts/setup does)";

    for (const auto& [name, cases] :
         {std::pair("BidiCharacterTest.txt", CharacterCases()), std::pair("BidiTest.txt", ClassCases())}) {
        std::vector<std::string> failures;
        const int agreeing = Agreeing(cases, failures);
        std::cout << fmt::format("{}: {} right-to-left lines used, {} agree\n", name, cases.size(), agreeing);
        EXPECT_GT(cases.size(), 1000u) << name;
        EXPECT_EQ(agreeing, int(cases.size())) << name << ", first failures:\n" << Strings::Join(failures, "\n");
    }
}

}  // namespace
}  // namespace Thalor::Framework::Text
