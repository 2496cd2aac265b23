/*
 * Bakes solid colliders into a Detour navigation mesh and finds points on it. The solids are first
 * merged into one triangle mesh, m_Ground, from which Baker derives the polygons that the query
 * searches. The polygons only approximate the ground, so m_Ground is kept to give exact heights by
 * casting lines against it. Any stage that fails throws out of the constructor, so no half-baked
 * mesh comes into being.
 */
#include "engine/navigation/detail/BakedMesh.h"

#include <glm/gtc/constants.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace Thalor::Engine {
namespace {

constexpr float CellHeight = 0.1f;
constexpr float MaxEdgeLength = 12;
constexpr float MaxEdgeError = 1.3f;   ///< Cells.
// At the default cell size of 0.25, 64 cells cover 4 square metres and the 400 below cover 25.
constexpr int MinRegionCells = 64;     ///< Smaller islands are dropped.
constexpr int MergeRegionCells = 400;  ///< Smaller regions join a neighbour.
constexpr float HeightSampleStep = 3;  ///< Metres between samples of the ground's height.
constexpr float HeightError = 0.2f;    ///< Metres that the mesh may stray from those samples.
// Metres. How far above and below a point OnGround looks for the colliders, and how much Nearest
// widens its search.
constexpr float GroundSearchReach = 0.6f;
constexpr int SearchNodes = 4096;
constexpr unsigned short Walkable = 1;

void Require(bool succeeded)
{
    if (!succeeded)
        throw std::runtime_error("No navigation mesh could be baked: the colliders hold no walkable ground.");
}

// Rounds up, so that a clearance never comes out smaller than asked: 0.5 in cells of 0.2 gives 3.
int Cells(float length, float cellSize)
{
    return static_cast<int>(std::ceil(length / cellSize));
}

class TriangleSoup {
public:
    // Every form other than a mesh or a box becomes an eight-sided prism with flat ends.
    void Add(const Solid& solid)
    {
        if (solid.Kind == Solid::Form::Mesh)
            AddMesh(solid);
        else if (solid.Kind == Solid::Form::Box)
            AddPrism(solid, Square);
        else
            AddPrism(solid, Octagon);
    }

    std::vector<Vector3> Vertices;
    std::vector<std::uint32_t> Indices;

private:
    // About the tangent of 22.5 degrees, which makes the octagon regular. Its sides touch the unit
    // circle and its corners reach some 8 percent beyond, so a round solid is covered whole.
    static constexpr float Cut = 0.414f;
    static constexpr std::array<Vector2, 4> Square{{{-1, -1}, {-1, 1}, {1, 1}, {1, -1}}};
    static constexpr std::array<Vector2, 8> Octagon{
        {{-Cut, -1}, {-1, -Cut}, {-1, Cut}, {-Cut, 1}, {Cut, 1}, {1, Cut}, {1, -Cut}, {Cut, -1}}};

    std::uint32_t NextVertex() const { return static_cast<std::uint32_t>(Vertices.size()); }

    void AddVertex(const Solid& solid, Vector3 local)
    {
        // Prism corners run from -1 to 1, so Extents act as half sizes; for a mesh they scale its
        // vertices.
        Vertices.push_back(solid.Center + solid.Rotation * (local * solid.Extents));
    }

    void AddMesh(const Solid& solid)
    {
        // Indices go first, while NextVertex still gives the place where this solid's vertices
        // will begin. After the vertices were added, the offset would be too large.
        for (const std::uint32_t index : solid.Mesh->Indices())
            Indices.push_back(NextVertex() + index);
        for (const Vector3& vertex : solid.Mesh->Vertices())
            AddVertex(solid, vertex);
    }

