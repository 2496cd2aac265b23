#include "framework/gui/panels/GridDefinitions.h"

#include "framework/core/Utility.h"

namespace Thalor::Framework::GUI {

GridLength::GridLength(float value, GridUnitType type)
    : m_UnitValue(type == GridUnitType::Auto ? 0 : value), m_UnitType(type)
{
    if (std::isnan(value))
        throw std::invalid_argument("Invalid constructor parameter (value is NaN)");
    if (std::isinf(value))
        throw std::invalid_argument("Invalid constructor parameter (value is Infinity)");
    if (type > GridUnitType::Star)
        throw std::invalid_argument("Invalid constructor parameter (Unknown GridUnitType)");
}

std::string GridLength::ToString() const
{
    constexpr std::string_view TypeNames[] = {"Auto", "Pixel", "Star"};
    return fmt::format("Type : {}, Value : {}", TypeNames[int(m_UnitType)], m_UnitValue);
}

void GridDefinition::SetLength(GridLength length)
{
    if (std::exchange(m_Length, length) != length)
        Change.Raise();
}

void GridDefinition::SetMin(float min)
{
    if (std::exchange(m_Min, Math::Clamp(min, 0, m_Max)) != min)
        Change.Raise();
}

void GridDefinition::SetMax(float max)
{
    if (std::exchange(m_Max, std::max(max, m_Min)) != max)
        Change.Raise();
}

float GridDefinition::Limit(float length) const
{
    return Math::Clamp(length, m_Min, m_Max > m_Min ? m_Max : Math::Infinity);
}

bool GridDefinitions::Contains(const GridDefinition& definition) const
{
    return Utility::IndexOf(m_Items, &definition) >= 0;
}

void GridDefinitions::Append(std::shared_ptr<GridDefinition> definition)
{
    if (!definition)
        throw std::invalid_argument("A grid's row or column can not be null");
    if (Contains(*definition))
        return;
    definition->Change.Add(this, [this] { Change.Raise(); });
    m_Items.push_back(std::move(definition));
    Change.Raise();
}

bool GridDefinitions::Remove(const GridDefinition& definition)
{
    const int index = Utility::IndexOf(m_Items, &definition);
    if (index < 0)
        return false;
    (*this)[index].Change.RemoveAll(this);
    m_Items.erase(m_Items.begin() + index);
    Change.Raise();
    return true;
}

void GridDefinitions::Clear()
{
    for (const auto& definition : std::exchange(m_Items, {}))
        definition->Change.RemoveAll(this);
    Change.Raise();
}

}  // namespace Thalor::Framework::GUI
