/*
 * Checks the engine's basic value types and conversions with small worked cases: rotations,
 * curves, dates, text, hashes, compression and data files. Each test stands alone, with no fixture
 * or shared state beyond a tolerance. Much of it concerns edges, where a function must clamp,
 * replace or throw in a definite way that other code can count on.
 */
#include "engine/core/AnimationCurve.h"
#include "engine/core/Calendar.h"
#include "engine/core/Compression.h"
#include "engine/core/Crypto.h"
#include "engine/core/DataNode.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/core/Utf8.h"
#include "support/Matchers.h"

#include <gmock/gmock.h>

namespace Thalor {
namespace {

/// Rotations in single precision are good to about a hundredth, of a unit or of a degree.
constexpr float RotationTolerance = 1e-2f;

TEST(Math, RotationsFollowTheLeftHandedConvention)
{
    EXPECT_TRUE(IsNear(Math::Euler(0, 90, 0) * Axis::Forward, Axis::Right, RotationTolerance));
    // A positive turn about x tips forward downwards, not up.
    EXPECT_TRUE(IsNear(Math::Euler(90, 0, 0) * Axis::Forward, -Axis::Up, RotationTolerance));
    // Angles come back in the range from 0 to 360, so -20 is read as 340.
    EXPECT_TRUE(IsNear(Math::EulerAngles(Math::Euler(-20, 200, 35)), Vector3(340, 200, 35), RotationTolerance));
    // At a pitch of 90 the turns about y and z share one axis; the whole turn is then given to y
    // and z stays 0.
    EXPECT_TRUE(IsNear(Math::EulerAngles(Math::Euler(90, 40, 0)), Vector3(90, 40, 0), RotationTolerance));
    EXPECT_TRUE(IsNear(Math::EulerAngles(Math::LookRotation({-1, -1, 0})), Vector3(45, 270, 0), RotationTolerance));
}

TEST(Math, DegenerateInputGivesNoNaN)
{
    EXPECT_EQ(Math::Normalized(Vector3()), Vector3());
    EXPECT_EQ(Math::LookRotation({}), Quaternion());
    // Looking along the up axis leaves no sideways direction to derive from it, just as opposite
    // vectors leave no single axis to turn about. Both must still give a valid rotation.
    EXPECT_TRUE(IsNear(Math::LookRotation(Axis::Up) * Axis::Forward, Axis::Up, RotationTolerance));
    EXPECT_TRUE(IsNear(Math::FromToRotation(Axis::Up, -Axis::Up) * Axis::Up, -Axis::Up, RotationTolerance));
    EXPECT_EQ(Math::Angle(Vector3(), Vector3(-1)), 0);
    EXPECT_EQ(Math::RoundToInt(NAN), 0);
    EXPECT_EQ(Math::FloorToInt(1e30), std::numeric_limits<int>::max());
}

TEST(Math, SmoothDampArrivesWithoutOvershooting)
{
    float value = 0;
    float velocity = 0;
    for (int frame = 0; frame < 120; ++frame) {
        // The velocity is passed by reference and carries the motion from frame to frame. 120
        // frames of 1/60 are 2 seconds, ten times the smoothing time.
        value = Math::SmoothDamp(value, 10, velocity, 0.2f, Math::Infinity, 1 / 60.0f);
        ASSERT_LE(value, 10);
    }
    EXPECT_NEAR(value, 10, 1e-3);
}

TEST(AnimationCurve, InterpolatesAndWrapsEachEndItsOwnWay)
{
    AnimationCurve curve = AnimationCurve::Linear({{1, 0}, {3, 4}});
    EXPECT_FLOAT_EQ(curve.Evaluate(1.5f), 1);
    EXPECT_FLOAT_EQ(curve.Evaluate(9), 4);
    curve.PreWrap = CurveWrap::Loop;
    curve.PostWrap = CurveWrap::PingPong;
    // The keys span 1 to 3, a length of 2. Looping moves 0.5 to 2.5, where the line of slope 2
    // gives 3; ping-pong reflects 4.5, which is 1.5 past the end, back to 1.5, which gives 1.
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 3);
    EXPECT_FLOAT_EQ(curve.Evaluate(4.5f), 1);
    // A curve built from plain keys is flat at both of them: 3 * 0.25² - 2 * 0.25³ = 0.15625.
    EXPECT_FLOAT_EQ((AnimationCurve{{0, 0}, {1, 1}}).Evaluate(0.25f), 0.15625f);
}

TEST(Random, IntegersExcludeTheUpperBound)
{
    RandomGenerator random(7);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i)
        seen.insert(random.Range(-2, 2));
    EXPECT_THAT(seen, testing::ElementsAre(-2, -1, 0, 1));
    // An empty range returns its lower bound instead of failing.
    EXPECT_EQ(random.Range(5, 5), 5);
}

