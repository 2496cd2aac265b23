#pragma once

#include "engine/canvas/UiImage.h"

namespace Thalor::Game {

/// A bar with a mark for when it is full.
class EnergyBar : public Component {
public:
    Ref<UiImage> Fill;
    Ref<SceneObject> Full;

    float Progress() const { return m_Progress; }
    void SetProgress(float progress);

private:
    float m_Progress = 0;
};

/// One cell of a SplitedBar. Its light is the image of its first child.
class SplitedBarCell : public Component {
public:
    bool IsOn() const { return m_IsOn; }
    void SetIsOn(bool isOn);

private:
    Ref<UiImage> m_Image;
    bool m_IsOn = false;
};

/// A rating: so many of its cells are shown.
class SplitedBar : public Component {
public:
    std::vector<Ref<SplitedBarCell>> Cells;

    int Count() const { return m_Count; }
    void SetCount(int count);

private:
    int m_Count = 0;
};

}  // namespace Thalor::Game
