#pragma once

// What the containers share: reading their item lists, the context their children are made in, and how the
// frames their children wrote in a block add up to the container's own range and advance.

#include "BankKeys.h"
#include "Globals.h"
#include "ObjectDescription.h"
#include "objects/SoundObject.h"
#include "objects/SoundObjectFactory.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace aumbra::containers
{
	inline bool ReadName(const PropertyValue* Value, uint32_t& Out)
	{
		return Value && Value->IsName() && Value->GetUInt(Out);
	}

	inline uint32_t BlockFrames()
	{
		return std::max<uint32_t>(GetFramesPerUpdate(), 1);
	}

	inline uint32_t MixRate()
	{
		return std::max<uint32_t>(GetMixingRate(), 1);
	}

	// Seconds at a rate as whole samples, truncated; NaN gives 0 and the extremes are held.
	inline int64_t SecondsToSamples(double Seconds, double Rate)
	{
		const double Samples = Seconds * Rate;
		return Samples == Samples ? int64_t(std::clamp(std::trunc(Samples), -9.2e18, 9.2e18)) : 0;
	}

	// How far ahead of their start children are made and prepared: 0.1 s, truncated to samples.
	inline int64_t LeadSamples()
	{
		return int64_t(0.1 * double(MixRate()));
	}

	// The settings map of the description; null without one.
	inline const PropertyValue* SettingsMap(const ObjectDescription* Description)
	{
		const PropertyValue* Settings = Description ? Description->FindKey(Key::Settings) : nullptr;
		return Settings && Settings->IsMap() ? Settings : nullptr;
	}

	// The array under Member of the settings map; null when it is missing or no array.
	inline const PropertyArray* ItemArray(const PropertyValue* Settings, uint32_t Member)
	{
		const PropertyValue* List = Settings ? Settings->FindChild(Member) : nullptr;
		const PropertyArray* Items = nullptr;
		return List && List->GetArray(Items) ? Items : nullptr;
	}

	inline SoundObjectCreationContext ChildContext(const std::weak_ptr<SoundObject>& Parent, bool bRunning,
	                                               uint64_t LeadIn = 0)
	{
		SoundObjectCreationContext Context;
		Context.Parent = Parent;
		Context.Running = bRunning ? 1 : 0;
		Context.LeadIn = LeadIn;
		return Context;
	}

	// A child id by its index in a list of entries with a ChildId, and the index of the first entry with an id.
	template <typename List>
	Result ChildIdAt(const List& Entries, uint32_t Index, uint32_t& OutId, Result Outside)
	{
		if (Index >= Entries.size())
		{
			return Outside;
		}
		OutId = Entries[Index]->ChildId;
		return 0;
	}

	template <typename List>
	Result ChildIndexOf(const List& Entries, uint32_t Id, uint32_t& OutIndex, Result None)
	{
		for (size_t Index = 0; Index < Entries.size(); ++Index)
		{
			if (Entries[Index]->ChildId == Id)
			{
				OutIndex = uint32_t(Index);
				return 0;
			}
		}
		return None;
	}

	// How deep containers may nest: deeper trees, like a description nested inside itself, are refused.
	inline constexpr int MaxNesting = 16;

	// Makes a child for the container From (null when it cannot be made): a description that already stands on
	// From's chain of parents, or a chain deeper than MaxNesting, is refused, so that content nesting a container
	// in itself cannot recurse without end.
	inline SoundObjectPtr MakeChild(const SoundObject& From, uint32_t Id, const SoundObjectCreationContext& Context)
	{
		int Depth = 0;
		for (std::shared_ptr<SoundObject> At = From.GetSelf(); At; At = At->GetParentReference().lock())
		{
			if (At->GetDescriptionRef().DescriptionId == Id || ++Depth > MaxNesting)
			{
				return nullptr;
			}
		}
		return CreateSoundObject(Id, Context);
	}

	// The frames the children of a container wrote in one block: the earliest first frame and the latest end.
	struct ChildSpan
	{
		int64_t First = BlockFrames();
		int64_t Last = 0;

		void Add(const RenderRange& Range)
		{
			if (Range.Count == 0)
			{
				return;
			}
			First = std::min<int64_t>(First, Range.First);
			Last = std::max<int64_t>(Last, int64_t(Range.First) + Range.Count);
		}
		int64_t Span() const { return Last - First; }
		RenderRange Range() const
		{
			return Last > First ? RenderRange{uint32_t(First), uint32_t(Last - First)} : RenderRange{0, 0};
		}
	};

	// Steps the children with the container's envelope, adding the frames they wrote to Span and dropping those that
	// finish. Before runs on each item ahead of its step.
	template <typename List, typename ChildOf, typename BeforeStep>
	void StepChildren(SoundScene& Scene, List& Items, const PooledBufferPtr& Envelope, ChildSpan& Span, ChildOf&& Child,
	                  BeforeStep&& Before)
	{
		for (size_t Index = 0; Index < Items.size();)
		{
			Before(Items[Index]);
			const SoundObjectPtr Stepped = Child(Items[Index]);
			RenderRange Range;
			Stepped->StepRender(Scene, Envelope, Range);
			Span.Add(Range);
			if (Stepped->IsFinished())
			{
				Items.erase(Items.begin() + std::ptrdiff_t(Index));
			}
			else
			{
				++Index;
			}
		}
	}

	// The same for a list of the children themselves.
	template <typename List>
	void StepChildren(SoundScene& Scene, List& Children, const PooledBufferPtr& Envelope, ChildSpan& Span)
	{
		StepChildren(Scene, Children, Envelope, Span, [](const SoundObjectPtr& Child) { return Child; }, [](const SoundObjectPtr&) {});
	}
} // namespace aumbra::containers
