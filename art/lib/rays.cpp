// Nearest-hit ray casts against a triangle list, for baking and previews. rays.py compiles and loads this file.
#include <algorithm>
#include <array>
#include <numeric>
#include <vector>

namespace {

using Vec = std::array<float, 3>;
using Triangle = std::array<Vec, 3>;

Vec Sub(const Vec& a, const Vec& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
float Dot(const Vec& a, const Vec& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
Vec Cross(const Vec& a, const Vec& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

struct Hit {
    int Face;  ///< -1 for a miss.
    float Distance, U, V;
};

struct Box {
    Vec Low{1e30f, 1e30f, 1e30f}, High{-1e30f, -1e30f, -1e30f};

    void Grow(const Vec& point) {
        for (int axis = 0; axis < 3; ++axis) {
            Low[axis] = std::min(Low[axis], point[axis]);
            High[axis] = std::max(High[axis], point[axis]);
        }
    }

    // Clips the ray to the slab between each pair of planes and asks whether a stretch is left.
    // Near starts at 0, so a box wholly behind the origin fails. A zero in the direction has an
    // infinite inverse: strictly between the planes that gives minus and plus infinity, which clip
    // nothing.
    bool Meets(const Vec& origin, const Vec& inverse, float far) const {
        float near = 0;
        for (int axis = 0; axis < 3; ++axis) {
            const float a = (Low[axis] - origin[axis]) * inverse[axis], b = (High[axis] - origin[axis]) * inverse[axis];
            near = std::max(near, std::min(a, b));
            far = std::min(far, std::max(a, b));
        }
        // The slack keeps rounding from losing a flat box, where near and far are about equal.
        return near <= far * 1.00001f;
    }
};

/// A bounding-volume tree, split at the median of the longest axis.
class Tree {
public:
    // The nodes hold ranges of m_Order, which is sorted instead of the triangles. The caller's
    // array is not copied and must outlive the tree.
    Tree(const Triangle* triangles, int count) : m_Triangles(triangles), m_Order(count) {
        std::iota(m_Order.begin(), m_Order.end(), 0);
        Build(0, count);
    }

    Hit Cast(const Vec& origin, const Vec& direction, float reach, bool frontOnly) const {
        Hit hit{-1, reach, 0, 0};
        const Vec inverse{1 / direction[0], 1 / direction[1], 1 / direction[2]};
        // Each level swaps one entry for two, so the stack holds at most one entry per level and
        // one more; halving an int count keeps that near 30.
        int stack[64] = {0};
        for (int depth = 1; depth > 0;) {
            const int index = stack[--depth];
            const Node& node = m_Nodes[index];
            if (!node.Bounds.Meets(origin, inverse, hit.Distance)) continue;
            if (node.Second == 0) {
                for (int i = node.Begin; i < node.End; ++i) Intersect(m_Order[i], origin, direction, frontOnly, hit);
                continue;
            }
            const bool backwards = direction[node.Axis] < 0;
            // The farther child goes on first, so that the nearer one is popped first and its hit
            // can rule out the other's box.
            stack[depth++] = backwards ? index + 1 : node.Second;
            stack[depth++] = backwards ? node.Second : index + 1;
        }
        return hit;
    }

private:
    static constexpr int LeafSize = 4;

    struct Node {
        Box Bounds;
        int Begin, End;
        int Axis = 0;
        int Second = 0;  ///< 0 in a leaf; the first child follows its parent.
    };

    // Lays out a parent, its first subtree, then its second. Ten triangles split into 5 and 5, and
    // each of those into leaves of 2 and 3: the root is node 0, its first child node 1 and its
    // Second node 4.
    void Build(int begin, int end) {
        Box bounds, firstCorners;
        for (int i = begin; i < end; ++i) {
            for (const Vec& corner : m_Triangles[m_Order[i]]) bounds.Grow(corner);
            firstCorners.Grow(m_Triangles[m_Order[i]][0]);
        }
        // An index and not a reference, since the recursive calls push to m_Nodes and may move its
        // storage.
        const size_t index = m_Nodes.size();
        m_Nodes.push_back({bounds, begin, end});
        if (end - begin <= LeafSize) return;
        const Vec size = Sub(firstCorners.High, firstCorners.Low);
        const int axis = std::max_element(size.begin(), size.end()) - size.begin(), middle = (begin + end) / 2;
        // Splitting by count halves the range even when all first corners coincide, so the
        // recursion ends.
        std::nth_element(m_Order.begin() + begin, m_Order.begin() + middle, m_Order.begin() + end,
                         [&](int a, int b) { return m_Triangles[a][0][axis] < m_Triangles[b][0][axis]; });
        Build(begin, middle);
        m_Nodes[index].Axis = axis;
        m_Nodes[index].Second = m_Nodes.size();
        Build(middle, end);
    }

    // The Möller-Trumbore test: u and v are the weights of b and c at the hit. The determinant is
    // positive when the ray runs against Cross(ab, ac), which is what frontOnly asks for.
    void Intersect(int face, const Vec& origin, const Vec& direction, bool frontOnly, Hit& hit) const {
        const auto& [a, b, c] = m_Triangles[face];
        const Vec ab = Sub(b, a), ac = Sub(c, a), p = Cross(direction, ac);
        const float determinant = Dot(ab, p);
        if (determinant == 0 || (frontOnly && determinant < 0)) return;
        const Vec offset = Sub(origin, a), q = Cross(offset, ab);
        const float u = Dot(offset, p) / determinant, v = Dot(direction, q) / determinant;
        const float distance = Dot(ac, q) / determinant;
        // Distance is in lengths of the direction: (0, 0, 2) meets a plane 6 units ahead at 3. Of
        // equal distances the first one tested stays.
        if (u >= -1e-5f && v >= -1e-5f && u + v <= 1.00001f && distance > 0 && distance < hit.Distance)
            hit = {face, distance, u, v};
    }

    const Triangle* m_Triangles;
    std::vector<int> m_Order;
    std::vector<Node> m_Nodes;
};

}  // namespace

extern "C" void CastRays(const Triangle* triangles, int triangleCount, const Vec* origins, const Vec* directions,
                         int rayCount, float reach, bool frontOnly, Hit* hits) {
    const Tree tree(triangles, triangleCount);
    for (int i = 0; i < rayCount; ++i) hits[i] = tree.Cast(origins[i], directions[i], reach, frontOnly);
}
