#pragma once

namespace Thalor::Framework::IO {

/// Whether an XML name may begin with the character: a letter of any script, ':' or '_'.
bool IsXmlNameStart(char32_t character);

/// Whether an XML name may go on with the character: also digits, marks, modifier letters, '-' and '.'.
bool IsXmlNameCharacter(char32_t character);

}  // namespace Thalor::Framework::IO
