/*
 * Turns records into XML or binary and back, and moves the result through the preference store,
 * files or compressed Base64 texts. A few content functions do the converting; the rest wrap them
 * with a place to store and, where a password is given, with SecurePrefs. Binary that is to be
 * enciphered travels as hexadecimal, since the cipher functions work on texts. A failed
 * deciphering arrives here as the empty text, which the loaders behind it refuse with an error.
 * Nothing is kept between calls.
 */
#include "framework/io/SaveUtil.h"

#include "engine/core/Compression.h"
#include "engine/core/Crypto.h"
#include "engine/core/Utf8.h"
#include "engine/storage/Files.h"
#include "engine/storage/Prefs.h"
#include "framework/io/PCBinaryLoadStream.h"
#include "framework/io/PCBinarySaveStream.h"
#include "framework/io/SecurePrefs.h"
#include "framework/io/XmlLoadStream.h"
#include "framework/io/XmlReader.h"
#include "framework/io/XmlSaveStream.h"

#include <bit>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <sstream>

namespace Thalor::Framework::IO::SaveUtil {
namespace {

/// The reader bounds each array. This bounds their sum, or many short arrays could still ask for gigabytes.
constexpr size_t MaxMissingItemsInAll = 64 * XmlLoadStream::MaxMissingItems;

void CheckKey(std::string_view key)
{
    if (key.empty())
        throw std::invalid_argument("Invalid key.");
}

void WritePref(std::string_view key, std::string text, Password password)
{
    CheckKey(key);
    if (password) {
        // SecurePrefs flushes by itself, so only the plain branch needs a flush of its own.
        SecurePrefs::SetString(key, text, *password);
    } else {
        Prefs::SetString(key, std::move(text));
        Prefs::Flush();
    }
}

std::string ReadPref(std::string_view key, Password password)
{
    CheckKey(key);
    // Both the missing and the undecipherable enciphered value come back as the empty text;
    // refusing it is left to the loader that gets it.
    return password ? SecurePrefs::GetString(key, *password) : Prefs::GetString(key);
}

void WriteTextFile(const std::filesystem::path& fileName, const std::string& text, Password password)
{
    Files::Write(fileName, password ? SecurePrefs::Encrypt(text, *password) : text);
}

std::string ReadFile(const std::filesystem::path& fileName)
{
    if (!Files::Exists(fileName))
        throw FileNotFoundError();
    return Files::ReadText(fileName);
}

/// The empty text when it cannot be deciphered.
std::string ReadTextContent(std::string stored, Password password)
{
    // Without a second copy: a feed's may be tens of megabytes.
    stored.erase(0, stored.size() - Utf8::SkipByteOrderMark(stored).size());
    if (!password)
        return stored;

    std::string text;
    // The result can be ignored: TryDecrypt empties the text before it reports a failure.
    SecurePrefs::TryDecrypt(stored, *password, text);
    return text;
}

std::string ReadTextFile(const std::filesystem::path& fileName, Password password)
{
    return ReadTextContent(ReadFile(fileName), password);
}

/// Unlike LoadFromBinaryContent this fails for no bytes, which is all that a failed deciphering leaves.
void LoadBytes(IStreamable& record, ByteSpan bytes)
{
    PCBinaryLoadStream stream(std::make_unique<std::istringstream>(std::string(AsText(bytes))));
    LoadFromStream(record, stream);
}

/// How many slots the arrays of the element, and of all within it, declare beyond their children.
size_t CountMissingItems(const XmlElement& element)
{
    // A negative length counts as zero. A declared 10 with 3 children gives 7 missing; with 12
    // children it gives 0, because the minimum keeps the unsigned subtraction from wrapping.
    const auto declared = size_t(std::max(0, element.GetAttributeValueAsInt(XmlSaveStream::LengthName, 0)));
    size_t missing = declared - std::min(declared, element.ChildCount());
    for (const XmlElement& child : element)
        missing += CountMissingItems(child);
    return missing;
}

Bytes DecodeBase64(std::string_view content)
{
    std::optional<Bytes> bytes = Crypto::FromBase64(content);
    if (!bytes)
        throw DataFormatError("Compressed content is not Base64.");
    return std::move(*bytes);
}

Bytes Inflate(ByteSpan deflated)
{
    // The library's own error becomes a DataFormatError, so that damaged compressed content fails
    // in the same way as other malformed content.
    try {
        return Compression::Decompress(deflated, Compression::Container::RawDeflate);
    } catch (const std::runtime_error& error) {
        throw DataFormatError(error.what());
    }
}

/// The XML text, in pieces to `drain` where one is given. Written as it is made: the tree of a feed's records would
/// take ten times the text.
void WriteXmlContent(const IStreamable& record, std::string& text, XmlWriter::Drain drain = {})
{
    // An empty document's text is its declaration.
    text.append(XmlDocument().OuterXml());
    // The writer continues in the string that already holds the declaration, so the declaration
    // leaves with the first piece when there is a drain.
    XmlWriter writer(text, std::move(drain));
    XmlSaveStream stream;
    record.WriteXml(writer, RootXmlElementName, stream);
}

}  // namespace

std::string SaveToXmlContent(const IStreamable& record)
{
    std::string text;
    WriteXmlContent(record, text);
    return text;
}

void LoadFromXmlContent(IStreamable& record, std::string_view text)
{
    XmlReader reader(text);
    // Elements before "Root" are skipped whole. The first "Root" is loaded and ends the search, so
    // anything after it is not read into the record.
    while (reader.NextChild()) {
        if (reader.Current().Name != RootXmlElementName) {
            reader.Skip();
            continue;
        }
        // Checked before ReadXml, so a refused content has made no array grow and the record is
        // still untouched.
        if (reader.MissingItemsWithin() > MaxMissingItemsInAll)
            throw DataFormatError("The content declares far more items than it holds.");

        // The load stream has to be built on a document, but here the fields come from the reader,
        // so an empty one will do.
        const XmlDocument none;
        XmlLoadStream stream(none);
        record.ReadXml(reader, stream);
        return;
    }
    throw DataFormatError("Invalid Xml content");
}

void LoadFromXmlDocument(IStreamable& record, std::string_view text)
{
    XmlDocument document;
    document.LoadXml(text);
    const XmlElement* root = document.FindElement(RootXmlElementName);
    if (!root)
        throw DataFormatError("Invalid Xml content");
    // The same bound as in LoadFromXmlContent, counted over the tree instead of by the reader, and
    // again before the record is touched.
    if (CountMissingItems(*root) > MaxMissingItemsInAll)
        throw DataFormatError("The content declares far more items than it holds.");

    XmlLoadStream stream(document);
    record.Load(*root, stream);
}

void SaveToStream(const IStreamable& record, BinarySaveStream& stream)
{
    stream.Write(record);
}

void LoadFromStream(IStreamable& record, BinaryLoadStream& stream)
{
    stream.ReadSavable(record);
}

Bytes SaveToBinaryContent(const IStreamable& record)
{
    // Declared before the stream, which writes through a pointer to it, so that it is destroyed
    // after the stream.
    std::stringbuf buffer;
    PCBinarySaveStream stream(std::make_unique<std::ostream>(&buffer));
    SaveToStream(record, stream);
    // Closed before the buffer is viewed, so that nothing the stream may still hold back is left
    // out.
    stream.Close();
    return ToBytes(buffer.view());
}

void LoadFromBinaryContent(ByteSpan bytes, IStreamable& record)
{
    if (!bytes.empty())
        LoadBytes(record, bytes);
}

std::string SaveToBinaryString(const IStreamable& record)
{
    return ConvertBytesToString(SaveToBinaryContent(record));
}

void SaveXmlToPrefs(const IStreamable& record, std::string_view key, Password password)
{
    WritePref(key, SaveToXmlContent(record), password);
}

void LoadXmlFromPrefs(IStreamable& record, std::string_view key, Password password)
{
    LoadFromXmlContent(record, ReadPref(key, password));
}

void SaveBinaryToPrefs(const IStreamable& record, std::string_view key, Password password)
{
    WritePref(key, SaveToBinaryString(record), password);
}

void LoadBinaryFromPrefs(IStreamable& record, std::string_view key, Password password)
{
    // Undoes the saving steps in reverse: decipher, hexadecimal to bytes, bytes to record. An
    // empty text becomes no bytes, and LoadBytes refuses those where LoadFromBinaryContent would
    // quietly return.
    LoadBytes(record, ConvertStringToBytes(ReadPref(key, password)));
}

namespace {

/// The XML text of a record, handed on a piece at a time, so that the whole never needs to be in memory.
void WriteXmlPieces(const IStreamable& record, const std::function<void(ByteSpan)>& write)
{
    const auto drain = [&](std::string& piece) {
        write(AsBytes(piece));
        // Cleared only after the write, which gets a view of this same string. Left uncleared, the
        // piece would go out again with the next one.
        piece.clear();
    };
    std::string text;
    WriteXmlContent(record, text, drain);
    // Sends what has gathered since the writer last drained; for a short record that can be the
    // whole text.
    drain(text);
}

}  // namespace

void SaveToXmlFile(const IStreamable& record, const std::filesystem::path& fileName, Password password)
{
    // Encrypt takes the whole text at once, so an enciphered file cannot be written in pieces.
    if (password)
        return WriteTextFile(fileName, SaveToXmlContent(record), password);
    // Straight to the file: a feed's copy may be tens of megabytes.
    Files::Write(fileName, [&](const std::function<void(ByteSpan)>& write) { WriteXmlPieces(record, write); });
}

Engine::Files::Producer XmlFileContent(std::shared_ptr<const IStreamable> record)
{
    // The producer shares ownership of the record, which therefore lives as long as the producer.
    // The text is made from the record's state at the time of the call, not at the time of
    // capture.
    return [record = std::move(record)](const std::function<void(ByteSpan)>& write) { WriteXmlPieces(*record, write); };
}

void LoadFromXmlFile(IStreamable& record, const std::filesystem::path& fileName, Password password)
{
    LoadFromXmlContent(record, ReadTextFile(fileName, password));
}

std::string SaveToXmlFileContent(const IStreamable& record, Password password)
{
    std::string text = SaveToXmlContent(record);
    return password ? SecurePrefs::Encrypt(text, *password) : text;
}

void LoadFromXmlFileContent(IStreamable& record, std::string stored, Password password)
{
    LoadFromXmlContent(record, ReadTextContent(std::move(stored), password));
}

void SaveToBinaryFile(const IStreamable& record, const std::filesystem::path& fileName, Password password)
{
    // The two branches store different formats, hexadecimal inside a cipher text or the raw bytes,
    // so a file must be loaded with a password exactly when it was saved with one.
    if (password)
        WriteTextFile(fileName, SaveToBinaryString(record), password);
    else
        Files::Write(fileName, SaveToBinaryContent(record));
}

void LoadFromBinaryFile(IStreamable& record, const std::filesystem::path& fileName, Password password)
{
    if (password)
        LoadBytes(record, ConvertStringToBytes(ReadTextFile(fileName, password)));
    else
        LoadBytes(record, AsBytes(ReadFile(fileName)));
}

std::filesystem::path CreateFileName(std::string_view companyName, std::string_view gameName, std::string_view fileName)
{
    const char* home = std::getenv("HOME");
    // Without HOME the path starts at the current directory. The names must be relative, since
    // joining an absolute path discards everything before it.
    return std::filesystem::path(home ? home : ".") / "Documents" / "My Games" / companyName / gameName / fileName;
}

std::string ConvertBytesToString(ByteSpan bytes)
{
    // The bytes 10 and 255 become "0AFF".
    return Strings::ToUpper(Crypto::ToHex(bytes));
}

Bytes ConvertStringToBytes(std::string_view text)
{
    // Rounds down: "0AF" gives the single byte 10, and the empty text gives no bytes.
    Bytes bytes(text.size() / 2);
    for (size_t i = 0; i < bytes.size(); ++i) {
        const char* digits = &text[2 * i];
        // Both characters must be consumed. For "4G" the parser stops after the 4, so the pair is
        // refused instead of being read as 4.
        if (std::from_chars(digits, digits + 2, bytes[i], 16).ptr != digits + 2)
            throw DataFormatError("Binary text is not hexadecimal.");
    }
    return bytes;
}

std::string Compress(std::string_view text)
{
    return Crypto::ToBase64(Compression::Compress(AsBytes(text), Compression::Container::RawDeflate));
}

std::string Decompress(std::string_view content)
{
    // The inflated bytes are a temporary that the text only views, so the string copies them
    // before the statement ends.
    return std::string(Utf8::SkipByteOrderMark(AsText(Inflate(DecodeBase64(content)))));
}

std::string CompressXml(const IStreamable& record)
{
    return Compress(SaveToXmlContent(record));
}

void DecompressXml(IStreamable& record, std::string_view content)
{
    LoadFromXmlContent(record, Decompress(content));
}

std::string CompressBytes(const IStreamable& record)
{
    const Bytes bytes = SaveToBinaryContent(record);
    // The size is that of the bytes before deflating, in the machine's byte order: 300 is stored
    // as 2C 01 00 00 on a little-endian one. DecompressBytes copies it back in the same order.
    const auto count = std::bit_cast<std::array<uint8_t, sizeof(int32_t)>>(static_cast<int32_t>(bytes.size()));
    Bytes packed = Compression::Compress(bytes, Compression::Container::RawDeflate);
    packed.insert(packed.end(), count.begin(), count.end());
    return Crypto::ToBase64(packed);
}

void DecompressBytes(std::string_view content, IStreamable& record)
{
    const Bytes packed = DecodeBase64(content);
    int32_t count = 0;
    // Must come before the subtraction below, which is unsigned and would wrap for fewer than four
    // bytes.
    if (packed.size() < sizeof(count))
        throw EndOfDataError();

    const size_t deflatedSize = packed.size() - sizeof(count);
    // The size sits at the very end, at an offset that need not be aligned for an integer, hence
    // the copy. With 20 packed bytes, the first 16 are the deflated stream and the last 4 the
    // size.
    std::memcpy(&count, &packed[deflatedSize], sizeof(count));
    const Bytes bytes = Inflate(ByteSpan(packed).first(deflatedSize));
    // Compared as signed numbers, so a negative stated size cannot match. The record is filled
    // only after this check.
    if (std::ssize(bytes) != count)
        throw DataFormatError("Compressed record does not have the size that it states.");
    LoadBytes(record, bytes);
}

}  // namespace Thalor::Framework::IO::SaveUtil
