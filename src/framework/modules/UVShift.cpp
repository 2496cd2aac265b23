/*
 * Adds up one offset from Speed and the frame time, except during a pause, and gives it to each
 * texture named in Parameters.
 */
#include "framework/modules/UVShift.h"

#include "engine/render/Renderer.h"
#include "framework/core/Global.h"

namespace Thalor::Framework::Modules {

void UVShift::OnCreate()
{
    DynamicBehaviour::OnCreate();
    // A material set beforehand wins. With neither that nor a renderer, Update does nothing.
    if (Renderer* renderer = GetObject().Get<Renderer>(); renderer && !Material)
        Material = renderer->OwnMaterial();
}

void UVShift::Update()
{
    if (Global::IsGamePaused || !Material)
        return;
    m_Offset += Speed * Time::Delta();
    for (const std::string& texture : Parameters)
        Material->SetTextureOffset(texture, m_Offset);
}

}  // namespace Thalor::Framework::Modules
