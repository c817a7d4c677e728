/*
 * Pins down edge cases of the list, pair-list and group helpers and the defaults of two
 * attributes, using small literal data. The cases share no state and can run in any order.
 */
#include <gmock/gmock.h>

#include <map>

#include "core/extensions/AttributeExtensions.h"
#include "core/extensions/ListExtentions.h"
#include "core/extensions/TupleListExtensions.h"

namespace {

using namespace GenericExtensions;
using namespace TupleListExtensions;
using testing::ElementsAre;

TEST(ListExtentions, RemovesEveryOccurrenceEvenOfItsOwnElements) {
    std::vector list{1, 2, 1, 3};
    ListExtentions::RemoveItems(list, {1, 9});
    EXPECT_THAT(list, ElementsAre(2, 3));
    // The list is its own removal list here, so the items to remove must not vanish while they are
    // still being compared.
    ListExtentions::RemoveItems(list, list);
    EXPECT_THAT(list, ElementsAre());
}

TEST(TupleListExtensions, LookupsFindTheFirstPairAndRemovalTheLast) {
    Pairs<int, char> pairs{{1, 'x'}, {2, 'y'}, {1, 'z'}};
    char value = '?';
    EXPECT_EQ(GetValue(pairs, 1), 'x');
    // A missing key overwrites the value with 0 instead of leaving the '?'.
    EXPECT_FALSE(TryGetValue(pairs, 3, value) || value != 0);
    EXPECT_TRUE(Contains(pairs, std::vector{5, 2}));
    RemoveKey(pairs, 1);
    RemoveKey(pairs, 3);
    EXPECT_EQ(pairs, ToList(std::map<int, char>{{1, 'x'}, {2, 'y'}}));
}

TEST(TupleListExtensions, GroupsAreCountedAndFlattenedInOrder) {
    const Groups<char, int> groups{{'b', {1, 2}}, {'a', {}}, {'b', {3}}};
    EXPECT_THAT((std::vector{Count(groups, 'b'), Count(groups, 'c'), CountsSum(groups)}), ElementsAre(2, 0, 3));
    EXPECT_THAT(ToList(groups), ElementsAre(1, 2, 3));

    std::unordered_set<char> keys{'c'};
    EXPECT_FALSE(Contains(groups, keys) || Contains(keys, GetKeys(groups)));
    AddRange(keys, {'a'});
    // One key in common is enough both ways: 'a' is shared, though 'b' and 'c' are not.
    EXPECT_TRUE(Contains(groups, keys) && Contains(keys, GetKeys(groups)));
}

TEST(AttributeExtensions, ShortFormsFillInTheRest) {
    const AttributeExtensions::HideIfAttribute hideIf("m_IsHard");
    EXPECT_TRUE(hideIf.HideIfFalse && !hideIf.HideInInspector);
    EXPECT_EQ(AttributeExtensions::ButtonAttribute("Shuffle").DisplayName, "Shuffle");
}

}  // namespace
