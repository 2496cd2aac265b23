#pragma once

#include "engine/canvas/GridLayoutGroup.h"
#include "framework/core/localization/Language.h"
#include "framework/core/screen/ScreenSizeChange.h"

namespace Thalor::Framework::UI {

/// Base of the components that size something by the screen. They act when the screen or a factor has changed.
class ScreenSized : public Component {
public:
    float ScreenFactor = 0.2f;
    float ScreenWidthFactor = 1;
    float ScreenHeightFactor = 1;

protected:
    void Update() override;
    /// `size` is a tenth of the screen's weighted width and height in pixels, before ScreenFactor.
    virtual void Resize(float size) = 0;

private:
    ScreenSizeChange m_ScreenSizeChange;
    Vector3 m_AppliedFactors{0};
};

/// Sizes the handle of its object's slider along the track.
class DynamicHandleSize : public ScreenSized {
protected:
    void OnCreate() override;
    void Resize(float size) override;
};

class DynamicItemHeight : public ScreenSized {
public:
    Ref<RectTransform> Target;

protected:
    void OnCreate() override;
    void Update() override;
    void Resize(float size) override;
};

/// Sizes the font of its object's text.
class DynamicTextFontSize : public ScreenSized {
public:
    static constexpr float MinFontSize = 4;

    struct LanguageOverride {
        Framework::Language Language = Framework::Language::English;
        float ScaleFactor = 0;
    };

    float MaxFontSize = 160;
    std::vector<LanguageOverride> Overrides;

protected:
    void OnCreate() override;
    void Resize(float size) override;
};

/// Base of the components that derive the cell size of their object's grid from the grid's own size.
class FixedGridLayout : public Component {
protected:
    void OnCreate() override { FindGrid(); }
    void Update() override { FindGrid(); }

    virtual Vector2 CellSize(const GridLayoutGroup& grid) const = 0;
    /// Of one of `count` cells along the axis.
    static float CellLength(const GridLayoutGroup& grid, int axis, int count);

private:
    void FindGrid();

    Ref<GridLayoutGroup> m_Grid;
};

class FixedGridLayoutColumn : public FixedGridLayout {
public:
    int Columns = 4;
    float HeigthRatio = 1.2f;  ///< A cell's height over its width.

protected:
    Vector2 CellSize(const GridLayoutGroup& grid) const override;
};

class FixedGridLayoutRow : public FixedGridLayout {
public:
    int Rows = 4;
    float WidthRatio = 1;  ///< A cell's width over its height.

protected:
    Vector2 CellSize(const GridLayoutGroup& grid) const override;
};

/// Keeps the proportions of its element on a screen that is neither 16:9 nor 16:10.
class WidescreenAspectRatio : public Component {
public:
    float Aspect = 16.0f / 9;  ///< What the element was laid out for.
    bool UseScale = true;      ///< Off moves its upper and lower edges instead.

protected:
    void OnEnable() override;

private:
    struct Placement {
        Vector3 Scale;
        Vector2 OffsetMin;
        Vector2 OffsetMax;
    };

    std::optional<Placement> m_Initial;
};

}  // namespace Thalor::Framework::UI
