/*
 * Decides which child of a playlist container is served next. The base class walks Order, a list
 * of positions in Children, and serves ids from it; the step, shuffle and weighted selectors
 * supply BuildOrder for the first cycle and NextCycle for those that follow. Served ids stay in
 * Served until Release, and Requeue moves them to ReplayQueue, which Next empties before it goes
 * on with Order. CreatePlaylistSelector picks the class and runs Init, which must come before
 * Next. All selectors draw from one shared random generator.
 */
#include "control/PlaylistSelector.h"

#include "BankKeys.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace aumbra
{
	namespace
	{
		// Because the selectors share this generator, a fixed seed repeats a result only if they
		// also draw in the same sequence.
		RandomGenerator selectorRandom;
		bool bSelectorRandomSeeded = false;

		bool ReadName(const PropertyValue* Value, uint32_t& Out)
		{
			// The name check comes first because GetUInt also accepts plain integers, which are
			// not wanted here.
			return Value && Value->IsName() && Value->GetUInt(Out);
		}

		bool ReadFloat(const PropertyValue& Settings, uint32_t Member, float& Out)
		{
			const PropertyValue* Value = Settings.FindChild(Member);
			return Value && Value->GetFloat(Out);
		}

		// The child items of the settings; null for none, ChildrenNotAnArray when the list is something else.
		Result ChildItems(const PropertyValue& Settings, const PropertyArray*& Out)
		{
			Out = nullptr;
			const PropertyValue* List = Settings.FindChild(Key::Children);
			if (!List)
			{
				return 0;
			}
			return List->GetArray(Out) ? 0 : SelectorResult::ChildrenNotAnArray;
		}
	} // namespace

	RandomGenerator& GetSelectorRandom()
	{
		return selectorRandom;
	}

	void SeedSelectorRandom(uint32_t Seed)
	{
		selectorRandom.Seed(Seed);
		bSelectorRandomSeeded = true;
	}

	// Clearing the flag makes the next call of the factory seed the generator afresh.
	void ResetSelectorRandom()
	{
		selectorRandom = RandomGenerator();
		bSelectorRandomSeeded = false;
	}

	// ---- The base ----

	Result PlaylistSelector::FindChildIndex(uint32_t Id, int32_t& OutIndex) const
	{
		// With duplicate ids the first position wins. OutIndex is left untouched when nothing
		// matches.
		for (size_t Index = 0; Index < Children.size(); ++Index)
		{
			if (Children[Index]->Id == Id)
			{
				OutIndex = int32_t(Index);
				return 0;
			}
		}
		return SelectorResult::NotFound;
	}

	Result PlaylistSelector::Init(const PropertyValue& Settings)
	{
		return LoadChildren(Settings);
	}

	// A missing list is no error and leaves the selector without children. Items without a
	// readable id are skipped, so positions count the loaded children and not the list's entries.
	Result PlaylistSelector::LoadChildren(const PropertyValue& Settings)
	{
		Children.clear();
		const PropertyArray* Items = nullptr;
		if (const Result Read = ChildItems(Settings, Items); Read != 0 || !Items)
		{
			return Read;
		}
		for (const PropertyValuePtr& Item : *Items)
		{
			uint32_t Id = 0;
			if (Item && ReadName(Item->FindChild(Key::Id), Id))
			{
				Children.push_back(std::make_shared<SelectorChild>(SelectorChild{Id, 0}));
			}
		}
		return 0;
	}

	// Carries the place in the order over from another selector, but only if type and mode agree;
	// otherwise this one keeps its own order and the result is still 0. Served and ReplayQueue are
	// not taken over.
	Result PlaylistSelector::CopyState(const std::shared_ptr<PlaylistSelector>& Other)
	{
		if (!Other)
		{
			return SelectorResult::NoOther;
		}
		uint32_t OwnType = 0;
		uint32_t OwnMode = 0;
		uint32_t OtherType = 0;
		uint32_t OtherMode = 0;
		GetType(OwnType, OwnMode);
		Other->GetType(OtherType, OtherMode);
		if (OwnType == OtherType && OwnMode == OtherMode)
		{
			Order = Other->Order;
			OrderPosition = Other->OrderPosition;
			// Marked as built so that Next does not replace the copied order. DropPositionsOutside
			// takes the mark back if no entry survives.
			bOrderBuilt = true;
			DropPositionsOutside();
		}
		return 0;
	}

	// Removes entries that point past this selector's children and keeps the place in the order.
	// With three children, order 0, 3, 1, 2 and position 2, one entry up to that position goes, so
	// the order becomes 0, 1, 2 and position 1 still means entry 1.
	void PlaylistSelector::DropPositionsOutside()
	{
		const int32_t Count = ChildCount();
		const auto Outside = [Count](int32_t At) { return At < 0 || At >= Count; };
		int32_t DroppedUpToPosition = 0;
		for (int32_t Index = 0; Index <= OrderPosition && Index < int32_t(Order.size()); ++Index)
		{
			DroppedUpToPosition += Outside(Order[size_t(Index)]) ? 1 : 0;
		}
		Order.erase(std::remove_if(Order.begin(), Order.end(), Outside), Order.end());
		OrderPosition = std::min<int32_t>(OrderPosition - DroppedUpToPosition, int32_t(Order.size()) - 1);
		// -1 stands before the first entry, since Next advances before it reads.
		OrderPosition = std::max(OrderPosition, -1);
		if (Order.empty())
		{
			bOrderBuilt = false;
			OrderPosition = -1;
		}
	}

	Result PlaylistSelector::Next(uint32_t& OutId)
	{
		if (!bOrderBuilt)
		{
			// The result is not looked at: an order left empty by a failed build shows up below as
			// NothingToServe.
			BuildOrder();
			bOrderBuilt = true;
		}
		if (!ReplayQueue.empty())
		{
			// Replayed ids do not move OrderPosition, so the order resumes where it stopped.
			OutId = ReplayQueue.front();
			ReplayQueue.pop_front();
			Served.push_back(OutId);
			return 0;
		}
		if (Order.empty())
		{
			return SelectorResult::NothingToServe;
		}
		++OrderPosition;
		if (OrderPosition >= int32_t(Order.size()))
		{
			// NextCycle may change the order in place; position 0 then opens the new cycle.
			NextCycle();
			OrderPosition = 0;
		}
		const int32_t At = Order[size_t(OrderPosition)];
		if (At < 0 || At >= ChildCount())
		{
			return SelectorResult::NothingToServe;
		}
		OutId = Children[size_t(At)]->Id;
		Served.push_back(OutId);
		return 0;
	}

	// Takes out one entry, so an id served twice needs two releases.
	Result PlaylistSelector::Release(uint32_t Id)
	{
		const auto Found = std::find(Served.begin(), Served.end(), Id);
		if (Found == Served.end())
		{
			return SelectorResult::NotServed;
		}
		Served.erase(Found);
		return 0;
	}

	void PlaylistSelector::Requeue()
	{
		// Unreleased ids go ahead of those already waiting and keep their serving order: served 5,
		// 7 with 9 waiting gives 5, 7, 9.
		ReplayQueue.insert(ReplayQueue.begin(), Served.begin(), Served.end());
		Served.clear();
	}

	// ---- Step ----

	Result StepSelector::Init(const PropertyValue& Settings)
	{
		if (const Result Loaded = LoadChildren(Settings); Loaded != 0)
		{
			return Loaded;
		}
		float Start = 0.0f;
		// Both settings are required. The order's name is stored as it is read, and a name that
		// NextCycle does not test for repeats the same order.
		if (!ReadFloat(Settings, Key::RandomStart, Start) || !ReadName(Settings.FindChild(Key::PlaylistOrder), Mode))
		{
			return SelectorResult::BadSetting;
		}
		bRandomStart = Start != 0.0f;
		return 0;
	}

	void StepSelector::GetType(uint32_t& OutType, uint32_t& OutMode) const
	{
		OutType = Key::TypePlaylistSequence;
		OutMode = Mode;
	}

	void StepSelector::FillInOrder()
	{
		Order.resize(Children.size());
		for (size_t Index = 0; Index < Order.size(); ++Index)
		{
			Order[Index] = int32_t(Index);
		}
	}

	// Starts at a random child and wraps around, so the sequence is kept and each child appears
	// once. With four children and First at 2 the order is 2, 3, 0, 1.
	void StepSelector::FillRotation()
	{
		const int32_t Count = ChildCount();
		if (Count == 0)
		{
			return;
		}
		const int32_t First = selectorRandom.NextInRange(0, Count - 1);
		Order.resize(size_t(Count));
		for (int32_t Index = 0; Index < Count; ++Index)
		{
			Order[size_t(Index)] = (First + Index) % Count;
		}
	}

	Result StepSelector::BuildOrder()
	{
		if (bRandomStart)
		{
			FillRotation();
		}
		else
		{
			FillInOrder();
		}
		if (Mode == Key::OrderPingPong && Order.size() >= 2)
		{
			// Adds the way back without repeating the last entry: 0, 1, 2 becomes 0, 1, 2, 1, 0. A
			// single entry has no way back.
			for (size_t Index = Order.size() - 1; Index-- > 0;)
			{
				Order.push_back(Order[Index]);
			}
		}
		return 0;
	}

	void StepSelector::NextCycle()
	{
		if (Mode == Key::OrderPingPong)
		{
			ContinuePingPong();
		}
		else if (Mode == Key::TypePlaylistRandom)
		{
			FillRotation();
		}
	}

	// Prepares the next ping-pong cycle so that the child that ended the last one is not served
	// twice in a row.
	void StepSelector::ContinuePingPong()
	{
		const size_t Entries = Order.size();
		const size_t Count = Children.size();
		if (Entries < 3)
		{
			// Two entries already alternate when repeated, as in 1, 0, 1, 0.
			return;
		}
		if (Entries > Count)
		{
			// The first cycle's mirrored order loses its first turning point; the rest then repeats unchanged.
			if (Entries == 2 * Count - 1)
			{
				// The order 0, 1, 2, 1, 0 ended on 0, so the next cycle is 1, 2, 1, 0. With four
				// entries it no longer meets the test and repeats as it stands.
				Order.erase(Order.begin());
			}
			return;
		}
		// An order taken over without its mirror: turn it back at its last entry.
		const int32_t Last = Order.back();
		// Order 0, 1, 2 has just ended on 2. Reversed is 1, 0, the loop adds 1, and Last closes
		// the cycle: 1, 0, 1, 2.
		std::vector<int32_t> Reversed(Order.rbegin() + 1, Order.rend());
		Order = Reversed;
		for (size_t Index = Reversed.size() - 1; Index-- > 0;)
		{
			Order.push_back(Reversed[Index]);
		}
		Order.push_back(Last);
	}

	// ---- Shuffle ----

	Result ShuffleSelector::Init(const PropertyValue& Settings)
	{
		if (const Result Loaded = LoadChildren(Settings); Loaded != 0)
		{
			return Loaded;
		}
		float Again = 0.0f;
		if (!ReadFloat(Settings, Key::Reshuffle, Again))
		{
			return SelectorResult::BadSetting;
		}
		bReshuffle = Again != 0.0f;
		return 0;
	}

	void ShuffleSelector::GetType(uint32_t& OutType, uint32_t& OutMode) const
	{
		OutType = Key::TypePlaylistRandom;
		OutMode = Key::SelectorShuffle;
	}

	Result ShuffleSelector::BuildOrder()
	{
		Order.resize(Children.size());
		for (size_t Index = 0; Index < Order.size(); ++Index)
		{
			Order[Index] = int32_t(Index);
		}
		Shuffle();
		return 0;
	}

	// Without reshuffling, the first shuffled order repeats in each cycle. With it, the child that
	// ended one cycle may also open the next.
	void ShuffleSelector::NextCycle()
	{
		if (bReshuffle)
		{
			Shuffle();
		}
	}

	void ShuffleSelector::Shuffle()
	{
		const uint32_t Count = uint32_t(Order.size());
		if (Count < 2)
		{
			// This also protects the remainder below from dividing by zero when there are no
			// children.
			return;
		}
		std::swap(Order[0], Order[selectorRandom.Next() % Count]);
		for (uint32_t Index = 1; Index + 1 < Count; ++Index)
		{
			// Each step draws from the entries not yet settled, itself included. With four
			// entries, index 1 swaps with one of 1 to 3 and index 2 with one of 2 to 3; the last
			// entry is settled by what remains.
			std::swap(Order[Index], Order[Index + selectorRandom.Next() % (Count - Index)]);
		}
	}

	// ---- Weighted ----

	Result WeightedRandomSelector::LoadChildren(const PropertyValue& Settings)
	{
		Children.clear();
		const PropertyArray* Items = nullptr;
		if (const Result Read = ChildItems(Settings, Items); Read != 0 || !Items)
		{
			return Read;
		}
		for (const PropertyValuePtr& Item : *Items)
		{
			uint32_t Id = 0;
			const PropertyValue* WeightValue = Item ? Item->FindChild(Key::Weight) : nullptr;
			float Weight = 0.0f;
			if (Item && ReadName(Item->FindChild(Key::Id), Id) && WeightValue && WeightValue->GetFloat(Weight))
			{
				// A negative weight counts as 0; the fraction is dropped.
				const double Whole = Weight > 0.0f ? std::min<double>(std::trunc(double(Weight)), 4294967295.0) : 0.0;
				// Whole is capped beforehand because converting a double beyond 32 bits is
				// undefined. A weight of 0.5 becomes 0: the child keeps its position but does not
				// become a candidate.
				Children.push_back(std::make_shared<SelectorChild>(SelectorChild{Id, uint32_t(Whole)}));
			}
		}
		return 0;
	}

	Result WeightedRandomSelector::Init(const PropertyValue& Settings)
	{
		if (const Result Loaded = LoadChildren(Settings); Loaded != 0)
		{
			return Loaded;
		}
		float Skip = 0.0f;
		if (!ReadFloat(Settings, Key::AvoidRepeats, Skip))
		{
			return SelectorResult::BadSetting;
		}
		// NaN counts as 0, and the clamp keeps the conversion to int32_t within its range.
		const double Whole = Skip == Skip ? std::clamp(std::trunc(double(Skip)), double(INT32_MIN), double(INT32_MAX)) : 0.0;
		// At most all children but one are held back: with three children a setting of 5 gives 2.
		// A window below 1 holds back none.
		Window = std::min<int32_t>(int32_t(Whole), ChildCount() - 1);
		ResetCandidates();
		return 0;
	}

	void WeightedRandomSelector::GetType(uint32_t& OutType, uint32_t& OutMode) const
	{
		OutType = Key::TypePlaylistRandom;
		OutMode = Key::SelectorWeighted;
	}

	void WeightedRandomSelector::ResetCandidates()
	{
		Candidates.clear();
		Recent.clear();
		for (size_t Index = 0; Index < Children.size(); ++Index)
		{
			if (Children[Index]->Weight != 0)
			{
				Candidates.push_back(int32_t(Index));
			}
		}
	}

	Result WeightedRandomSelector::CopyState(const std::shared_ptr<PlaylistSelector>& Other)
	{
		// The base call must come first: it refuses a null Other, which is dereferenced below.
		if (const Result Copied = PlaylistSelector::CopyState(Other); Copied != 0)
		{
			return Copied;
		}
		uint32_t OwnType = 0;
		uint32_t OwnMode = 0;
		uint32_t OtherType = 0;
		uint32_t OtherMode = 0;
		GetType(OwnType, OwnMode);
		Other->GetType(OtherType, OtherMode);
		const auto* Before = dynamic_cast<const WeightedRandomSelector*>(Other.get());
		if (!Before || OwnType != OtherType || OwnMode != OtherMode)
		{
			return 0;
		}
		// Only positions of this selector's children with a weight may be drawn.
		const auto Drawable = [this](int32_t At) { return At >= 0 && At < ChildCount() && Children[size_t(At)]->Weight != 0; };
		Candidates.clear();
		std::copy_if(Before->Candidates.begin(), Before->Candidates.end(), std::back_inserter(Candidates), Drawable);
		// Recent is carried over together with Candidates, so children just drawn by the other
		// selector stay held back here.
		Recent.clear();
		std::copy_if(Before->Recent.begin(), Before->Recent.end(), std::back_inserter(Recent), Drawable);
		return 0;
	}

	// Draws one position in proportion to the weights. Weights 1, 3 and 2 total 6; a draw of 3 is
	// not below the first sum of 1 but is below the second sum of 4, so the second candidate is
	// picked.
	Result WeightedRandomSelector::Pick(int32_t& OutPosition)
	{
		if (Candidates.empty())
		{
			return SelectorResult::NothingToDraw;
		}
		uint32_t Total = 0;
		for (const int32_t At : Candidates)
		{
			Total += Children[size_t(At)]->Weight;
		}
		if (Total == 0)
		{
			return SelectorResult::NothingToDraw;
		}
		const uint32_t Draw = selectorRandom.Next() % Total;
		uint32_t Sum = 0;
		size_t Slot = 0;
		for (; Slot < Candidates.size(); ++Slot)
		{
			Sum += Children[size_t(Candidates[Slot])]->Weight;
			if (Draw < Sum)
			{
				break;
			}
		}
		Slot = std::min(Slot, Candidates.size() - 1);
		const int32_t Picked = Candidates[Slot];
		if (Window >= 1)
		{
			// Filling the gap with the last candidate is enough, because the sequence of
			// candidates has no effect on their chances.
			Candidates[Slot] = Candidates.back();
			Candidates.pop_back();
			Recent.push_back(Picked);
			while (int32_t(Recent.size()) > Window)
			{
				// The oldest pick returns once more than Window picks are held. With a window of
				// 2, a child sits out the next two draws.
				Candidates.push_back(Recent.front());
				Recent.pop_front();
			}
		}
		OutPosition = Picked;
		return 0;
	}

	// Makes as many draws as there are children, so a cycle may repeat one child and omit another.
	// Entries drawn before a failed draw stay in the order and can still be served.
	Result WeightedRandomSelector::BuildOrder()
	{
		Order.clear();
		for (int32_t Index = 0; Index < ChildCount(); ++Index)
		{
			int32_t Picked = 0;
			if (Pick(Picked) != 0)
			{
				return SelectorResult::DrawFailed;
			}
			Order.push_back(Picked);
		}
		return 0;
	}

	// Draws anew for every entry, with the held-back children carried on from the last cycle. An
	// entry whose draw fails keeps its old position.
	void WeightedRandomSelector::NextCycle()
	{
		for (int32_t& Entry : Order)
		{
			if (int32_t Picked = 0; Pick(Picked) == 0)
			{
				Entry = Picked;
			}
		}
	}

	// ---- The factory ----

	PlaylistSelectorPtr CreatePlaylistSelector(uint32_t ContainerType, const PropertyValue* Settings)
	{
		if (!bSelectorRandomSeeded)
		{
			// Seeds once, at the first call, unless SeedSelectorRandom has already set a seed.
			// This happens even if that call then returns null.
			SeedSelectorRandom(UniqueSeed());
		}
		if (!Settings)
		{
			return nullptr;
		}
		PlaylistSelectorPtr Made;
		if (ContainerType == Key::TypePlaylistRandom)
		{
			uint32_t Kind = 0;
			if (!ReadName(Settings->FindChild(Key::PlaylistSelectorKind), Kind))
			{
				return nullptr;
			}
			if (Kind == Key::SelectorShuffle)
			{
				Made = MakeEngineObject<ShuffleSelector>();
			}
			else if (Kind == Key::SelectorWeighted)
			{
				Made = MakeEngineObject<WeightedRandomSelector>();
			}
		}
		else if (ContainerType == Key::TypePlaylistSequence)
		{
			Made = MakeEngineObject<StepSelector>();
		}
		// An unknown container type or selector kind, like a failed Init, gives null, so a caller
		// does not receive a half-loaded selector.
		return Made && Made->Init(*Settings) == 0 ? Made : nullptr;
	}
} // namespace aumbra
