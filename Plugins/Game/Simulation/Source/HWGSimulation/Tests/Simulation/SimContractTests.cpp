/*
 * Checks the modifier and bounty condition queries of a contract config against one small sample
 * built by hand, without a simulation. Besides the matches, the tests pin down what happens to the
 * caller's output on a miss and when that output belongs to the config itself.
 */
#include "Simulation/SimContract.h"

#include <gtest/gtest.h>

namespace
{
	// Modifier type 13 and condition type 4 each occur twice with another type between them, so a
	// query for the first match and one for all matches give different answers.
	FActiveContractConfig Sample()
	{
		FActiveContractConfig Config; // End 0: no schedule, but the queries still answer
		Config.Modifiers = {{13, {2}, {"Health"}}, {33, {}, {"Steady", "Strenuous"}}, {13, {-1}, {"Morale"}}};
		Config.BountyConditions = {{4, 1, 2, 3, {5}, {}}, {9, 1, 2, 4, {}, {}}, {4, 1, 2, 5, {7}, {"x"}}};
		return Config;
	}
}

TEST(SimContract, ModifierQueries)
{
	const FActiveContractConfig Config = Sample();
	EXPECT_FALSE(Config.IsActive());
	EXPECT_TRUE(Config.HasModifier(33));
	EXPECT_FALSE(Config.HasModifier(34));
	FActiveContractModifier Found{99, {1}, {"keep"}};
	EXPECT_FALSE(Config.FindModifier(34, Found));
	EXPECT_EQ(Found, (FActiveContractModifier{99, {1}, {"keep"}})) << "left unchanged";
	EXPECT_TRUE(Config.FindModifier(13, Found));
	EXPECT_EQ(Found, Config.Modifiers[0]) << "the first of its type";
	// A separate copy to compare with, because the next query reads and writes the same entry.
	// Clearing the output before copying would lose its texts.
	FActiveContractModifier Self = Config.Modifiers[1];
	FActiveContractConfig Own;
	Own.Modifiers = {Self};
	EXPECT_TRUE(Own.FindModifier(33, Own.Modifiers[0])) << "copying an entry onto itself";
	EXPECT_EQ(Own.Modifiers[0], Self);

	struct FTextCase
	{
		uint32 Type;
		const char* Text;
		bool bExpected;
	};
	// Unlike FindModifier, this query may not stop at the first entry of a type: "Morale" stands
	// only in the second entry of type 13.
	const FTextCase Texts[] = {
		{13, "Morale", true},     // the second entry of the type
		{13, "Health", true},     // the first
		{33, "Steady", true},     // any text of the entry
		{33, "Stead", false},     // a prefix
		{33, "steady", false},    // case matters
		{13, "Steady", false},    // a text of another type
		{34, "Health", false},    // no such type
	};
	for (const FTextCase& Case : Texts)
	{
		EXPECT_EQ(Config.HasModifierWithText(Case.Type, Case.Text), Case.bExpected) << Case.Type << " " << Case.Text;
	}
}

TEST(SimContract, BountyConditionQueries)
{
	FActiveContractConfig Config = Sample();
	EXPECT_TRUE(Config.HasBountyConditions());
	EXPECT_TRUE(Config.HasBountyConditionOfType(9));
	EXPECT_FALSE(Config.HasBountyConditionOfType(1));
	FActiveBountyCondition First;
	EXPECT_TRUE(Config.GetFirstBountyConditionOfType(4, First));
	EXPECT_EQ(First, Config.BountyConditions[0]);
	FActiveBountyCondition Untouched{1, 1, 1, 1, {}, {}};
	EXPECT_FALSE(Config.GetFirstBountyConditionOfType(8, Untouched));
	EXPECT_EQ(Untouched, (FActiveBountyCondition{1, 1, 1, 1, {}, {}}));

	std::vector<FActiveBountyCondition> Out = {Config.BountyConditions[1]};
	Config.GetBountyConditionsOfType(4, Out);
	EXPECT_EQ(Out, (std::vector<FActiveBountyCondition>{Config.BountyConditions[1], Config.BountyConditions[0],
	                                                        Config.BountyConditions[2]}))
		<< "appended in list order, Out not cleared";
	Config.GetBountyConditionsOfType(8, Out);
	EXPECT_EQ(Out.size(), 3u) << "no match leaves Out as it was";
	// Out may be the record's own list.
	Config.GetBountyConditionsOfType(4, Config.BountyConditions);
	// The list held 3 conditions, 2 of them of type 4, so it ends at 5. A loop that followed the
	// growing end would match its own copies and go on.
	EXPECT_EQ(Config.BountyConditions.size(), 5u);
	EXPECT_FALSE(FActiveContractConfig().HasBountyConditions());
}
