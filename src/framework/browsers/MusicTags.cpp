/*
 * Works out which title and artist to show for a music file. ReadTitleAndArtist starts from
 * fallbacks, the file name's stem and a fixed artist text, then has GetMusicInfo decode the last
 * 128 bytes and overrides the fallbacks with what the tag holds. It is static and takes its
 * setting as an argument, so it needs no browser; GetTitleAndArtist passes in the browser's own.
 */
#include "framework/browsers/MusicBrowser.h"

#include "engine/core/Utf8.h"
#include "engine/storage/Files.h"

#include <fstream>

namespace Thalor::Framework::UI {
namespace {

namespace fs = std::filesystem;

/// The ID3v1 tail: where each field lies in the last 128 bytes of the file.
struct TagField {
    size_t Offset;
    size_t Length;
};
// The fields lie back to back: each offset is the previous offset plus its length, from 0 + 3 for
// the marker up to 127 + 1 = 128.
constexpr size_t TagLength = 128;
constexpr TagField Marker{0, 3};
constexpr TagField TitleField{3, 30};
constexpr TagField ArtistField{33, 30};
constexpr TagField AlbumField{63, 30};
constexpr TagField YearField{93, 4};
constexpr TagField CommentField{97, 30};
constexpr TagField GenreField{127, 1};

/// Tag texts are padded with NULs and are seldom UTF-8; bytes that are not UTF-8 are read as Latin-1, which is what
/// most taggers wrote.
std::string DecodeTagText(std::string_view bytes)
{
    // Without a NUL, find returns npos and substr keeps the whole field, so a title that fills all
    // 30 bytes survives.
    bytes = bytes.substr(0, bytes.find('\0'));
    if (Utf8::IsValid(bytes))
        return std::string(bytes);
    // Latin-1 codes equal their code points. Going through uint8_t keeps 0xE9 as U+00E9 where char
    // is signed.
    std::string text;
    for (const char byte : bytes)
        Utf8::Append(text, char32_t(uint8_t(byte)));
    return text;
}

std::string ReadField(std::string_view tail, TagField field)
{
    return DecodeTagText(tail.substr(field.Offset, field.Length));
}

}  // namespace

void MusicBrowser::GetTitleAndArtist(const fs::path& fileName, std::string& title, std::string& artist) const
{
    ReadTitleAndArtist(fileName, UseFileName, title, artist);
}

void MusicBrowser::ReadTitleAndArtist(const fs::path& fileName, bool useFileName, std::string& title,
                                      std::string& artist)
{
    if (fileName.empty() || !Files::Exists(fileName)) {
        title = UnknownTitle;
        artist = UnknownArtist;
        return;
    }
    title = fileName.stem().string();
    artist = UnknownArtist;

    std::ifstream file(fileName, std::ios::binary);
    if (!file)
        throw std::system_error(errno, std::generic_category(), "Cannot open " + fileName.string());
    // Only a real read error throws; a short file is left to the length checks in GetMusicInfo.
    file.exceptions(std::ios::badbit);
    const MusicInfo info = GetMusicInfo(file);
    // A tag with only the title "Song" gives the artist "Song" here; with useFileName off the
    // artist stays UnknownArtist.
    if (useFileName)
        artist = !info.Artist.empty()  ? info.Artist
                 : !info.Album.empty() ? info.Album
                 : !info.Title.empty() ? info.Title
                                       : artist;
    if (!info.Title.empty())
        title = info.Title;
    if (!info.Artist.empty())
        artist = info.Artist;
    else if (!info.Album.empty())
        artist = info.Album;
}

MusicBrowser::MusicInfo MusicBrowser::GetMusicInfo(std::istream& stream)
{
    MusicInfo info;
    stream.seekg(0, std::ios::end);
    // A failed tellg gives -1, which the length check below turns away as well.
    const std::streamoff length = stream.tellg();
    if (length < std::streamoff(TagLength))
        return info;
    std::string tail(TagLength, '\0');
    stream.seekg(length - std::streamoff(TagLength));
    stream.read(tail.data(), std::streamsize(TagLength));
    if (stream.gcount() != std::streamsize(TagLength) || ReadField(tail, Marker) != "TAG")
        return info;

    info.Title = ReadField(tail, TitleField);
    info.Artist = ReadField(tail, ArtistField);
    info.Album = ReadField(tail, AlbumField);
    info.Year = ReadField(tail, YearField);
    info.Comment = ReadField(tail, CommentField);
    info.Genre = ReadField(tail, GenreField);
    // A field of blanks or dashes counts as missing, so the caller's fallbacks stay in force.
    for (std::string* field : {&info.Title, &info.Artist, &info.Album, &info.Year, &info.Comment, &info.Genre})
        if (IsNullOrEmpty(*field))
            field->clear();
    return info;
}

bool MusicBrowser::IsNullOrEmpty(std::string_view text)
{
    for (size_t offset = 0; offset < text.size();)
        if (Utf8::IsLetterOrDigit(Utf8::Next(text, offset)))
            return false;
    return true;
}

}  // namespace Thalor::Framework::UI
