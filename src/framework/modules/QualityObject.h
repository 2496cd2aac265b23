#pragma once

#include "engine/scene/Component.h"

namespace Thalor::Framework::Modules {

/// Shows its object only from a quality level up. It goes on listening while the object is hidden.
class QualityObject : public Component {
public:
    int MinQualityLevel = 2;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Apply();
};

}  // namespace Thalor::Framework::Modules
