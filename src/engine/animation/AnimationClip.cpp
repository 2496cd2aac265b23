#include "engine/animation/AnimationClip.h"

#include "engine/animation/Pose.h"

namespace Thalor::Engine {

template <class T>
T Keyframes<T>::Sample(float time) const
{
    if (!(time > Times.front()))
        return Values.front();
    if (time >= Times.back())
        return Values.back();

    // Keys are nearly always evenly spaced, so the search starts where that would put this time.
    const int spans = static_cast<int>(Times.size()) - 1;
    const float share = (time - Times.front()) / (Times.back() - Times.front());
    int key = std::min(static_cast<int>(share * static_cast<float>(spans)), spans - 1);
    while (time < Times[key])
        --key;
    while (time >= Times[key + 1])
        ++key;
    return Blend(Values[key], Values[key + 1], (time - Times[key]) / (Times[key + 1] - Times[key]));
}

template struct Keyframes<Vector3>;
template struct Keyframes<Quaternion>;

}  // namespace Thalor::Engine
