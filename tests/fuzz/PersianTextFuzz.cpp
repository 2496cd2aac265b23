#include "Fuzz.h"
#include "framework/core/text/Persian.h"
#include "framework/core/text/PersianCharacterMap.h"
#include "framework/core/text/PersianTextFieldConverter.h"

using namespace Thalor;
using namespace Thalor::Framework::Text;

// Feeds and text fields hand the converters whatever they get, and no text is an error.
void FuzzOne(ByteSpan input)
{
    const std::string_view text = AsText(input);
    Persian::Shape(text, int(text.size() % 16));
    Persian::Convert(text);

    static const auto map = std::make_shared<PersianCharacterMap>(false);
    PersianTextFieldConverter field(map, 0);
    const std::string shown = field.Convert(text.substr(0, text.size() / 2));
    field.Convert(shown + std::string(text.substr(text.size() / 2)));
    field.Convert(shown);
    field.Convert(shown.substr(0, shown.size() / 2));
}
