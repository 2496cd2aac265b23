#include "framework/io/XmlLoadStream.h"

#include "framework/io/IOErrors.h"
#include "framework/io/XmlSaveStream.h"

namespace Thalor::Framework::IO {

std::string_view XmlLoadStream::ValueAttribute(const XmlElement& element)
{
    if (const auto value = element.GetAttribute(XmlSaveStream::ValueName()))
        return *value;
    return element.GetAttribute(XmlSaveStream::BigValueName).value_or("");
}

size_t XmlLoadStream::ArrayLength(const XmlElement& element, size_t childCount)
{
    const int32_t declared = element.GetAttributeValueAsInt(XmlSaveStream::LengthName, 0);
    if (declared < 0)
        throw DataFormatError("Array '" + element.Name + "' has a negative length.");

    const auto length = static_cast<size_t>(declared);
    if (length < childCount)
        throw DataFormatError("Index was outside the bounds of array '" + element.Name + "'.");
    if (length > childCount + MaxMissingItems)
        throw DataFormatError("Array '" + element.Name + "' declares far more items than it holds.");
    return length;
}

void IStreamable::ReadXml(XmlReader& reader, XmlLoadStream& stream)
{
    Load(*reader.ReadTree(), stream);
}

bool XmlLoadStream::IsNoData(const XmlElement& element)
{
    return element.Name == XmlSaveStream::NoData;
}

}  // namespace Thalor::Framework::IO
