#include "framework/core/collections/ArrayUtil.h"
#include "framework/core/collections/ObjectDictionary.h"
#include "framework/core/collections/SortedIntList.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numeric>

namespace Thalor::Framework {
namespace {

using Texts = std::vector<std::string>;

TEST(QuickSort, SortsEveryPermutationAndLeavesTiesInItsOwnFixedOrder)
{
    std::vector<int> permutation;
    // Without ties, a list in order and one in reverse order are taken apart from the rest.
    for (const std::vector<int>& sorted : {std::vector{1, 2, 2, 3, 4, 4, 5}, std::vector{1, 2, 3, 4, 5, 6}}) {
        permutation = sorted;
        do {
            std::vector values = permutation;
            QuickSort(values, std::compare_three_way());
            ASSERT_EQ(values, sorted);
        } while (std::ranges::next_permutation(permutation).found);
    }

    Texts ties = {"1a", "1b", "1c", "1d"};
    QuickSort(ties, [](const std::string& x, const std::string& y) { return x[0] - y[0]; });
    EXPECT_EQ(ties, (Texts{"1c", "1d", "1a", "1b"}));
    EXPECT_THROW(QuickSort(permutation, std::function<int(int, int)>()), std::invalid_argument);
}

TEST(QuickSort, SortsAListInOrderOrInReverseOrderInFewComparisons)
{
    // Partitions around the first element would scan the whole rest for each element: some 200 million comparisons.
    constexpr int Count = 20'000;
    for (const bool isReversed : {false, true}) {
        SCOPED_TRACE(isReversed);
        std::vector<int> values(Count);
        std::iota(values.begin(), values.end(), 0);
        if (isReversed)
            std::ranges::reverse(values);
        int64_t comparisons = 0;
        QuickSort(values, [&comparisons](int x, int y) { return ++comparisons, x - y; });
        EXPECT_LT(comparisons, int64_t(2 * Count * std::log2(Count)));
        EXPECT_TRUE(std::ranges::is_sorted(values));
    }
}

TEST(QuickSort, SortsAListInOrderWithManyTiesInFewComparisonsAndLeavesTheTiesAsItsPartitionsDo)
{
    // A key that orders, and a tag that tells ties apart.
    using Item = std::pair<int, int>;
    int64_t comparisons = 0;
    const auto byKey = [&comparisons](const Item& x, const Item& y) {
        ++comparisons;
        return x.first - y.first;
    };
    const auto inOrder = [](int count, const std::function<int(int)>& keyOf) {
        std::vector<Item> items;
        for (int index = 0; index < count; ++index)
            items.emplace_back(keyOf(index), index);
        return items;
    };

    // Each key four times: partitions around the first element would scan the whole rest for each tie.
    constexpr int Count = 200'000;
    std::vector<Item> items = inOrder(Count, [](int index) { return index / 4; });
    QuickSort(items, byKey);
    EXPECT_LT(comparisons, int64_t(2 * Count * std::log2(Count)));
    EXPECT_TRUE(std::ranges::is_sorted(items, {}, &Item::first));

    // Runs of ties of one length, and of lengths from 1 to 9.
    uint32_t random = 1;
    const auto mixed = [&random](int) {
        random = random * 1'103'515'245 + 12'345;
        return int(random >> 16) % 9;
    };
    int key = 0;
    for (const std::function<int(int)>& keyOf :
         std::vector<std::function<int(int)>>{[](int index) { return index / 3; }, [](int index) { return index / 50; },
                                              [&](int index) { return key += mixed(index) == 0; }}) {
        std::vector<Item> sorted = inOrder(2'000, keyOf);
        std::vector<Item> partitioned = sorted;
        Detail::SortRange(partitioned.begin(), partitioned.end(), byKey);
        QuickSort(sorted, byKey);
        EXPECT_EQ(sorted, partitioned);
    }
}

TEST(ArrayUtil, EditsListsByIndexAndByValue)
{
    std::vector values = {7, 8, 7};
    EXPECT_EQ(ArrayUtil::LastIndexOf(values, 7), 2);
    EXPECT_EQ(ArrayUtil::LastIndexOf(values, 9), -1);
    ArrayUtil::Insert(values, 3, 9);
    ArrayUtil::Remove(values, 7);
    ArrayUtil::AddRange(values, values);
    EXPECT_EQ(values, (std::vector{8, 7, 9, 8, 7, 9}));
    EXPECT_THROW(ArrayUtil::RemoveAt(values, 6), std::out_of_range);

    std::vector<int> ordered(20);
    std::iota(ordered.begin(), ordered.end(), 0);
    std::vector shuffled = ordered;
    ArrayUtil::Shuffle(shuffled);
    EXPECT_NE(shuffled, ordered);
    EXPECT_TRUE(std::ranges::is_permutation(shuffled, ordered));
}

TEST(ArrayUtil, SerializedListsKeepEmptyPartsExceptALoneOne)
{
    EXPECT_EQ(ArrayUtil::Serialize(Texts{"a", "", "b", ""}), "a||b|");
    EXPECT_EQ(ArrayUtil::Deserialize("a||b|"), (Texts{"a", "", "b", ""}));
    EXPECT_EQ(ArrayUtil::Deserialize(ArrayUtil::Serialize(Texts{""})), Texts{});
}

TEST(SortedIntList, KeepsDistinctValuesInOrder)
{
    SortedIntList list;
    EXPECT_THROW(list.AddRange(std::vector{5, 1, 3, 1, 9}), std::invalid_argument);
    EXPECT_EQ(list.ToArray(), (std::vector{1, 3, 5}));
    EXPECT_EQ(list.IndexOf(3), 1);
    EXPECT_FALSE(list.Remove(4));
    EXPECT_THROW(list.RemoveAt(3), std::out_of_range);
    EXPECT_THROW(list.SetCapacity(2), std::out_of_range);

    auto walk = list.GetEnumerator();
    ASSERT_TRUE(walk.Advance());
    EXPECT_TRUE(list.Remove(3));
    ASSERT_TRUE(walk.Advance());
    EXPECT_EQ(walk.Current(), 5);
    EXPECT_FALSE(walk.Advance());
    EXPECT_EQ(walk.Current(), 0);
}

TEST(SortedIntList, GrowsOnlyWhenItIsFull)
{
    SortedIntList list;
    for (int value = 0; value < 5; ++value) {
        list.Add(value);
    }
    for (int reload = 0; reload < 10; ++reload) {
        list.Clear();
        list.AddRange(std::vector{1, 2, 3});
    }
    EXPECT_EQ(list.Capacity(), 8);
    list.TrimExcess();
    EXPECT_EQ(list.Capacity(), 3);
}

TEST(ObjectDictionary, KeepsInsertionOrderAndTellsNoTextFromTheEmptyText)
{
    ObjectDictionary dictionary;
    dictionary.Add("a", "1");
    dictionary.Add("b", "");
    dictionary.Add("c", "3");
    auto snapshot = dictionary.GetEnumerator();
    dictionary.Add("a", "2");
    dictionary.Set("c", std::nullopt);
    dictionary.Set("d", std::nullopt);
    EXPECT_EQ(dictionary.Items(), (std::vector<ObjectKvp>{{"a", "2"}, {"b", ""}, {"d", std::nullopt}}));
    EXPECT_EQ(dictionary["A"], std::nullopt);

    EXPECT_TRUE(dictionary.Remove("b"));
    EXPECT_EQ(dictionary.Keys(), (Texts{"a", "d"}));

    EXPECT_THROW(snapshot.Current(), std::logic_error);
    ASSERT_TRUE(snapshot.Advance());
    EXPECT_EQ(snapshot.Value(), "1");
}

TEST(ObjectDictionary, StoredPairsOfOneKeyAllStayAndTheFirstAnswers)
{
    ObjectDictionary dictionary;
    EXPECT_FALSE(dictionary.GetEnumerator().Advance());
    std::optional<std::string> value = "stale";
    EXPECT_FALSE(dictionary.TryGetValue("a", value));
    EXPECT_EQ(value, std::nullopt);

    dictionary.SetKeyValuePairs({{"a", "1"}, {"b", "2"}, {"a", "3"}});
    EXPECT_EQ(dictionary.Count(), 3);
    EXPECT_TRUE(dictionary.TryGetValue("a", value));
    EXPECT_EQ(value, "1");
    dictionary.Set("a", "4");
    EXPECT_EQ(dictionary.Items(), (std::vector<ObjectKvp>{{"a", "4"}, {"b", "2"}, {"a", "3"}}));
    EXPECT_TRUE(dictionary.Remove("a"));
    EXPECT_EQ(dictionary["a"], "3");
    EXPECT_TRUE(dictionary.Contains({"a", "3"}));
    EXPECT_FALSE(dictionary.Contains({"b", "3"}));

    auto walk = dictionary.GetEnumerator();
    ASSERT_TRUE(walk.Advance() && walk.Advance());
    EXPECT_FALSE(walk.Advance());
    EXPECT_EQ(walk.Key(), "a");
    walk.Reset();
    EXPECT_THROW(walk.Key(), std::logic_error);
}

}  // namespace
}  // namespace Thalor::Framework
