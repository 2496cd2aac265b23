/*
 * Gives the height of a water surface as a sampled wave blended with the splashes that cover the
 * asked point. MakeSplash picks or creates a Splash and pushes its springs; Update later steps
 * active splashes and thins out idle ones. GetHeight only reads this state, so a push shows after
 * the next unpaused Update.
 */
#include "framework/effects/water/Water2D.h"

#include "framework/core/Global.h"

namespace Thalor::Framework::Effects {
namespace {

constexpr int MinWaveVertexCount = 10;
constexpr int MinSplashVertexCount = 3;
constexpr float MinSplashReach = 0.1f;

}  // namespace

Water2D::Splash::Splash(int vertexCount, float duration) : m_BaseVertexCount(size_t(vertexCount)), m_Duration(duration)
{
    if (vertexCount < MinSplashVertexCount)
        throw std::invalid_argument("vertexCount must be at least 3");
    m_Vertices.resize(m_BaseVertexCount);
}

size_t Water2D::Splash::IndexAt(float x) const
{
    const int last = int(m_Vertices.size()) - 1;
    // With 200 springs over 10 metres, an x 5 metres from the left gives 99.5 and so spring 99.
    // The clamp keeps an x on or past an edge within the row.
    return size_t(Math::Clamp(Math::FloorToInt((x - m_LeftX) / Length() * float(last)), 0, last));
}

void Water2D::Splash::Apply(float x, float speed, float length)
{
    // The least reach keeps Length, a divisor in IndexAt, above zero.
    const float reach = std::max(length / 2, MinSplashReach);
    if (IsActive()) {
        Widen(std::min(m_LeftX, x - reach), std::max(m_RightX, x + reach));
    } else {
        // Takes off the springs that Widen added during the last use.
        m_Vertices.resize(m_BaseVertexCount);
        m_LeftX = x - reach;
        m_RightX = x + reach;
    }
    Push(x, speed);
    m_UpdateTW.Begin(m_Duration);
}

void Water2D::Splash::Widen(float left, float right)
{
    const auto springsIn = [&](float metres) { return size_t(Math::FloorToInt(metres / StepX())); };
    if (left < m_LeftX)
        m_Vertices.insert(m_Vertices.begin(), springsIn(m_LeftX - left), Vertex());
    else if (right > m_RightX)
        m_Vertices.insert(m_Vertices.end(), springsIn(right - m_RightX), Vertex());
    m_LeftX = left;
    m_RightX = right;
}

void Water2D::Splash::Push(float x, float speed)
{
    const size_t index = IndexAt(x);
    // The last spring has no right neighbour to share with, so it takes the whole push.
    if (index + 1 == m_Vertices.size()) {
        m_Vertices[index].Speed += speed;
        return;
    }
    const float share = (x - m_LeftX - StepX() * float(index)) / StepX();
    m_Vertices[index].Speed += share * speed;
    m_Vertices[index + 1].Speed += (1 - share) * speed;
}

void Water2D::Splash::Step(float dampening, float tension, float spread, int passes)
{
    if (m_UpdateTW.IsEnabledAndOver())
        m_UpdateTW.End();
    if (!IsActive())
        return;
    for (Vertex& spring : m_Vertices) {
        // Speed changes before height, so a spring at rest at height 1, with a tension of 0.025,
        // gets a speed of -0.025 and drops to 0.975 in the same step.
        spring.Speed += -spring.Height * tension - spring.Speed * dampening;
        spring.Height += spring.Speed;
    }
    // Each pass carries a ripple one spring further, so 8 passes let it cross 8 springs a frame.
    for (int pass = 0; pass < passes; ++pass)
        SpreadOnce(spread);
}

/// All pulls are worked out before any height changes, so that a ripple runs both ways alike.
void Water2D::Splash::SpreadOnce(float spread)
{
    for (size_t i = 1; i < m_Vertices.size(); ++i) {
        Vertex& left = m_Vertices[i - 1];
        Vertex& right = m_Vertices[i];
        left.RightDelta = (left.Height - right.Height) * spread;
        right.LeftDelta = -left.RightDelta;
        right.Speed += left.RightDelta;
        left.Speed += right.LeftDelta;
    }
    // Two springs at 1 and 0 with a spread of 0.3 end the pass at 0.7 and 0.3; what one loses the
    // other gains.
    for (size_t i = 1; i < m_Vertices.size(); ++i) {
        m_Vertices[i].Height += m_Vertices[i - 1].RightDelta;
        m_Vertices[i - 1].Height += m_Vertices[i].LeftDelta;
    }
}

void Water2D::OnCreate()
{
    DynamicBehaviour::OnCreate();
    m_WaveFactors = CalculateWaveFactors(WaveVertexCount);
}

std::vector<float> Water2D::CalculateWaveFactors(int vertexCount) const
{
    std::vector<float> factors(size_t(std::max(vertexCount, MinWaveVertexCount)));
    float angle = 0;
    for (float& factor : factors) {
        factor = std::sin(angle);
        // The last sample stops one step short of a full turn, as WaveHeight wraps from it to the
        // first.
        angle += 2 * Math::Pi / float(factors.size());
    }
    return factors;
}

float Water2D::WaveHeight(float x) const
{
    if (m_WaveFactors.empty() || WaveLength <= 0)
        return 0;
    const int count = int(m_WaveFactors.size());
    const float place = Math::Repeat(float(Time::Now()) * Speed + x, WaveLength) / WaveLength * float(count);
    // Rounding can bring place up to count itself, hence the clamp.
    const int index = Math::Clamp(Math::FloorToInt(place), 0, count - 1);
    const float from = m_WaveFactors[size_t(index)];
    const float to = m_WaveFactors[size_t((index + 1) % count)];
    return Amplitude * Math::Lerp(from, to, place - float(index));
}

float Water2D::GetHeight(float x) const
{
    float height = WaveHeight(x);
    int splashes = 0;
    for (const Splash& splash : m_Splashes) {
        if (splash.Covers(x)) {
            height += splash.GetHeight(x);
            ++splashes;
        }
    }
    // Calm water counts as one splash at rest, so that a real one begins without a step.
    return height / float(1 + std::max(splashes, 1));
}

void Water2D::MakeSplash(float x, float speed)
{
    SplashFor(x).Apply(x, speed, SplashLenght);
}

Water2D::Splash& Water2D::SplashFor(float x)
{
    auto found = std::ranges::find_if(m_Splashes, [x](const Splash& splash) { return splash.Covers(x); });
    // An idle splash is taken only if no active one covers x, so that a push into a running ripple
    // feeds that ripple.
    if (found == m_Splashes.end())
        found = std::ranges::find(m_Splashes, false, &Splash::IsActive);
    return found != m_Splashes.end() ? *found : m_Splashes.emplace_back(SplashVertexCount, SplashDuration);
}

void Water2D::Update()
{
    if (Global::IsGamePaused)
        return;
    ValidateWaveFactors();
    StepSplashes();
    m_SplashCount = int(m_Splashes.size());
}

void Water2D::ValidateWaveFactors()
{
    if (std::ssize(m_WaveFactors) == WaveVertexCount)
        return;
    // A count below 10 is raised here to match the samples that the base makes. An override that
    // returns another number of samples ends in the throw below.
    WaveVertexCount = std::max(WaveVertexCount, MinWaveVertexCount);
    m_WaveFactors = CalculateWaveFactors(WaveVertexCount);
    if (std::ssize(m_WaveFactors) != WaveVertexCount)
        throw std::logic_error("Invalid WaveFactors- length of WaveFactors must be equal to WaveVertexCount");
}

void Water2D::StepSplashes()
{
    for (auto splash = m_Splashes.begin(); splash != m_Splashes.end(); ++splash) {
        if (splash->IsActive()) {
            splash->Step(Dampening, Tension, Spread, SplashPass);
        } else if (std::ssize(m_Splashes) > SplashBuffer) {
            // Erasing invalidates the iterator, so the loop ends here and at most one idle splash
            // goes in a frame.
            m_Splashes.erase(splash);
            return;
        }
    }
}

}  // namespace Thalor::Framework::Effects
