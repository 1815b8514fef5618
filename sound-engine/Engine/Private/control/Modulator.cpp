/*
 * Runs breakpoint envelopes over blocks of audio and delivers either one value per block or a
 * buffer of gains. Init scales the breakpoints from the object database into the low and high
 * range of the list item, and must succeed before Process. Until release, Process follows a short
 * Segment of the envelope and then the one-point Sustain curve; Release builds ReleaseCurve, and
 * reaching its end finishes the modulator. Position divided by Rate and the seconds given to
 * Release must share one timeline. ModulatorSet builds, processes and combines the modulators of
 * one owner.
 */
#include "control/Modulator.h"

#include "BankKeys.h"
#include "Globals.h"
#include "LogSink.h"
#include "ObjectDatabase.h"
#include "SettingsReading.h"

#include <algorithm>
#include <string>

namespace aumbra
{
	namespace
	{
		// The envelope's breakpoints P0 to P5: rise and fall to the sustain level at P3, release from P4 to P5.
		constexpr uint32_t SustainPoint = 3;
		constexpr uint32_t ReleaseStartPoint = 4;
		constexpr uint32_t ReleaseEndPoint = 5;
		// Segments stop at P4, which keeps the stretch from P4 to P5 for the release curve alone.
		constexpr uint32_t LastSegmentPoint = 4;
	} // namespace

	// Two settings are involved: the list item's own give the low and high, and those of the
	// description found by Id give the breakpoints.
	Result Modulator::Init(uint32_t Id, const PropertyValue& ItemSettings)
	{
		const ObjectDatabase* Database = GObjectDatabase.Get();
		const ObjectDescription* Description = Database ? Database->FindModulatorDescription(Id) : nullptr;
		if (!Description)
		{
			return Results::Missing;
		}
		const PropertyValue* Settings = Description->FindKey(Key::Settings);
		if (!Settings || !Settings->IsMap())
		{
			return ModulatorResult::NoSettings;
		}
		if (const Result Loaded = Load(ItemSettings, *Settings); Loaded != 0)
		{
			return Loaded;
		}
		Sustain.Clear();
		if (Points.GetPointCount() < SustainPoint + 1)
		{
			return CurveResult::NotAnArray;
		}
		// Copied after Load, so the held level is already scaled. A curve of this one point stands
		// for the whole hold.
		Sustain.AddPoint(Points.GetPoint(SustainPoint));
		return 0;
	}

	Result Modulator::Load(const PropertyValue& ItemSettings, const PropertyValue& ModulatorSettings)
	{
		Points.Clear();
		bHasRelease = false;
		float Low = 0.0f;
		float High = 0.0f;
		// Low and high must be floats: a value of another type gives no property range.
		if (!ReadFloatMember(ItemSettings, Key::ModulatorLow, Low) || !ReadFloatMember(ItemSettings, Key::ModulatorHigh, High))
		{
			return ModulatorResult::NoSettings;
		}
		// Maps breakpoint levels from 0 to 1 onto low to high: with low 200 and high 600, a level
		// of 0.25 becomes 300.
		Curve Scale;
		Scale.AddPoint({0.0f, Low, Key::ShapeLinear});
		Scale.AddPoint({1.0f, High, Key::ShapeLinear});
		const PropertyValue* Breakpoints = ModulatorSettings.FindChild(Key::Points);
		const PropertyArray* Items = nullptr;
		if (!Breakpoints || !Breakpoints->GetArray(Items))
		{
			return CurveResult::NotAnArray;
		}
		for (const PropertyValuePtr& Item : *Items)
		{
			float Time = 0.0f;
			float Level = 0.0f;
			uint32_t Shape = 0;
			if (!Item || !ReadFloatMember(*Item, Key::PointX, Time) || !ReadFloatMember(*Item, Key::PointY, Level) ||
			    !ReadNameMember(*Item, Key::Type, Shape))
			{
				// A skipped breakpoint leaves no gap, so P0 to P5 count the points that were kept,
				// not the entries of the list.
				continue;
			}
			float Scaled = Low;
			Scale.Evaluate(Scaled, 0, Level);
			Points.AddPoint({Time, Scaled, Shape});
		}
		// A release needs six points and a P5 later than P4. Otherwise Release ends the modulator
		// at once.
		bHasRelease = Points.GetPointCount() > ReleaseEndPoint &&
		              Points.GetPoint(ReleaseStartPoint).X < Points.GetPoint(ReleaseEndPoint).X;
		return 0;
	}

