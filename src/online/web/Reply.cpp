/*
 * Closes a form with its lower-case hash; only the digest is added here, not the salt.
 */
#include "online/web/Reply.h"

#include "engine/core/Strings.h"
#include "framework/core/Utility.h"

namespace Thalor::Web {

HttpForm Signed(HttpForm form, std::string_view checkedValues, std::string_view salt)
{
    form.emplace_back("hash",
                      Strings::ToLower(Framework::Utility::GenerateMD5(std::string(checkedValues).append(salt))));
    return form;
}

}  // namespace Thalor::Web
