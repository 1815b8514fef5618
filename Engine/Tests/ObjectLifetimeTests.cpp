// How long held objects live once their outers go: a hold from outside keeps an object and its tree, holds that
// only go round among objects whose outers went keep nothing, and a dependent hold counts only while its holder is
// itself held.

#include "UObject/Object.h"

#include <gtest/gtest.h>

#include <optional>

namespace
{
	// An object with one hold of each kind, both part of it.
	class UHolder : public UObject
	{
	public:
		TStrongObjectPtr<UObject> Plain{this, nullptr};
		TDependentObjectPtr<UObject> Dependent{this};
	};

	struct FTrees
	{
		UObject* First = NewObject<UObject>();
		UObject* Second = NewObject<UObject>();
		UHolder* A = NewObject<UHolder>(First);
		UHolder* B = NewObject<UHolder>(Second);
		TWeakObjectPtr<UHolder> AAlive{A};
		TWeakObjectPtr<UHolder> BAlive{B};
		TWeakObjectPtr<UObject> FirstAlive{First};
		TWeakObjectPtr<UObject> SecondAlive{Second};
		~FTrees()
		{
			for (const TWeakObjectPtr<UObject>* Alive :
			     std::initializer_list<const TWeakObjectPtr<UObject>*>{&FirstAlive, &SecondAlive})
			{
				DestroyObject(Alive->Get());
			}
			DestroyObject(AAlive.Get());
			DestroyObject(BAlive.Get());
		}
	};

	TEST(ObjectLifetime, HoldsThatOnlyGoRoundAmongOutlivedObjectsKeepNothing)
	{
		{
			FTrees T;
			T.A->Plain.Reset(T.B);
			T.B->Plain.Reset(T.A);
			DestroyObject(T.First);
			EXPECT_TRUE(T.AAlive.IsValid() && T.BAlive.IsValid()) << "B's tree still has its outer and holds A";
			EXPECT_TRUE(T.A->HasOutlivedOuter());
			DestroyObject(T.Second);
			EXPECT_FALSE(T.AAlive.IsValid()) << "A and B only held each other";
			EXPECT_FALSE(T.BAlive.IsValid());
		}
		{
			// The same cycle with a hold from outside on one of them: both live until it lets go.
			FTrees T;
			T.A->Plain.Reset(T.B);
			T.B->Plain.Reset(T.A);
			std::optional<TStrongObjectPtr<UHolder>> Outside(std::in_place, T.B);
			DestroyObject(T.First);
			DestroyObject(T.Second);
			EXPECT_TRUE(T.AAlive.IsValid() && T.BAlive.IsValid());
			Outside.reset();
			EXPECT_FALSE(T.AAlive.IsValid() || T.BAlive.IsValid());
		}
		{
			// An object that holds its own outer, which outlives its outer: nothing else holds either.
			FTrees T;
			UHolder* Inner = NewObject<UHolder>(T.A);
			Inner->Plain.Reset(T.A);
			DestroyObject(T.First);
			EXPECT_FALSE(T.AAlive.IsValid());
		}
	}

	TEST(ObjectLifetime, ADependentHoldCountsOnlyWhileItsHolderIsHeld)
	{
		FTrees T;
		UObject* Target = NewObject<UObject>(T.Second);
		const TWeakObjectPtr<UObject> TargetAlive(Target);
		T.A->Dependent.Reset(Target);
		EXPECT_FALSE(Target->IsStronglyReferenced()) << "A is not held, so it holds nothing";
		{
			const TStrongObjectPtr<UHolder> HoldA(T.A);
			EXPECT_TRUE(Target->IsStronglyReferenced());
			DestroyObject(T.Second);
			ASSERT_TRUE(TargetAlive.IsValid()) << "held through A while A is held";
			EXPECT_EQ(T.A->Dependent.Get(), Target);
		}
		EXPECT_FALSE(TargetAlive.IsValid()) << "A let go of: nothing keeps the target";
		EXPECT_TRUE(T.AAlive.IsValid()) << "A itself lives on in its tree";
		EXPECT_EQ(T.A->Dependent.Get(), nullptr);

		// A dependent hold that goes round: A holds B, and B holds A only through its dependent part, which A's hold
		// on B sets going. Once A's outer goes, nothing outside holds either: A is freed, B lets go of it.
		FTrees U;
		U.A->Plain.Reset(U.B);
		U.B->Dependent.Reset(U.A);
		EXPECT_TRUE(U.A->IsStronglyReferenced());
		DestroyObject(U.First);
		EXPECT_FALSE(U.AAlive.IsValid());
		ASSERT_TRUE(U.BAlive.IsValid()) << "B lives in its own tree";
		EXPECT_FALSE(U.B->IsStronglyReferenced());
	}

	TEST(ObjectLifetime, DestroyingAHeldObjectOutrightLeavesItsHoldsNull)
	{
		FTrees T;
		T.A->Plain.Reset(T.B);
		T.A->Dependent.Reset(T.B);
		const TStrongObjectPtr<UHolder> HoldA(T.A);
		DestroyObject(T.B);
		EXPECT_EQ(T.A->Plain.Get(), nullptr);
		EXPECT_EQ(T.A->Dependent.Get(), nullptr);
		T.A->Plain.Reset(T.First);
		EXPECT_TRUE(T.First->IsStronglyReferenced());
	}
} // namespace