	// Fills Segment with the breakpoints around the block from T0 to T1. A segment of one or two
	// points whose last point lies beyond T1 still covers the block and is kept as it is.
	// Otherwise the start moves along to the stretch that holds T0. With points at 0, 1, 2 and 5
	// seconds and a block from 1.5 to 1.6, the new segment is P1 and P2.
	Result Modulator::BuildSegment(float T0, float T1)
	{
		const uint32_t Held = Segment.GetPointCount();
		if ((Held == 1 || Held == 2) && Segment.GetPoint(Held - 1).X > T1)
		{
			return 0;
		}
		// An envelope of only four points ends its segments at P3.
		const uint32_t Last = std::min(LastSegmentPoint, Points.GetPointCount() - 1);
		uint32_t Start = 0;
		if (Held != 0 && T0 > Points.GetPoint(1).X)
		{
			Start = 1;
			while (Start < Last && T0 > Points.GetPoint(Start + 1).X)
			{
				++Start;
			}
		}
		if (Start >= 1)
		{
			Segment.Clear();
		}
		uint32_t Index = Start;
		Segment.AddPoint(Points.GetPoint(Index));
		while (Points.GetPoint(Index).X < T1 && Index + 1 <= Last)
		{
			++Index;
			Segment.AddPoint(Points.GetPoint(Index));
		}
		if (Segment.GetPointCount() == 2 && Segment.GetPoint(0).Y == Segment.GetPoint(1).Y)
		{
			// A flat stretch shrinks to a single point. The second one is kept because its X is
			// the end of the stretch, which the reuse test at the top compares with T1.
			const CurvePoint Second = Segment.GetPoint(1);
			Segment.Clear();
			Segment.AddPoint(Second);
		}
		return Segment.GetPointCount() == 0 ? CurveResult::NotAnArray : 0;
	}

	// Out points to a member of this modulator, so it must not outlive it, and Segment may change
	// on the next call.
	Result Modulator::ChooseCurve(float T0, float T1, const Curve*& Out)
	{
		Out = nullptr;
		if (Points.GetPointCount() < SustainPoint + 1)
		{
			// Four points are required here, which also keeps the point count minus one in
			// BuildSegment from wrapping below zero.
			return CurveResult::NoUsableCurve;
		}
		if (T0 >= Points.GetPoint(SustainPoint).X)
		{
			Out = &Sustain;
			return 0;
		}
		if (const Result Built = BuildSegment(T0, T1); Built != 0)
		{
			return Built;
		}
		Out = &Segment;
		return 0;
	}

	void Modulator::Release(float Seconds)
	{
		if (!bHasRelease)
		{
			bFinished = true;
			return;
		}
		// A second release is ignored, so the fade keeps its first start time.
		if (IsReleased())
		{
			return;
		}
		ReleaseTime = Seconds;
		const CurvePoint& Start = Points.GetPoint(ReleaseStartPoint);
		const CurvePoint& End = Points.GetPoint(ReleaseEndPoint);
		// From P3 on, the fade starts at P4's level. Before P3 it starts at the level the envelope
		// has at that moment, so an early release does not jump to P4.
		ReleaseLevel = Start.Y;
		if (Points.GetPoint(SustainPoint).X > Seconds)
		{
			Points.Evaluate(ReleaseLevel, 0, Seconds);
		}
		ReleaseCurve.Clear();
		ReleaseCurve.AddPoint({ReleaseTime, ReleaseLevel, Start.Shape});
		// The fade lasts as long as P4 to P5, whatever level it starts from. With P4 at 3 and P5
		// at 5 seconds, a release at 10 ends at 12.
		ReleaseCurve.AddPoint({ReleaseTime + End.X - Start.X, End.Y, End.Shape});
	}

