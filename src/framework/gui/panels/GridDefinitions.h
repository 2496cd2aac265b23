#pragma once

#include "engine/core/Event.h"

#include <limits>

namespace Thalor::Framework::GUI {

enum class GridUnitType : uint8_t {
    Auto = 0,   ///< As large as its children need.
    Pixel = 1,  ///< Fixed.
    Star = 2,   ///< A weighted share of what the others leave.
};

/// How long a row or a column wants to be.
class GridLength {
public:
    static GridLength Auto() { return {0, GridUnitType::Auto}; }

    /// Throws std::invalid_argument for a value that is not finite, or an unknown type.
    GridLength(float value, GridUnitType type = GridUnitType::Pixel);

    float Value() const { return IsAuto() ? 1 : m_UnitValue; }
    GridUnitType UnitType() const { return m_UnitType; }
    bool IsAuto() const { return m_UnitType == GridUnitType::Auto; }
    bool IsAbsolute() const { return m_UnitType == GridUnitType::Pixel; }
    bool IsStar() const { return m_UnitType == GridUnitType::Star; }

    std::string ToString() const;
    bool operator==(const GridLength&) const = default;

private:
    float m_UnitValue;
    GridUnitType m_UnitType;
};

/// A row or a column.
class GridDefinition {
public:
    Event<> Change;

    GridLength Length() const { return m_Length; }
    void SetLength(GridLength length);
    /// Neither limit can be moved past the other. They do not bind a Pixel length.
    float Min() const { return m_Min; }
    float Max() const { return m_Max; }
    void SetMin(float min);
    void SetMax(float max);
    /// What the last layout gave it.
    float RenderLength() const { return m_RenderLength; }

private:
    friend class GridPanel;

    /// A maximum that is no greater than the minimum counts as none.
    float Limit(float length) const;

    GridLength m_Length = GridLength::Auto();
    float m_Min = 0;
    float m_Max = std::numeric_limits<float>::max();
    float m_RenderLength = 0;
};

class RowDefinition : public GridDefinition {
public:
    GridLength Height() const { return Length(); }
    float MinHeight() const { return Min(); }
    float MaxHeight() const { return Max(); }
    float RenderHeight() const { return RenderLength(); }
    void SetHeight(GridLength height) { SetLength(height); }
    void SetMinHeight(float height) { SetMin(height); }
    void SetMaxHeight(float height) { SetMax(height); }
};

class ColumnDefinition : public GridDefinition {
public:
    GridLength Width() const { return Length(); }
    float MinWidth() const { return Min(); }
    float MaxWidth() const { return Max(); }
    float RenderWidth() const { return RenderLength(); }
    void SetWidth(GridLength width) { SetLength(width); }
    void SetMinWidth(float width) { SetMin(width); }
    void SetMaxWidth(float width) { SetMax(width); }
};

/// The rows or the columns of a grid, in order.
class GridDefinitions : public Object {
public:
    /// One came, went or changed.
    Event<> Change;

    int Count() const { return int(m_Items.size()); }
    /// Throws std::out_of_range.
    GridDefinition& operator[](int index) const { return *m_Items.at(size_t(index)); }
    bool Contains(const GridDefinition& definition) const;
    auto begin() const { return m_Items.begin(); }
    auto end() const { return m_Items.end(); }

    bool Remove(const GridDefinition& definition);
    void Clear();

protected:
    void Append(std::shared_ptr<GridDefinition> definition);

private:
    std::vector<std::shared_ptr<GridDefinition>> m_Items;
};

template <class Definition>
class DefinitionCollection : public GridDefinitions {
public:
    Definition& operator[](int index) const { return static_cast<Definition&>(GridDefinitions::operator[](index)); }

    /// One that is already here is ignored.
    void Add(std::shared_ptr<Definition> definition) { Append(std::move(definition)); }
    Definition& Add(float value, GridUnitType type)
    {
        const auto definition = std::make_shared<Definition>();
        definition->SetLength({value, type});
        Append(definition);
        return *definition;
    }
};

using RowDefinitionCollection = DefinitionCollection<RowDefinition>;
using ColumnDefinitionCollection = DefinitionCollection<ColumnDefinition>;

}  // namespace Thalor::Framework::GUI