TEST(Calendar, SpansAllYearsAndRefusesWhatDoesNotExist)
{
    // 0.9996 seconds are rounded to a full one, which carries the time over midnight into the
    // 29th. Days of the week count from Sunday as 0, so 4 is Thursday.
    const CalendarTime leapDay = CalendarTime(2024, 2, 28, 23, 59, 59).AddSeconds(0.9996);
    EXPECT_EQ(std::tuple(leapDay.Month(), leapDay.Day(), leapDay.Hour(), leapDay.DayOfWeek()), std::tuple(2, 29, 0, 4));
    EXPECT_EQ(CalendarTime::UnixEpoch().Ticks(), 621'355'968'000'000'000);
    EXPECT_THROW(CalendarTime(2023, 2, 29), std::out_of_range);
    EXPECT_THROW(CalendarTime(9999, 12, 31).AddSeconds(86'400), std::out_of_range);
    // A huge amount must be refused before it is turned into an integer that cannot hold it.
    EXPECT_THROW(CalendarTime().AddSeconds(1e300), std::out_of_range);
}

TEST(Strings, FormatsPatternsFromData)
{
    // Doubled braces stand for a literal one, and D2 counts digits without the sign, so -5 becomes
    // -05.
    EXPECT_EQ(Strings::Format("{1} {0:F2} {{{2:D2}}}", 59, "fps", -5), "fps 59.00 {-05}");
    // 2.25 rounds its half away from zero to 2.3, a float prints as its own short form, and -0.2
    // rounds to 0 without a minus sign.
    EXPECT_EQ(Strings::Format("{0:N0} {1:00.0} {2} {3:F0}", 1234567, 2.25, 0.1f, -0.2), "1,234,567 02.3 0.1 0");
    // In turn: an index with no argument, an unclosed brace, a stray closing brace, an unknown
    // format and an index that is no number.
    for (const char* pattern : {"{1}", "{0", "}", "{0:Q}", "{x}"})
        EXPECT_THROW(Strings::Format(pattern, 1), std::invalid_argument) << pattern;
}

TEST(Strings, ParsesOnlyWholeNumbersInRange)
{
    EXPECT_EQ(Strings::Parse<int>(" +12\n"), 12);
    // The last text is one more than the largest 32-bit value; it fails instead of wrapping to 0.
    for (const char* text : {"", "12x", "-1", "0x10", "4294967296"})
        EXPECT_FALSE(Strings::Parse<uint32_t>(text)) << text;
    EXPECT_FALSE(Strings::Parse<float>("inf"));
}

TEST(Utf8, RoundTripsAndReplacesWhatIsNotText)
{
    EXPECT_EQ(Utf8::Decode("aس€😀"), U"aس€😀");
    EXPECT_EQ(Utf8::Encode(U"aس€😀"), "aس€😀");
    // An overlong zero, an encoded surrogate and a cut sequence each become one replacement
    // character, not one per byte.
    EXPECT_EQ(Utf8::Decode("\xC0\x80-\xED\xA0\x80-\xE2\x82"), U"\uFFFD-\uFFFD-\uFFFD");
}

TEST(Utf8, KnowsLettersAndSmallFormsBeyondAscii)
{
    EXPECT_EQ(Utf8::ToLower("ÉCOLE ΔΙΚΗ آB"), "école δικη آb");
    for (const char32_t letter : {U'a', U'7', U'é', U'ب', U'۵', U'中'})
        EXPECT_TRUE(Utf8::IsLetterOrDigit(letter)) << uint32_t(letter);
    for (const char32_t other : {U' ', U'-', U'،', U' ', U'—'})
        EXPECT_FALSE(Utf8::IsLetterOrDigit(other)) << uint32_t(other);
    // The replacement character is itself valid text, so finding it in a string does not show that
    // the bytes were broken.
    EXPECT_TRUE(Utf8::IsValid("aé�"));
    EXPECT_FALSE(Utf8::IsValid("Caf\xE9"));
}

TEST(Crypto, MatchesPublishedVectors)
{
    EXPECT_EQ(Crypto::ToHex(Crypto::Md5({})), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Crypto::ToHex(Crypto::Sha1(AsBytes("abc"))), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(Crypto::ToHex(Crypto::DeriveKey(AsBytes("password"), AsBytes("salt"), 2, 8)), "ea4a2cc4f20793e6");
    EXPECT_EQ(Crypto::ToBase64(AsBytes("fooba")), "Zm9vYmE=");
    // Line breaks inside Base64 are skipped, while any other foreign character, as in the next
    // line, gives no result.
    EXPECT_EQ(Crypto::FromBase64("Zm9v\nYmE="), ToBytes("fooba"));
    EXPECT_FALSE(Crypto::FromBase64("Zm9*"));

    const Bytes key{0x01, 0x23, 0x45, 0x67, 0x89, 0xab, 0xcd, 0xef};
    const Bytes vector{0x12, 0x34, 0x56, 0x78, 0x90, 0xab, 0xcd, 0xef};
    const Bytes cipher = Crypto::EncryptDes(AsBytes("Now is the time "), key, vector);
    // The 16 bytes fill two blocks exactly, and padding adds a further one, so only the start is
    // compared.
    EXPECT_THAT(Crypto::ToHex(cipher), testing::StartsWith("e5c7cdde872bf27c43e934008c389c0f"));
    EXPECT_EQ(Crypto::DecryptDes(cipher, key, vector), ToBytes("Now is the time "));
    // Without the padding block the text ends in a space, 0x20, which is no valid padding length
    // for blocks of 8, so decryption reports failure.
    EXPECT_FALSE(Crypto::DecryptDes(std::span(cipher).first(16), key, vector));
}

TEST(Compression, RefusesCutAndOversizedStreams)
{
    using namespace Compression;
    const Bytes plain(100'000, 'x');
    for (const Container container : {Container::Gzip, Container::RawDeflate}) {
        const Bytes packed = Compress(plain, container);
        EXPECT_EQ(Decompress(packed, container), plain);
        // The last argument is the most bytes that may come out; one too few must throw instead of
        // returning a shortened result.
        EXPECT_THROW(Decompress(packed, container, plain.size() - 1), std::runtime_error);
        EXPECT_THROW(Decompress(std::span(packed).first(packed.size() / 2), container), std::runtime_error);
    }
}

TEST(DataNode, KeepsFileOrderAndNamesFileLineAndKeyOfABadEntry)
{
    const DataNode root =
        DataNode::Parse("[zebra]\nspeed = 3\ntint = '#FF000080'\n[ant]\nlegs = [6, 'x']\n", "zoo.toml");
    // The entries keep the order of the file, where sorting would put ant first.
    EXPECT_EQ(root.Items().front().Key(), "zebra");
    EXPECT_EQ(root["zebra"]["speed"].AsFloat(), 3);
    EXPECT_EQ(root["zebra"]["tint"].AsColor(), Color::Red.WithAlpha(128 / 255.0f));

    const auto failsWith = [](const char* text) {
        return testing::ThrowsMessage<DataError>(testing::StartsWith(text));
    };
    EXPECT_THAT([&] { root["ant"]["legs"].AsInts(); }, failsWith("zoo.toml:5: ant.legs[1]: must be a whole number"));
    EXPECT_THAT([&] { root["ant"]["speed"]; }, failsWith("zoo.toml:4: ant.speed: is missing"));
    EXPECT_THAT([] { DataNode::Parse("\na = = 1", "bad.toml"); }, failsWith("bad.toml:2:"));
}

}  // namespace
}  // namespace Thalor
