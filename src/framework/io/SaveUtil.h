#pragma once

#include "engine/core/Bytes.h"
#include "engine/storage/Files.h"
#include "framework/io/IOErrors.h"
#include "framework/io/IStreamable.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

/// Turns a whole record into a stored form and back. The loaders fill a record that the caller made; when they throw
/// (an IOError for bad or missing data), the record is left as far as they got. Nothing is logged here.
namespace Thalor::Framework::IO::SaveUtil {

inline constexpr std::string_view RootXmlElementName = "Root";

/// None stores plainly. Any text, even the empty one, enciphers through SecurePrefs.
using Password = std::optional<std::string_view>;

// XML text: the declaration, then the record's fields under "Root"

std::string SaveToXmlContent(const IStreamable& record);
/// Throws DataFormatError "Invalid Xml content" for an empty text or one without "Root", or the parser's error, and
/// loads nothing from a text that is not well formed. Reads the text twice and holds no tree of it: only the record.
void LoadFromXmlContent(IStreamable& record, std::string_view text);
/// The same through a tree of the whole document, which takes several times the text.
void LoadFromXmlDocument(IStreamable& record, std::string_view text);

// Binary: a presence byte, then the record's fields

void SaveToStream(const IStreamable& record, BinarySaveStream& stream);
void LoadFromStream(IStreamable& record, BinaryLoadStream& stream);
Bytes SaveToBinaryContent(const IStreamable& record);
/// No bytes leave the record as it is.
void LoadFromBinaryContent(ByteSpan bytes, IStreamable& record);
/// The bytes in hexadecimal.
std::string SaveToBinaryString(const IStreamable& record);

// The preference store. Saving flushes it; loading an absent key fails.

void SaveXmlToPrefs(const IStreamable& record, std::string_view key, Password password = {});
void LoadXmlFromPrefs(IStreamable& record, std::string_view key, Password password = {});
void SaveBinaryToPrefs(const IStreamable& record, std::string_view key, Password password = {});
void LoadBinaryFromPrefs(IStreamable& record, std::string_view key, Password password = {});

// Files. Saving makes the folder and replaces the file in one step, so there is never a reason to delete it first.
// What the file system refuses is a std::system_error.

void SaveToXmlFile(const IStreamable& record, const std::filesystem::path& fileName, Password password = {});
void LoadFromXmlFile(IStreamable& record, const std::filesystem::path& fileName, Password password = {});
/// What SaveToXmlFile writes without a password, made as it is written, for the FileWriter: the record must not change
/// while the writer holds it.
Engine::Files::Producer XmlFileContent(std::shared_ptr<const IStreamable> record);
/// What SaveToXmlFile would write, for a writer of its own; and the record from what it wrote.
std::string SaveToXmlFileContent(const IStreamable& record, Password password = {});
void LoadFromXmlFileContent(IStreamable& record, std::string stored, Password password = {});
void SaveToBinaryFile(const IStreamable& record, const std::filesystem::path& fileName, Password password = {});
void LoadFromBinaryFile(IStreamable& record, const std::filesystem::path& fileName, Password password = {});

/// A path below "My Games" in the user's documents.
std::filesystem::path CreateFileName(std::string_view companyName, std::string_view gameName,
                                     std::string_view fileName);

// Text forms of bytes

/// Upper-case hexadecimal.
std::string ConvertBytesToString(ByteSpan bytes);
/// Takes either case, and ignores an odd last digit.
Bytes ConvertStringToBytes(std::string_view text);

/// Base64 of the raw deflate stream.
std::string Compress(std::string_view text);
std::string Decompress(std::string_view content);
std::string CompressXml(const IStreamable& record);
void DecompressXml(IStreamable& record, std::string_view content);
/// Base64 of the deflated binary form, followed by its inflated size in four bytes.
std::string CompressBytes(const IStreamable& record);
void DecompressBytes(std::string_view content, IStreamable& record);

}  // namespace Thalor::Framework::IO::SaveUtil