    /// Recast sees surfaces, not volumes. A floor every metre leaves no headroom inside, so nothing is baked there.
    void AddPrism(const Solid& solid, std::span<const Vector2> outline)
    {
        const auto sides = static_cast<std::uint32_t>(outline.size());
        // A solid 2.5 high gets three storeys and so four rings, at -1, -1/3, 1/3 and 1. The
        // minimum of one keeps a flat solid from dividing by zero below.
        const int storeys = std::max(1, Cells(2 * solid.Extents.y, 1));
        for (int storey = 0; storey <= storeys; ++storey) {
            const std::uint32_t ring = NextVertex();
            const float height = 2 * static_cast<float>(storey) / static_cast<float>(storeys) - 1;
            for (const Vector2& corner : outline)
                AddVertex(solid, {corner.x, height, corner.y});
            for (std::uint32_t i = 2; i < sides; ++i)
                Indices.insert(Indices.end(), {ring, ring + i - 1, ring + i});
            // Walls join each ring to the one beneath, so the lowest ring has none. Subtracting
            // `sides` from an index gives the corner directly below, and the remainder closes the
            // ring.
            for (std::uint32_t i = 0; storey > 0 && i < sides; ++i) {
                const std::uint32_t a = ring + i;
                const std::uint32_t b = ring + (i + 1) % sides;
                Indices.insert(Indices.end(), {a, a - sides, b, b, a - sides, b - sides});
            }
        }
    }
};

CollisionMesh MergeSolids(std::span<const Solid> solids)
{
    Require(!solids.empty());
    TriangleSoup soup;
    for (const Solid& solid : solids)
        soup.Add(solid);
    return {std::move(soup.Vertices), std::move(soup.Indices)};
}

/// Recast's stages, from triangles to Detour's tile.
class Baker {
public:
    // Runs all stages at once, each on the output of the one before. The settings are held by
    // reference and must outlive the Baker.
    Baker(const CollisionMesh& ground, const NavMeshSettings& settings) : m_Settings(settings)
    {
        Require(settings.CellSize > 0);
        Rasterize(ground);
        FindRegions();
        TracePolygons();
    }

    void WriteTo(dtNavMesh& mesh)
    {
        dtNavMeshCreateParams tile = DescribeTile();
        unsigned char* data = nullptr;
        int size = 0;
        // The tile description points into the Baker's own arrays, and this call copies them into
        // one block. DT_TILE_FREE_DATA then makes the mesh the owner of that block, so the Baker
        // can go.
        Require(dtCreateNavMeshData(&tile, &data, &size));
        Require(dtStatusSucceed(mesh.init(data, size, DT_TILE_FREE_DATA)));
    }

private:
    int Headroom() const { return Cells(m_Settings.AgentHeight, CellHeight); }
    int Climb() const { return Cells(m_Settings.StepHeight, CellHeight); }

    void Rasterize(const CollisionMesh& ground)
    {
        const Bounds area = m_Settings.Area.value_or(ground.GetBounds());
        // One cell of depth below keeps flat ground, whose bounds have no height, inside the
        // field. The agent's height on top takes in what hangs over the highest ground.
        const Vector3 min = area.Min() - Vector3(0, CellHeight, 0);
        const Vector3 max = area.Max() + Vector3(0, m_Settings.AgentHeight, 0);
        const float cell = m_Settings.CellSize;
        Require(rcCreateHeightfield(&m_Context, m_Spans, Cells(max.x - min.x, cell), Cells(max.z - min.z, cell),
                                    glm::value_ptr(min), glm::value_ptr(max), cell, CellHeight));

        const float flatEnough = std::cos(glm::radians(m_Settings.MaxSlope));
        const auto indices = ground.Indices();
        for (std::size_t i = 0; i < indices.size(); i += 3) {
            const Vector3& a = ground.Vertices()[indices[i]];
            const Vector3& b = ground.Vertices()[indices[i + 1]];
            const Vector3& c = ground.Vertices()[indices[i + 2]];
            // The y of a unit normal is the cosine of the slope, so 45 degrees needs at least
            // 0.707. The absolute value makes the winding irrelevant. Steeper triangles are still
            // rasterized, since they block the way.
            const bool flat = std::abs(Math::Normalized(glm::cross(b - a, c - a)).y) >= flatEnough;
            Require(rcRasterizeTriangle(&m_Context, glm::value_ptr(a), glm::value_ptr(b), glm::value_ptr(c),
                                        flat ? RC_WALKABLE_AREA : RC_NULL_AREA, m_Spans, Climb()));
        }
        // This filter comes first because it makes low obstacles, such as kerbs, walkable again.
        // The next two then remove ledges and spots without headroom, also among those it has just
        // restored.
        rcFilterLowHangingWalkableObstacles(&m_Context, Climb(), m_Spans);
        rcFilterLedgeSpans(&m_Context, Headroom(), Climb(), m_Spans);
        rcFilterWalkableLowHeightSpans(&m_Context, Headroom(), m_Spans);
    }

