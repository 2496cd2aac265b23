#pragma once

#include "framework/core/scenes/Fading.h"
#include "framework/ui/TransformData.h"

namespace Thalor::Framework::UI {

/// Moves its element between two placements while the Fading of the same object runs.
class InOutTransform : public DynamicBehaviour {
public:
    TransformData InData;   ///< At alpha 0.
    TransformData OutData;  ///< At alpha 1.

    void In();
    void Out();

protected:
    void GetReferences() override;
    void Update() override;

private:
    Ref<Fading> m_Fading;
    bool m_AdditionalUpdate = false;  ///< The last value of a fade is still to be applied.
};

}  // namespace Thalor::Framework::UI
