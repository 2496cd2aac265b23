/*
 * Applies a minimum quality level to its object's active state at the start and at each announced
 * quality change, until OnDestroy unsubscribes it.
 */
#include "framework/modules/QualityObject.h"

#include "engine/render/QualitySettings.h"
#include "framework/core/settings/Settings.h"

namespace Thalor::Framework::Modules {

void QualityObject::Start()
{
    Apply();
    Settings::QualityChanged.Add(this, &QualityObject::Apply);
}

void QualityObject::OnDestroy()
{
    Settings::QualityChanged.RemoveAll(this);
}

void QualityObject::Apply()
{
    GetObject().SetActive(QualitySettings::Level() >= MinQualityLevel);
}

}  // namespace Thalor::Framework::Modules
