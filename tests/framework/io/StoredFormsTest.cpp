/*
 * Checks the stored forms of records and settings: enciphered prefs, Xml and binary files,
 * compressed texts, plugin settings and the Xml parser. The usual path is to save through SaveUtil
 * or SecurePrefs, read the result back, then alter the stored text or bytes and expect a refusal.
 * Two tests go further: one compares the cipher with the openssl program run through a shell, the
 * other cuts a writer off at random moments and looks at what its store holds. SecurePrefs reports
 * tampering through HasBeenEdited, a flag shared by its reads, so its state before a read matters
 * to what a check proves.
 */
#include "SampleRecords.h"
#include "engine/core/Compression.h"
#include "engine/core/Crypto.h"
#include "engine/core/Random.h"
#include "engine/storage/Files.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/PrefsStore.h"
#include "engine/storage/TempDir.h"
#include "framework/core/Utility.h"
#include "framework/io/SaveUtil.h"
#include "framework/io/SecurePrefs.h"
#include "framework/io/XmlDocument.h"
#include "framework/io/XmlParser.h"
#include "framework/io/settings/GameSecrets.h"
#include "framework/io/settings/SettingsManager.h"
#include "support/EngineTest.h"
#include "support/RandomKill.h"

#include <gmock/gmock.h>

