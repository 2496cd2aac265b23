// Feeds a fuzz target its corpus, and then seeded mutations of it: fuzz_NAME CORPUS_DIR [RUNS [SEED]].

#include "Fuzz.h"

#include "engine/core/Crypto.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/storage/Files.h"
#include "support/LargestAllocation.h"

#include <sys/resource.h>

using namespace Thalor;

namespace {

constexpr int DefaultRuns = 20'000;
constexpr int MaxEditsPerInput = 6;
/// Generous even under the sanitizers: a decoder that takes longer over a few kilobytes has run away.
constexpr double MaxSecondsPerInput = 2;
/// As libFuzzer's -rss_limit_mb, which also bounds what one request of memory may ask for: a block sized by what the
/// input claims is a fault even when its pages are never touched and so never become resident.
constexpr long MaxMegabytes = 1024;

long PeakResidentKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

std::vector<Bytes> ReadCorpus(const std::filesystem::path& folder)
{
    std::vector<Bytes> corpus;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        corpus.push_back(Files::ReadBytes(entry.path()));
    std::ranges::sort(corpus);
    return corpus;
}

void Edit(Bytes& input, const Bytes& donor, RandomGenerator& random)
{
    constexpr std::array<uint8_t, 8> EdgeBytes{0, 1, 0x7F, 0x80, 0xFF, '<', '&', '9'};
    const auto upTo = [&](size_t limit) { return size_t(random.Next() % (limit + 1)); };

    const size_t at = upTo(input.size());
    const auto here = input.begin() + at;
    const size_t span = upTo(std::min<size_t>(input.size() - at, 8));
    switch (random.Range(0, 6)) {
    case 0: input.resize(at); break;
    case 1: input.erase(here, here + span); break;
    case 2: std::fill_n(here, span, EdgeBytes[upTo(EdgeBytes.size() - 1)]); break;
    case 3: input.insert(here, uint8_t(random.Next())); break;
    case 4: std::generate_n(here, std::min<size_t>(span, 1), [&] { return uint8_t(random.Next()); }); break;
    default:
        const size_t from = upTo(donor.size());
        input.insert(here, donor.begin() + from, donor.begin() + from + upTo(donor.size() - from));
    }
}

bool Survives(const Bytes& input)
{
    std::string fault;
    const auto start = std::chrono::steady_clock::now();
    const LargestAllocation largest;
    try {
        FuzzOne(input);
    } catch (const std::exception& error) {
        fault = error.what();
    }
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    if (fault.empty() && took.count() > MaxSecondsPerInput)
        fault = fmt::format("took {:.1f} s", took.count());
    if (fault.empty() && PeakResidentKilobytes() > MaxMegabytes * 1024)
        fault = fmt::format("reached {} MiB", PeakResidentKilobytes() / 1024);
    if (fault.empty() && largest.Size() >> 20 >= size_t(MaxMegabytes))
        fault = fmt::format("asked for {} MiB at once", largest.Size() >> 20);
    if (!fault.empty())
        fmt::print(stderr, "{}\nInput, in Base64: {}\n", fault, Crypto::ToBase64(input));
    return fault.empty();
}

}  // namespace

int main(int argc, char** argv)
{
    const std::vector<Bytes> corpus = argc > 1 ? ReadCorpus(argv[1]) : std::vector<Bytes>();
    if (corpus.empty()) {
        fmt::print(stderr, "usage: {} CORPUS_DIR [RUNS [SEED]]\n", argv[0]);
        return 2;
    }
    if (!std::ranges::all_of(corpus, Survives))
        return 1;

    const int runs = argc > 2 ? Strings::Parse<int>(argv[2]).value() : DefaultRuns;
    RandomGenerator random(argc > 3 ? Strings::Parse<uint64_t>(argv[3]).value() : 1);
    const auto pick = [&]() -> const Bytes& { return corpus[random.Next() % corpus.size()]; };
    for (int run = 0; run < runs; ++run) {
        Bytes input = pick();
        for (int edits = random.Range(1, MaxEditsPerInput + 1); edits > 0; --edits)
            Edit(input, pick(), random);
        if (!Survives(input))
            return 1;
    }
    fmt::print("Survived {} inputs\n", corpus.size() + size_t(runs));
}