    void FindRegions()
    {
        Require(rcBuildCompactHeightfield(&m_Context, Headroom(), Climb(), m_Spans, m_Floor));
        // Shrinks the floor by the agent's radius, 2 cells by default, so that an agent can be
        // treated as a point from here on.
        Require(rcErodeWalkableArea(&m_Context, Cells(m_Settings.AgentRadius, m_Settings.CellSize), m_Floor));
        // The regions grow along this distance field, so it has to be built before them.
        Require(rcBuildDistanceField(&m_Context, m_Floor));
        Require(rcBuildRegions(&m_Context, m_Floor, 0, MinRegionCells, MergeRegionCells));
    }

    void TracePolygons()
    {
        rcContourSet contours;
        Require(
            rcBuildContours(&m_Context, m_Floor, MaxEdgeError, Cells(MaxEdgeLength, m_Settings.CellSize), contours));
        // Ground with nothing walkable can pass the earlier stages and shows only here, as a mesh
        // of no polygons.
        Require(rcBuildPolyMesh(&m_Context, contours, DT_VERTS_PER_POLYGON, m_Polygons) && m_Polygons.npolys > 0);
        Require(rcBuildPolyMeshDetail(&m_Context, m_Polygons, m_Floor, HeightSampleStep, HeightError, *m_Heights));
        // Detour's standard filter skips polygons without any flag set, so each one needs this bit
        // to be found.
        std::fill_n(m_Polygons.flags, m_Polygons.npolys, Walkable);
    }

    dtNavMeshCreateParams DescribeTile() const
    {
        dtNavMeshCreateParams tile{};
        tile.verts = m_Polygons.verts;
        tile.vertCount = m_Polygons.nverts;
        tile.polys = m_Polygons.polys;
        tile.polyAreas = m_Polygons.areas;
        tile.polyFlags = m_Polygons.flags;
        tile.polyCount = m_Polygons.npolys;
        tile.nvp = m_Polygons.nvp;
        tile.detailMeshes = m_Heights->meshes;
        tile.detailVerts = m_Heights->verts;
        tile.detailVertsCount = m_Heights->nverts;
        tile.detailTris = m_Heights->tris;
        tile.detailTriCount = m_Heights->ntris;
        tile.walkableHeight = m_Settings.AgentHeight;
        tile.walkableRadius = m_Settings.AgentRadius;
        tile.walkableClimb = m_Settings.StepHeight;
        rcVcopy(tile.bmin, m_Polygons.bmin);
        rcVcopy(tile.bmax, m_Polygons.bmax);
        tile.cs = m_Settings.CellSize;
        tile.ch = CellHeight;
        return tile;
    }

    const NavMeshSettings& m_Settings;
    rcContext m_Context{false};
    rcHeightfield m_Spans;
    rcCompactHeightfield m_Floor;
    rcPolyMesh m_Polygons;
    std::unique_ptr<rcPolyMeshDetail, decltype(&rcFreePolyMeshDetail)> m_Heights{rcAllocPolyMeshDetail(),
                                                                                 &rcFreePolyMeshDetail};
};

}  // namespace

BakedMesh::BakedMesh(std::span<const Solid> solids, const NavMeshSettings& settings) : m_Ground(MergeSolids(solids))
{
    Baker(m_Ground, settings).WriteTo(m_Polygons);
    Require(dtStatusSucceed(m_Query.init(&m_Polygons, SearchNodes)));
}

// The search covers a box, widened because the polygons may lie off the real ground. The distance
// is then measured to the ground itself: with a radius of 1 the box reaches 1.6 each way, yet a
// point 1.4 away is refused. The position returned still lies on the polygons, so callers apply
// OnGround themselves.
std::optional<MeshPoint> BakedMesh::Nearest(Vector3 position, float radius) const
{
    const Vector3 reach(radius + GroundSearchReach);
    MeshPoint found;
    m_Query.findNearestPoly(glm::value_ptr(position), glm::value_ptr(reach), &m_Filter, &found.Polygon,
                            glm::value_ptr(found.Position));
    if (found.Polygon == 0 || glm::distance(position, OnGround(found.Position)) > radius)
        return std::nullopt;
    return found;
}

// Changes the height alone, to that of the first collider hit on the way down. Where nothing is
// hit the position comes back as it was.
Vector3 BakedMesh::OnGround(Vector3 position) const
{
    const Vector3 reach(0, GroundSearchReach, 0);
    if (const auto ground = m_Ground.Linecast(position + reach, position - reach))
        position.y = ground->Point.y;
    return position;
}

}  // namespace Thalor::Engine
