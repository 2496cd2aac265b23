/*
 * Checks a grid of transforms against a plain search through the same positions, then checks
 * moving, removing, tags and clearing. File creates an object and adds its transform to the shared
 * Grid, which the tests query with OverlapCircle.
 */
#include "engine/core/Random.h"
#include "framework/managers/SearchGrid2D.h"
#include "support/EngineTest.h"
#include "support/PhysicsProps.h"

namespace Thalor::Framework::Managers {
namespace {

class SearchGridTest : public EngineTest {
protected:
    Transform& File(Vector3 position)
    {
        Transform& transform = MakeObjectAt(position).GetTransform();
        Grid.Add(transform);
        return transform;
    }

    SearchGrid2D Grid{32, 8};
};

TEST_F(SearchGridTest, ItFindsWhatALookAtEveryObjectFinds)
{
    const auto anywhere = [] {
        return Vector3(Random::Range(-200, 200), Random::Range(0, 99), Random::Range(-200, 200));
    };
    std::vector<Vector3> places{{128, 0, 128}, {-128, 0, -128}};
    std::generate_n(std::back_inserter(places), 1000, anywhere);
    for (const Vector3& place : places)
        File(place);
    EXPECT_EQ(Grid.begin()->X(), 128);
    EXPECT_EQ(std::distance(Grid.begin(), Grid.end()), 9);

    // The edge of the circle counts as inside, and height is ignored: isWithin measures x and z
    // alone. A radius of -1 must find nothing, while 0 must still find the object at the center.
    for (const float radius : {-1.0f, 0.0f, 5.0f, 8.0f, 30.0f, 150.0f}) {
        for (const Vector3& center : std::span(places).first(40)) {
            const auto isWithin = [&](Vector3 place) {
                return std::hypot(place.x - center.x, place.z - center.z) <= radius;
            };
            EXPECT_EQ(std::ssize(Grid.OverlapCircle(center, radius)), std::ranges::count_if(places, isWithin))
                << radius;
        }
    }
}

TEST_F(SearchGridTest, AnObjectIsStoredOnceWhereverItMoves)
{
    Transform& walker = File({10, 0, 10});
    Grid.Add(walker);
    for (const Vector3& place : {Vector3(50, 0, 10), Vector3(-130, 0, 5)}) {
        walker.SetPosition(place);
        Grid.Update(walker);
        EXPECT_EQ(Grid.OverlapCircle(place, 1).size(), 1u);
        // The wide circle also covers the former positions, so a copy left behind by Update would
        // make the count 2.
        EXPECT_EQ(Grid.OverlapCircle(place, 1000).size(), 1u);
    }
    // The walker moves without an Update, so Remove has to find it although its position no longer
    // matches where it was stored.
    walker.SetPosition({});
    EXPECT_TRUE(Grid.Remove(walker));
    EXPECT_FALSE(Grid.Remove(walker));
    EXPECT_TRUE(Grid.OverlapCircle({}, 1000).empty());
}

TEST_F(SearchGridTest, ASearchGoesByTagAndSkipsWhatIsGone)
{
    File({0, 0, 3}).GetObject().Tag = "Node";
    File({4, 0, 0});
    // Destroyed but not removed from the grid; at distance 1 it would come first if searches still
    // returned it.
    File({1, 0, 0}).GetObject().Destroy();
    RunFrames();
    EXPECT_EQ(Grid.OverlapCircle({}, 5).size(), 2u);
    EXPECT_EQ(Grid.OverlapCircle({}, 5, "Node").at(0).Distance(), 3);
    EXPECT_EQ(Grid.OverlapCircle({}, 5, "").at(0).Distance(), 4);

    Grid.Clear();
    File({});
    EXPECT_EQ(Grid.OverlapCircle({}, 5).size(), 1u);
}

}  // namespace
}  // namespace Thalor::Framework::Managers