	Result ValueModulator::Process(int64_t Position, uint32_t Frames, uint32_t Rate)
	{
		if (bFinished)
		{
			return ModulatorResult::Finished;
		}
		// Cleared ahead of the checks below, so a failure in this block does not leave an earlier
		// value marked as present.
		bHasValue = false;
		if (Rate == 0)
		{
			return Results::NullArgument;
		}
		const float T0 = static_cast<float>(Position) / static_cast<float>(Rate);
		const Curve* Chosen = nullptr;
		if (!IsReleased())
		{
			// T1 is the time of the block's last frame, not of the next block's first. At rate
			// 48000, position 48000 and 480 frames it is 48479 / 48000.
			const float T1 = static_cast<float>(Position + Frames - 1) / static_cast<float>(Rate);
			if (const Result Chose = ChooseCurve(T0, T1, Chosen); Chose != 0)
			{
				Current = nullptr;
				return Chose;
			}
		}
		else
		{
			Chosen = &ReleaseCurve;
			if (!(T0 < ReleaseCurve.GetPoint(ReleaseCurve.GetPointCount() - 1).X))
			{
				bFinished = true;
				Current = nullptr;
				return ModulatorResult::Finished;
			}
		}
		Current = Chosen;
		// One value, taken at the first frame, stands for the whole block.
		const Result Evaluated = Chosen->Evaluate(Value, 0, T0);
		bHasValue = Evaluated == 0;
		return Evaluated;
	}

	Result GainModulator::Process(int64_t Position, uint32_t Frames, uint32_t Rate)
	{
		if (bFinished)
		{
			return ModulatorResult::Finished;
		}
		// Times are positions over the rate: without one there is no time to evaluate.
		if (Rate == 0)
		{
			return Results::NullArgument;
		}
		if (!GainBuffer)
		{
			// Allocated on the first block, since Init knows neither the frame count nor the rate.
			auto Made = MakeEngineObject<PooledBuffer>();
			if (Made->Allocate(Frames, Rate) != 0)
			{
				return PooledBufferResult::NoBuffer;
			}
			GainBuffer = std::move(Made);
		}
		const float T0 = static_cast<float>(Position) / static_cast<float>(Rate);
		const float T1 = static_cast<float>(Position + Frames - 1) / static_cast<float>(Rate);
		if (IsReleased())
		{
			if (T0 < ReleaseCurve.GetPoint(ReleaseCurve.GetPointCount() - 1).X)
			{
				Current = &ReleaseCurve;
				return GainBuffer->ApplyCurve(ReleaseCurve, T0, T1);
			}
			bFinished = true;
			Current = nullptr;
			return ModulatorResult::Finished;
		}
		const Curve* Chosen = nullptr;
		if (ChooseCurve(T0, T1, Chosen) != 0)
		{
			Current = nullptr;
			// The buffer goes with the curve, so gains of an earlier block do not outlast the
			// failure. A later call allocates a new one.
			GainBuffer.reset();
			return CurveResult::NoUsableCurve;
		}
		Current = Chosen;
		return GainBuffer->ApplyCurve(*Chosen, T0, T1);
	}

	// Both gain properties get a buffer of gains, other properties one value per block. The caller
	// must still call Init.
	ModulatorPtr CreateModulator(uint32_t Property)
	{
		ModulatorPtr Made;
		if (Property == Key::PropertyGain || Property == Key::PropertyGainLinear)
		{
			Made = MakeEngineObject<GainModulator>();
		}
		else
		{
			Made = MakeEngineObject<ValueModulator>();
		}
		Made->SetProperty(Property);
		return Made;
	}

	std::shared_ptr<ModulatorSet> ModulatorSet::Create(const PropertyValue* List)
	{
		auto Set = MakeEngineObject<ModulatorSet>();
		Set->Build(List);
		return Set;
	}

