#pragma once

#include "engine/scene/Component.h"

namespace Thalor::Framework::Sequence {

// A property track drives a component. These stand in for the two things most often driven that are none.

/// Exposes its object's "Position", "Rotation" and "EulerAngles", each also with "Local" in front, and "LocalScale".
class TransformProxy : public Component {
protected:
    void Expose(Exposed& members) override;
};

/// Exposes "Color", that of the first material of the renderer on its object. Other users of the material keep theirs.
class MaterialProxy : public Component {
protected:
    void Expose(Exposed& members) override;

private:
    Color GetColor() const;
    void SetColor(Color color);
};

}  // namespace Thalor::Framework::Sequence
