/*
 * Turns a user id into the text a player sees: the number is shifted by a fixed offset, written in
 * hex and has characters swapped by tables that are loaded from an asset on demand. Without the
 * asset the swaps are left out and the shifted hex stands.
 */
#include "online/servercontrol/UserId.h"

#include "engine/core/DataNode.h"
#include "engine/core/Log.h"
#include "engine/core/RunWide.h"
#include "engine/core/Strings.h"
#include "engine/platform/Assets.h"
#include "engine/storage/Files.h"

namespace Thalor::ServerControl {
namespace {

RunWide<std::optional<UserIdResources>> s_Resources;

void LoadResources()
{
    const std::filesystem::path file = Assets::Path(fmt::format("{}.toml", UserIdResources::AssetName));
    if (!Files::Exists(file))
        return;
    const DataNode tables = DataNode::Load(file);
    const std::string nums = tables["nums"].AsText(), letters = tables["letters"].AsText();
    *s_Resources = UserIdResources{nums, letters};
}

}  // namespace

UserIdResources* UserIdResources::Instance()
{
    // A missing file leaves this empty, so the next call looks for it again.
    if (!*s_Resources)
        Log::Guard(LoadResources);
    return *s_Resources ? &**s_Resources : nullptr;
}

std::string UserId::Encode(std::string_view id)
{
    const std::optional<int32_t> number = Strings::Parse<int32_t>(id);
    if (!number)
        return Strings::ToUpper(id);

    // The unsigned sum wraps, so negative ids work too: 1 gives 2c6f91b8 and -1 gives 2c6f91b6.
    // The tables are matched against this lower-case text.
    std::string text = fmt::format("{:x}", uint32_t(*number) + DisplayOffset);
    if (const UserIdResources* tables = UserIdResources::Instance())
        for (size_t i = 0; i < std::min(tables->Nums.size(), tables->Letters.size()); ++i)
            std::ranges::replace(text, tables->Nums[i], tables->Letters[i]);
    return Strings::ToUpper(text);
}

}  // namespace Thalor::ServerControl
