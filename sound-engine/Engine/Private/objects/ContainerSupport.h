#pragma once

// What the containers share: reading their item lists, the context their children are made in, and how the
// frames their children wrote in a block add up to the container's own range and advance.

#include "BankKeys.h"
#include "Globals.h"
#include "ObjectDescription.h"
#include "objects/SoundObject.h"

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
} // namespace aumbra::containers