	// Unlike Create, this logs what was left out and returns null when no modulator remains.
	std::shared_ptr<ModulatorSet> ModulatorSet::CreateForOwner(const PropertyValue* List, uint32_t OwnerId)
	{
		auto Set = MakeEngineObject<ModulatorSet>();
		std::vector<RefusedListItem> Refused;
		Set->Build(List, &Refused);
		for (const RefusedListItem& Item : Refused)
		{
			LogEngineError(__func__, __LINE__, "modulator 0x%08x of 0x%08x left out (0x%08x)", Item.Id, OwnerId,
			               Item.Reason);
		}
		return Set->IsEmpty() ? nullptr : Set;
	}

	// A refused item does not stop the others, and the result is 0 in every case. A missing list
	// gives an empty set.
	Result ModulatorSet::Build(const PropertyValue* List, std::vector<RefusedListItem>* Refused)
	{
		Modulators.clear();
		const PropertyArray* Items = nullptr;
		if (!List || !List->GetArray(Items))
		{
			return 0;
		}
		for (uint32_t Index = 0; Index < Items->size(); ++Index)
		{
			const PropertyValuePtr& Item = (*Items)[Index];
			const PropertyValue* Settings = Item ? Item->FindChild(Key::Settings) : nullptr;
			uint32_t Id = 0;
			uint32_t Property = 0;
			if (!Settings || !Settings->IsMap() || !ReadNameMember(*Settings, Key::ModulatorId, Id) ||
			    !ReadNameMember(*Settings, Key::Property, Property))
			{
				if (Refused)
				{
					// Id is still 0 here when the item has no settings map.
					Refused->push_back({Id, Index, ModulatorResult::NoSettings});
				}
				continue;
			}
			ModulatorPtr Made = CreateModulator(Property);
			if (const Result Initialised = Made->Init(Id, *Settings); Initialised != 0)
			{
				if (Refused)
				{
					Refused->push_back({Id, Index, Initialised});
				}
				continue;
			}
			Modulators.push_back(std::move(Made));
		}
		return 0;
	}

	// Reports Finished once all modulators have finished, or at once for an empty set. Another
	// error ends the loop, and the modulators after it are not processed for this block.
	Result ModulatorSet::Process(int64_t Position, uint32_t Frames, uint32_t Rate)
	{
		if (Modulators.empty())
		{
			return ModulatorResult::Finished;
		}
		bool bAllFinished = true;
		for (const ModulatorPtr& Each : Modulators)
		{
			const Result Processed = Each->Process(Position, Frames, Rate);
			if (Processed != 0 && Processed != ModulatorResult::Finished)
			{
				return Processed;
			}
			bAllFinished = bAllFinished && Processed == ModulatorResult::Finished;
		}
		return bAllFinished ? ModulatorResult::Finished : 0;
	}

	// Modes other than Add and Multiply return Base. Multiplying base 2 by values 0.5 and 3 gives
	// 3.
	float ModulatorSet::Combine(uint32_t Property, uint32_t Mode, float Base) const
	{
		if (Mode != static_cast<uint32_t>(CombineMode::Add) && Mode != static_cast<uint32_t>(CombineMode::Multiply))
		{
			return Base;
		}
		float Combined = Base;
		for (const ModulatorPtr& Each : Modulators)
		{
			if (Each->GetProperty() != Property)
			{
				continue;
			}
			const float Term = Each->GetValue(Base);
			Combined = Mode == static_cast<uint32_t>(CombineMode::Add) ? Combined + Term : Combined * Term;
		}
		return Combined;
	}

	PooledBufferPtr ModulatorSet::GetGainBuffer(uint32_t Property) const
	{
		PooledBufferPtr Product;
		for (const ModulatorPtr& Each : Modulators)
		{
			if (Each->GetProperty() != Property)
			{
				continue;
			}
			PooledBufferPtr Gains = Each->GetGainBuffer();
			if (!Gains)
			{
				continue;
			}
			if (!Product)
			{
				// No buffer is allocated for the result: the first one found becomes the product
				// and the others are multiplied into it. Null means that no modulator of this
				// property has gains.
				Product = Gains;
			}
			else
			{
				Product->Multiply(*Gains);
			}
		}
		return Product;
	}

	void ModulatorSet::Release(float Seconds)
	{
		for (const ModulatorPtr& Each : Modulators)
		{
			Each->Release(Seconds);
		}
	}
} // namespace aumbra
