#pragma once

// The engine-free parts of tweeners: the clock of one tweener, and the controller's list with the two lists that
// wait while it is being walked. The object shells (Tweener.h) add the tweens, the delegates and the objects.

#include <algorithm>
#include <vector>

namespace VellmarkTween
{
	// Elapsed time against a duration, and whether it runs.
	struct FTweenerClock
	{
		float Duration = 0.0f;
		float ElapsedTime = 0.0f;
		bool bActive = false;

		enum class EStep
		{
			// Not active: nothing happens.
			Idle,
			// The tweens take GetProgress().
			Advance,
			// The duration is reached: the tweener stops with completion.
			Complete,
		};

		float GetProgress() const { return Duration > 0.0f ? ElapsedTime / Duration : 1.0f; }
		EStep Step(float DeltaTime)
		{
			if (!bActive)
			{
				return EStep::Idle;
			}
			ElapsedTime += DeltaTime;
			return ElapsedTime >= Duration ? EStep::Complete : EStep::Advance;
		}
		// Returns whether completion follows (the tweens take progress 1, then the completion is announced).
		bool Stop(bool bForceCompletion)
		{
			bActive = false;
			if (bForceCompletion)
			{
				ElapsedTime = Duration;
			}
			return bForceCompletion;
		}
		void Rewind() { ElapsedTime = 0.0f; }
	};

	// Registered items in order. While the list is walked (Tick), registrations and removals wait in NewItems and
	// DisposableItems and take effect, in that order, when the walk ends. Handle is compared with ==.
	template <typename Handle>
	class TDeferredList
	{
	public:
		std::vector<Handle> Items;
		std::vector<Handle> DisposableItems;
		std::vector<Handle> NewItems;
		bool bTicking = false;

		// No duplicate check: an item registered twice is listed twice.
		void Register(const Handle& Item) { (bTicking ? NewItems : Items).push_back(Item); }
		// Every occurrence goes, the rest keeping their order; during a walk, when it ends.
		void Remove(const Handle& Item)
		{
			if (bTicking)
			{
				DisposableItems.push_back(Item);
			}
			else
			{
				std::erase(Items, Item);
			}
		}
		bool Contains(const Handle& Item) const { return std::find(Items.begin(), Items.end(), Item) != Items.end(); }

		// Step runs for each item as the list stood when the walk began, in order.
		template <typename StepFunction>
		void Tick(StepFunction&& Step)
		{
			bTicking = true;
			const std::vector<Handle> Walk = Items;
			for (const Handle& Item : Walk)
			{
				Step(Item);
			}
			bTicking = false;
			Items.insert(Items.end(), NewItems.begin(), NewItems.end());
			std::vector<Handle>().swap(NewItems);
			for (const Handle& Item : DisposableItems)
			{
				std::erase(Items, Item);
			}
			std::vector<Handle>().swap(DisposableItems);
		}

		// The listed items that Matches accepts, first to last (pending registrations not included).
		template <typename Predicate>
		std::vector<Handle> Matching(Predicate&& Matches) const
		{
			std::vector<Handle> Found;
			for (const Handle& Item : Items)
			{
				if (Matches(Item))
				{
					Found.push_back(Item);
				}
			}
			return Found;
		}
		// Act on the matches, collected first, last to first, each only while it is still listed: an action may
		// remove an item (and every copy of it) from the list.
		template <typename Predicate, typename Action>
		void ForEachMatchingFromLast(Predicate&& Matches, Action&& Act)
		{
			const std::vector<Handle> Found = Matching(Matches);
			for (auto It = Found.rbegin(); It != Found.rend(); ++It)
			{
				if (Contains(*It))
				{
					Act(*It);
				}
			}
		}
	};
}