namespace Thalor::Framework::IO {
namespace {

using StoredForms = EngineTest;
using Text = Holder<std::string>;

// Joins what Xml must escape, the end of a CDATA section and letters of more than one byte, so
// that lost escaping or a count of letters instead of bytes shows up.
const std::string Awkward = "a<b & \"c\" ]]> سلام";

// Gathers what a shell command prints, byte by byte, so that zero bytes in cipher text survive. A
// failing exit status fails the test but still returns what was read.
std::string OutputOf(const std::string& command)
{
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    // The character stays an int until it is known not to be EOF: as a char, byte 0xFF could pass
    // for the end.
    for (int c = std::fgetc(pipe); c != EOF; c = std::fgetc(pipe))
        output += char(c);
    // Closed only after reading to the end, because pclose waits for the command, which might
    // itself be waiting for its output to be read.
    EXPECT_EQ(pclose(pipe), 0) << command;
    return output;
}

/// Runs the openssl program over `data`, with the key that it derives itself.
std::string OpenSsl(std::string_view direction, ByteSpan data, ByteSpan vector, std::string_view password)
{
    // The vector serves twice, as the salt of the key and as the cipher's starting vector. The
    // derived key is printed as hex pairs with colons, which tr strips because enc wants bare
    // digits. The data travels as base64, since a command line cannot carry arbitrary bytes.
    return OutputOf(fmt::format(
        "key=$(openssl kdf -keylen 8 -kdfopt digest:SHA1 -kdfopt pass:{0} -kdfopt hexsalt:{1} -kdfopt iter:1000 PBKDF2 "
        "| tr -d ':\\n') && echo {2} | openssl base64 -d -A "
        "| openssl enc {3} -des-cbc -provider legacy -provider default -K $key -iv {1}",
        password, SaveUtil::ConvertBytesToString(vector), Crypto::ToBase64(data), direction));
}

// Two implementations are set against each other because a mistake made alike in Encrypt and
// TryDecrypt would cancel out in a plain round trip.
TEST_F(StoredForms, TheCipherAgreesWithAnotherImplementationBothWays)
{
    const std::string xml = SaveUtil::SaveToXmlContent(Text(Awkward));
    // Once decoded, the text is the eight-byte vector followed by the cipher's output, hence the
    // split at 8 below.
    const Bytes ours = *Crypto::FromBase64(SecurePrefs::Encrypt(xml, "secret"));
    EXPECT_EQ(OpenSsl("-d", ByteSpan(ours).subspan(8), ByteSpan(ours).first(8), "secret"), xml);

    const std::string vector = "12345678";
    // The other way round: the vector is put in front of openssl's output by hand, in the layout
    // that TryDecrypt expects.
    const std::string theirs =
        Crypto::ToBase64(AsBytes(vector + OpenSsl("-e", AsBytes(xml), AsBytes(vector), "secret")));
    std::string text;
    EXPECT_TRUE(SecurePrefs::TryDecrypt(theirs, "secret", text));
    EXPECT_EQ(text, xml);
    // Vector, text and passwords are fixed here, so this refusal comes out the same at every run.
    // Under a fresh vector a wrong password could now and then yield garbage instead.
    EXPECT_FALSE(SecurePrefs::TryDecrypt(theirs, "another", text));
}

TEST_F(StoredForms, TheStoreNoticesEditsAndSaysOnlyWhyItCannotDecipher)
{
    // An entry is kept under the MD5 of its name, and its checksum under the same hash with a
    // prefix. The test needs that key to alter the entry behind the back of SecurePrefs.
    const std::string entry = Utility::GenerateMD5("name");
    const auto read = [](std::string_view password, bool wasEdited) {
        // Starts the flag at the opposite of what is expected, so a read that leaves it alone
        // fails the check. For an unedited value it starts true and GetString must clear it.
        SecurePrefs::HasBeenEdited = !wasEdited;
        std::string text = SecurePrefs::GetString("name", password);
        EXPECT_EQ(SecurePrefs::HasBeenEdited, wasEdited) << text;
        return text;
    };
    SecurePrefs::SetString("name", "value", "pass");
    EXPECT_TRUE(Prefs::Has(entry) && Prefs::Has("CHECKSUM" + entry));
    EXPECT_EQ(read("pass", false), "value");
    // Without a check of its own, the cipher may now and then take a wrong password for garbage.
    EXPECT_NE(read("wrong", false), "value");

    // Replaces the cipher text alone, so the stored checksum still belongs to "value". The read
    // gives the new text and raises the flag.
    Prefs::SetString(entry, SecurePrefs::Encrypt("other", "pass"));
    EXPECT_EQ(read("pass", true), "other");
    SecurePrefs::SetString("name", "value", "pass");
    // A missing checksum counts as an edit too, although the value itself is untouched.
    Prefs::Delete("CHECKSUM" + entry);
    EXPECT_EQ(read("pass", true), "value");

    SecurePrefs::HasBeenEdited = false;
    // With three arguments the fallback comes second and the password last, and an absent name
    // leaves the flag alone. The form with two arguments, below, raises it for the same absent
    // name.
    EXPECT_EQ(SecurePrefs::GetString("never", "fallback", "pass"), "fallback");
    EXPECT_FALSE(SecurePrefs::HasBeenEdited);
    EXPECT_EQ(SecurePrefs::GetString("never", "pass"), "");
    EXPECT_TRUE(SecurePrefs::HasBeenEdited);

    const std::string plain = "the player's own words";
    const std::string cipherText = SecurePrefs::Encrypt(plain, "pass");
    const std::string again = SecurePrefs::Encrypt(plain, "pass");
    std::string text;
    EXPECT_NE(again, cipherText) << "each text has a fresh vector";
    EXPECT_TRUE(SecurePrefs::TryDecrypt(again, "pass", text) && text == plain);
    Bytes cut = *Crypto::FromBase64(cipherText);
    // One byte short, the data is no longer a whole number of the cipher's eight-byte blocks.
    cut.pop_back();
    // The stale word shows whether a failed call still replaces what the caller's text held.
    text = "stale";
    testing::internal::CaptureStdout();
    EXPECT_FALSE(SecurePrefs::TryDecrypt("", "pass", text));
    EXPECT_EQ(text, "");
    // Output waiting in the C library's buffer must reach the capture before the capture is read.
    std::fflush(stdout);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    // Three ways to be unreadable: a broken last block, a text cut to 12 characters, and no base64
    // at all. The 12 characters decode to nine bytes, the vector and a single byte of cipher. The
    // last text contains the password, so a message that quoted its input would be caught.
    for (const std::string& bad : {Crypto::ToBase64(cut), cipherText.substr(0, 12), std::string("not base64, pass")}) {
        testing::internal::CaptureStdout();
        const bool isRead = SecurePrefs::TryDecrypt(bad, "pass", text);
        std::fflush(stdout);
        const std::string said = testing::internal::GetCapturedStdout();
        EXPECT_FALSE(isRead);
        // A refusal explains itself in exactly one line, and that line may quote neither password,
        // cipher text nor plain words.
        EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
        for (const std::string& secret : {std::string("pass"), cipherText.substr(0, 12), plain})
            EXPECT_EQ(said.find(secret), std::string::npos) << said;
    }
}

// Never returns, so it has to be ended from outside. The round number is padded with zeros to
// 20,000 characters: round 7 is 19,999 zeros and a 7. Whichever round was stored last, the reader
// therefore knows its length.
[[noreturn]] void StoreForEver(const std::filesystem::path& file)
{
    const PrefsStore store(file);
    for (int round = 1;; ++round)
        SecurePrefs::SetString("progress", fmt::format("{:0>20000}", round), "pass");
}

TEST(SecurePrefsStore, AValueAndItsChecksumAreStoredInOneFlush)
{
    const LogCapture logs;
    const TempDir folder;
    RandomGenerator random(2);
    int stored = 0;
    // Makes at least 20 kills, and goes on beyond them until one value has been found. The cap of
    // 300 turns a store that never saves into a failure instead of an endless loop.
    for (int kills = 0; kills < 20 || stored == 0; ++kills) {
        ASSERT_LT(kills, 300) << "No save ever got through";
        KillAtRandomMoment(random, kills, [&] { StoreForEver(folder / "prefs.db"); });

        // Opened anew after each kill, on the same file that the next round's writer goes on with.
        const PrefsStore store(folder / "prefs.db");
        // A kill before the first completed save leaves no key. That is a proper outcome, but it
        // proves nothing and is not counted.
        if (!SecurePrefs::HasKey("progress"))
            continue;
        const std::string value = SecurePrefs::GetString("progress", "pass");
        // A value that had reached the file without its own checksum would raise the flag here.
        ASSERT_FALSE(SecurePrefs::HasBeenEdited) << "after kill " << kills;
        ASSERT_EQ(value.size(), 20'000u);
        ++stored;
    }
}

TEST_F(StoredForms, EveryStoreGivesTheRecordBackAndRefusesAWrongPassword)
{
    using namespace SaveUtil;
    const Text saved(Awkward);
    // The folder is not made here, so saving to the file has to make it. The Xml and the binary
    // store share this path, the later one replacing the earlier one's file.
    const auto file = DataDir.Path() / "new folder" / "record";
    const std::pair<std::function<void(Password)>, std::function<void(Text&, Password)>> stores[] = {
        {[&](Password p) { SaveXmlToPrefs(saved, "x", p); }, [&](Text& t, Password p) { LoadXmlFromPrefs(t, "x", p); }},
        {[&](Password p) { SaveBinaryToPrefs(saved, "b", p); },
         [&](Text& t, Password p) { LoadBinaryFromPrefs(t, "b", p); }},
        {[&](Password p) { SaveToXmlFile(saved, file, p); }, [&](Text& t, Password p) { LoadFromXmlFile(t, file, p); }},
        {[&](Password p) { SaveToBinaryFile(saved, file, p); },
         [&](Text& t, Password p) { LoadFromBinaryFile(t, file, p); }},
    };
    for (const auto& [save, load] : stores) {
        Text loaded;
        // "secret" must stay last: the refusal after this loop needs a store that was left
        // enciphered under a password.
        for (const Password password : {Password(), Password(""), Password("secret")}) {
            save(password);
            // Loads into a fresh record, since one kept from the round before would already hold
            // the expected text.
            load(loaded = Text(), password);
            EXPECT_EQ(loaded.Field, Awkward);
        }
        EXPECT_THROW(load(loaded, "another"), IOError);
    }
}

// Lists no field, which reduces its stored form to the declaration and an empty root.
struct Nothing : Record {
    void ListFields(FieldList&) override {}
};

TEST_F(StoredForms, WholeFormsHaveTheirExactShapeAndRefuseWhatIsNotThere)
{
    using namespace SaveUtil;
    const std::string empty = SaveToXmlContent(Nothing());
    EXPECT_EQ(empty, R"(<?xml version="1.0" encoding="utf-8" standalone="yes"?><Root />)");
    Nothing nothing;
    LoadFromXmlContent(nothing, empty);
    // The root's name is matched by case, so `<root />` is refused like a text without any root.
    for (const std::string_view text : {"", "<root />"})
        EXPECT_THAT([&] { LoadFromXmlContent(nothing, text); },
                    testing::ThrowsMessage<DataFormatError>(testing::StrEq("Invalid Xml content")))
            << text;
    EXPECT_THROW(LoadXmlFromPrefs(nothing, "absent"), DataFormatError);
    EXPECT_THROW(SaveXmlToPrefs(nothing, ""), std::invalid_argument);
    EXPECT_THROW(LoadFromXmlFile(nothing, DataDir.Path() / "absent"), FileNotFoundError);

    EXPECT_EQ(ConvertBytesToString(Bytes{0x0A, 0xFF}), "0AFF");
    // Lower case is accepted, and an odd digit at the end is dropped: "0aff1" gives 0A and FF.
    EXPECT_EQ(ConvertStringToBytes("0aff1"), (Bytes{0x0A, 0xFF}));
    EXPECT_THROW(ConvertStringToBytes("0g"), DataFormatError);

    // Files are replaced through a temporary file beside them that no earlier write left behind.
    const auto file = DataDir.Path() / "data.xml";
    // These leftovers occupy two temporary names. A save must neither take them over nor leave a
    // file of its own, so two saves later the folder still has just three names with this
    // beginning.
    Files::Write(DataDir.Path() / "data.xml_Tmp0", AsBytes("old"));
    Files::Write(DataDir.Path() / "data.xml_Tmp1", AsBytes("old"));
    SaveToXmlFile(Text("new"), file);
    SaveToXmlFile(Text("newer"), file);
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(DataDir.Path()))
        if (entry.path().filename().string().starts_with("data"))
            names.push_back(entry.path().filename().string());
    // A directory is listed in no particular order, so the names are sorted before they are
    // compared.
    std::ranges::sort(names);
    EXPECT_EQ(names, (std::vector<std::string>{"data.xml", "data.xml_Tmp0", "data.xml_Tmp1"}));
    Text loaded;
    LoadFromXmlFile(loaded, file);
    EXPECT_EQ(loaded.Field, "newer");
}

TEST_F(StoredForms, CompressedBytesMustBeAsManyAsTheyClaim)
{
    Text loaded;
    const std::string content = SaveUtil::CompressBytes(Text(Awkward));
    SaveUtil::DecompressBytes(content, loaded);
    EXPECT_EQ(loaded.Field, Awkward);

    // The last four bytes state the length before compression. They are copied out with memcpy
    // because they need not be aligned for an int32_t.
    Bytes lying = *Crypto::FromBase64(content);
    int32_t stated = 0;
    std::memcpy(&stated, &lying[lying.size() - sizeof stated], sizeof stated);
    EXPECT_EQ(stated, std::ssize(SaveUtil::SaveToBinaryContent(Text(Awkward))));
    // Changes one byte of the stated length, the lowest on a little-endian machine, while the
    // compressed data stays intact. Only a comparison of claim and result can notice it.
    ++lying[lying.size() - 4];
    EXPECT_THROW(SaveUtil::DecompressBytes(Crypto::ToBase64(lying), loaded), IOError);
    // Decodes to two bytes, too few to hold even the four-byte length.
    EXPECT_THROW(SaveUtil::DecompressBytes("AAA=", loaded), IOError);
}

TEST_F(StoredForms, CompressedTextIsBareDeflateInBase64AndMayCarryAByteOrderMark)
{
    const std::string content = SaveUtil::Compress(Awkward);
    // Unpacked directly as raw deflate, which shows that no zlib or gzip header was written around
    // it.
    const Bytes deflated = *Crypto::FromBase64(content);
    EXPECT_EQ(AsText(Compression::Decompress(deflated, Compression::Container::RawDeflate)), Awkward);
    EXPECT_EQ(SaveUtil::Decompress(content), Awkward);

    // EF BB BF is the byte order mark in UTF-8. Decompress must drop it, as the result is compared
    // with the unmarked text.
    const std::string marked = "\xEF\xBB\xBF" + Awkward;
    EXPECT_EQ(SaveUtil::Decompress(
                  Crypto::ToBase64(Compression::Compress(AsBytes(marked), Compression::Container::RawDeflate))),
              Awkward);
    EXPECT_THROW(SaveUtil::Decompress("not base64!"), IOError);

    Text loaded;
    SaveUtil::DecompressXml(loaded, SaveUtil::CompressXml(Text(Awkward)));
    EXPECT_EQ(loaded.Field, Awkward);
}

TEST_F(StoredForms, SecretsComeFromTheDeploymentFileAlone)
{
    EXPECT_FALSE(Plugins::GameSecrets::Instance().SaveSecretKey().empty());
    EXPECT_EQ(Plugins::GameSecrets::Instance().SaveGameUrl(), "");

    Options.ConfigFile = DataDir.Path() / "ours.toml";
    // The second entry is enciphered under the key that the first one names, so reading "salt"
    // back needs both from this file.
    Files::Write(Options.ConfigFile, AsBytes(fmt::format("[ThalorSettings]\nGS_ENCRYPTION = 'ours'\nGS_MD5 = '{}'",
                                                         SecurePrefs::Encrypt("salt", "ours"))));
    // The option has to be set before the restart, after which the secrets are read from the new
    // file.
    Restart();
    EXPECT_EQ(Plugins::GameSecrets::Instance().MD5(), "salt");
    EXPECT_EQ(Plugins::GameSecrets::Instance().SaveSecretKey(), "");
}

// Its name has a capital, while the setting that enables it is written in lower case below.
struct Tapligh : Plugins::PluginSettings {
    std::string Name() const override { return "Tapligh"; }
};

TEST_F(StoredForms, SettingsStoreOnlyRealChangesAndSecretsAreCachedOnceRead)
{
    Plugins::SettingsManager store(DataDir.Path() / "absent.toml");
    EXPECT_EQ(store.GetInt("any", 7), 7);
    // Zero, false and no text equal what an unset name already stands for, so nothing is stored
    // and the fallback "absent" still comes back.
    store.Set("count", 0);
    store.Set("flag", false);
    store.Set("text", std::optional<std::string_view>());
    for (const char* name : {"count", "flag", "text"})
        EXPECT_EQ(store.GetString(name, "absent"), "absent") << name;
    store.Set("count", 5);
    EXPECT_EQ(store.GetString("count", ""), "5");
    store.Set("flag", "tRUE");
    EXPECT_TRUE(store.GetBool("flag", false));
    store.Set("count", "five");
    EXPECT_THROW(store.GetInt("count", 0), DataFormatError);
    // Set reads the old value as a number to see whether it changes, so it trips over "five" as
    // GetInt does.
    EXPECT_THROW(store.Set("count", 5), DataFormatError);

    auto& secrets = Plugins::GameSecrets::Instance();
    auto& shared = Plugins::SettingsManager::Instance();
    shared.Set("tapligh", true);
    EXPECT_TRUE(Tapligh().IsEnabled());

    secrets.SetSaveSecretKey("save key");
    const std::string stored = shared.GetString("GS_SECRET", "");
    EXPECT_NE(stored.find_first_not_of(' '), std::string::npos);
    EXPECT_EQ(stored.find("save key"), std::string::npos);
    EXPECT_EQ(secrets.LoadString("GS_SECRET"), "save key");
    // Even the same secret is stored as a different text, because each encryption takes a fresh
    // vector.
    secrets.SetSaveSecretKey("save key");
    EXPECT_NE(shared.GetString("GS_SECRET", ""), stored);

    // Changes the stored form without the setter. The getter still gives "save key", as it answers
    // from its cache.
    shared.Set("GS_SECRET", SecurePrefs::Encrypt("changed underneath", secrets.EncryptionKey()));
    EXPECT_EQ(secrets.SaveSecretKey(), "save key");
    EXPECT_EQ(secrets.GiftCheckUrl(), "");
}

TEST(XmlParser, ReadsReferencesCommentsAndIndentedSections)
{
    XmlDocument document;
    // `&#x41;` is A in hexadecimal, and `&#1587;` is a Persian and Arabic letter in decimal.
    document.LoadXml("<?xml version='1.0'?><!-- note --><R a='&quot;&#x41;'>\n <T>&lt;&#1587;&amp;</T>\n"
                     " <C>\n <![CDATA[<x>]]></C><E/></R>");
    const XmlElement& root = *document.FindElement("R");
    EXPECT_EQ(root.GetAttributeValueAsString("a", ""), "\"A");
    EXPECT_EQ(root["T"]->Value, "<س&");
    // Only the end is checked, which leaves open whether the line break and space before the
    // section belong to the value.
    EXPECT_TRUE(root["C"]->Value.ends_with("<x>"));
    EXPECT_TRUE(root["E"]);
}

TEST(XmlParser, RefusesWhatIsMalformedOrEndless)
{
    std::string deep;
    // Running up to and including MaxDepth nests one element more than the limit.
    for (size_t depth = 0; depth <= XmlParser::MaxDepth; ++depth)
        deep = "<a>" + deep + "</a>";
    // 0x110000 lies one past the last Unicode code point, 0x10FFFF.
    for (const std::string& text :
         std::vector<std::string>{"<a>", "<a></b>", "<a b=1/>", "<a>&#;</a>", "<a>&#x110000;</a>", "<?xml never closed",
                                  "<a><![CDATA[open</a>", deep})
        EXPECT_THROW(XmlDocument().LoadXml(text), XmlParserException) << text.substr(0, 30);
}

}  // namespace
}  // namespace Thalor::Framework::IO
