#include "framework/io/Record.h"
#include "framework/io/SaveUtil.h"

#include <benchmark/benchmark.h>

#include <fmt/format.h>

namespace Thalor::Framework::IO {
namespace {

/// Shaped as a feed's entry: a few dozen fields of numbers, flags and texts.
struct Entry : Record {
    int32_t Id = 0;
    std::vector<std::string> Texts = std::vector<std::string>(12);
    std::vector<int32_t> Numbers = std::vector<int32_t>(12);
    std::array<bool, 8> Flags{};

    void ListFields(FieldList& fields) override
    {
        fields("Id", Id);
        for (size_t i = 0; i < Texts.size(); ++i)
            fields(Names[i], Texts[i]);
        for (size_t i = 0; i < Numbers.size(); ++i)
            fields(Names[12 + i], Numbers[i]);
        for (size_t i = 0; i < Flags.size(); ++i)
            fields(Names[24 + i], Flags[i]);
    }

    static inline const std::vector<std::string> Names = [] {
        std::vector<std::string> names;
        for (int i = 0; i < 32; ++i)
            names.push_back(fmt::format("Field{}", i));
        return names;
    }();
};

struct Feed : Record {
    std::vector<Entry> Entries;

    void ListFields(FieldList& fields) override { fields("Entries", Entries); }
};

/// About 4 MB of a feed's kept copy.
const std::string& FeedText()
{
    static const std::string text = [] {
        Feed feed;
        feed.Entries.resize(5000);
        for (int i = 0; i < int(feed.Entries.size()); ++i) {
            Entry& entry = feed.Entries[size_t(i)];
            entry.Id = i;
            for (std::string& text : entry.Texts)
                text = fmt::format("متن {} of entry {}", i % 97, i);
            for (int32_t& number : entry.Numbers)
                number = i * 7;
            entry.Flags[size_t(i) % 8] = true;
        }
        return SaveUtil::SaveToXmlContent(feed);
    }();
    return text;
}

/// One element at a time, as the game reads a kept copy and a feed, or through a tree of the whole document, as it
/// did before.
void LoadFeed(benchmark::State& state, void (*load)(IStreamable&, std::string_view))
{
    for (auto _ : state) {
        Feed feed;
        load(feed, FeedText());
        benchmark::DoNotOptimize(feed.Entries.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations() * FeedText().size()));
}
BENCHMARK_CAPTURE(LoadFeed, Streamed, SaveUtil::LoadFromXmlContent)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LoadFeed, ThroughTree, SaveUtil::LoadFromXmlDocument)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Thalor::Framework::IO
