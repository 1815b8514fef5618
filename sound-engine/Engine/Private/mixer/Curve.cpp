/*
 * Maps an x to a y along a list of points and supplies the table-based sine that curves and fades
 * share. Points come in through Insert, which uses Search to keep them in ascending x with one
 * point per x. Evaluate runs the same Search and, between two points, hands the pair to
 * SegmentValue, whose sine shapes read QuarterSine. The binary search relies on that order, so new
 * points must go through Insert.
 */
#include "mixer/Curve.h"

#include "BankKeys.h"

#include <array>
#include <cmath>

namespace aumbra
{
	namespace
	{
		constexpr float HalfPi = 1.57079632679489661923f;

		struct QuarterSineTable
		{
			float Step;
			std::array<float, QuarterSineEntries> Values;

			QuarterSineTable()
			    : Step(static_cast<float>((3.14159265358979323846 / 2.0) / 127.0))
			{
				for (uint32_t Index = 0; Index < QuarterSineEntries; ++Index)
				{
					Values[Index] = static_cast<float>(std::sin(static_cast<double>(static_cast<float>(Index) * Step)));
				}
				// The ends are exact, so curves and fades meet their end values.
				Values[0] = 0.0f;
				Values[QuarterSineEntries - 1] = 1.0f;
			}
		};

		const QuarterSineTable& GetTable()
		{
			static const QuarterSineTable Table;
			return Table;
		}

		// The right-hand point's shape governs the segment. From (0, 0) to (10, 4), x = 2.5 gives
		// T = 0.25: linear yields 1, and the S-curve 2 * (1 - 0.707), about 0.59. An unknown shape
		// sets OutResult and returns 0.
		float SegmentValue(const CurvePoint& Left, const CurvePoint& Right, float X, Result& OutResult)
		{
			OutResult = 0;
			const float Y0 = Left.Y;
			const float Dy = Right.Y - Left.Y;
			// Equal x values would make the division below one by zero.
			if (Left.X == Right.X || Left.Y == Right.Y)
			{
				return Y0;
			}
			const float T = (X - Left.X) / (Right.X - Left.X);
			switch (Right.Shape)
			{
			case Key::ShapeLinear:
				return Y0 + Dy * T;
			// Jumps to the right value as soon as x passes the left point.
			case Key::ShapeHold:
				return Right.Y;
			case Key::ShapeSineFastStart:
				return Y0 + Dy * QuarterSine(T * HalfPi);
			case Key::ShapeSineSlowStart:
				return Right.Y - Dy * QuarterSine((1.0f - T) * HalfPi);
			case Key::ShapeSCurve:
				if (T < 0.5f)
				{
					return Y0 + (Dy * 0.5f) * (1.0f - QuarterSine((1.0f - 2.0f * T) * HalfPi));
				}
				return Y0 + Dy * (QuarterSine((2.0f * T - 1.0f) * HalfPi) + 1.0f) * 0.5f;
			default:
				OutResult = CurveResult::UnknownShape;
				return 0.0f;
			}
		}
	} // namespace

	float GetQuarterSineStep()
	{
		return GetTable().Step;
	}

	float QuarterSine(float Radians)
	{
		const QuarterSineTable& Table = GetTable();
		// Written so that NaN lands on 0 instead of indexing the table with it.
		const float Clamped = Radians > 0.0f ? (Radians < HalfPi ? Radians : HalfPi) : 0.0f;
		// U is the position in table steps, and the result is interpolated between two entries:
		// 0.02 radians is about 1.62 steps, so entry 1 plus 0.62 of the way to entry 2.
		const float U = Clamped / Table.Step;
		const uint32_t Index = static_cast<uint32_t>(U);
		// The last entry has no right neighbour to interpolate with, so it is answered here.
		if (Index > QuarterSineEntries - 2)
		{
			return 1.0f;
		}
		return Table.Values[Index] + (U - static_cast<float>(Index)) * (Table.Values[Index + 1] - Table.Values[Index]);
	}

	// The table covers only a quarter turn from 0, so negative angles are mirrored: sin(-x) =
	// -sin(x). Beyond a quarter turn the result stays at 1 or -1, and NaN gives 0.
	float SignedSine(float Radians)
	{
		if (Radians > 0.0f)
		{
			return QuarterSine(Radians);
		}
		if (Radians < 0.0f)
		{
			return -QuarterSine(-Radians);
		}
		return 0.0f;
	}

	// Must list the same shapes as SegmentValue, or FindUnknownShapes disagrees with what Evaluate
	// accepts.
	bool IsKnownCurveShape(uint32_t Shape)
	{
		switch (Shape)
		{
		case Key::ShapeLinear:
		case Key::ShapeHold:
		case Key::ShapeSineFastStart:
		case Key::ShapeSineSlowStart:
		case Key::ShapeSCurve:
			return true;
		default:
			return false;
		}
	}

	std::shared_ptr<Curve> Curve::Build(const PropertyValue* Points, uint32_t* OutRefused)
	{
		auto Made = MakeEngineObject<Curve>();
		if (OutRefused)
		{
			*OutRefused = 0;
		}
		// A null or non-array value gives an empty curve, not a null pointer; Evaluate then
		// returns NoPoints.
		if (Points && Points->IsArray())
		{
			Made->AddPoints(*Points, OutRefused);
		}
		return Made;
	}

	void Curve::AddPoints(const PropertyValue& PointArray, uint32_t* OutRefused)
	{
		const PropertyArray* Items = nullptr;
		if (!PointArray.GetArray(Items))
		{
			return;
		}
		for (const PropertyValuePtr& Item : *Items)
		{
			if (!Item)
			{
				continue;
			}
			auto Point = std::make_unique<CurvePoint>();
			if (const PropertyValue* X = Item->FindChild(Key::PointX))
			{
				X->GetFloat(Point->X);
			}
			if (const PropertyValue* Y = Item->FindChild(Key::PointY))
			{
				Y->GetFloat(Point->Y);
			}
			if (const PropertyValue* Shape = Item->FindChild(Key::Type))
			{
				Shape->GetUInt(Point->Shape);
			}
			if (Insert(std::move(Point)) != 0 && OutRefused)
			{
				++*OutRefused;
			}
		}
	}

	Result Curve::AddPoint(const CurvePoint& Point)
	{
		// A refused point (one at an x already held with a lower y) is said, as Insert says it.
		return Insert(std::make_unique<CurvePoint>(Point));
	}

	// At an x already held the higher y wins: with (1, 0.5) held, (1, 0.8) takes its place, shape
	// included, while a second (1, 0.5) is refused.
	Result Curve::Insert(std::unique_ptr<CurvePoint> Point)
	{
		if (Points.empty())
		{
			Points.push_back(std::move(Point));
			return 0;
		}
		const SearchResult Found = Search(Point->X);
		switch (Found.Kind)
		{
		case SearchKind::AfterAll:
			Points.push_back(std::move(Point));
			return 0;
		case SearchKind::BeforeAll:
			Points.insert(Points.begin(), std::move(Point));
			return 0;
		case SearchKind::Exact:
			if (Point->Y > Points[Found.Index]->Y)
			{
				Points[Found.Index] = std::move(Point);
				return 0;
			}
			return CurveResult::PointRefused;
		case SearchKind::Segment:
		default:
			Points.insert(Points.begin() + Found.Index + 1, std::move(Point));
			return 0;
		}
	}

	// Needs at least one point, as Points[0] is read after the loop; Insert and Evaluate deal with
	// an empty list first. A Segment index names the left point of the pair.
	Curve::SearchResult Curve::Search(float X) const
	{
		const int32_t Count = static_cast<int32_t>(Points.size());
		int32_t Low = 0;
		int32_t High = Count - 1;
		int32_t Mid = 0;
		while (High >= Low)
		{
			Mid = Low + ((High - Low) >> 1);
			const float MidX = Points[Mid]->X;
			if (MidX == X)
			{
				return {SearchKind::Exact, static_cast<uint32_t>(Mid)};
			}
			if (MidX > X)
			{
				High = Mid - 1;
			}
			else if (Low < High && Points[Mid + 1]->X > X)
			{
				return {SearchKind::Segment, static_cast<uint32_t>(Mid)};
			}
			else
			{
				Low = Mid + 1;
			}
		}
		// With a single point Mid is both first and last, so this test must come before the next
		// one, or an x to the left would count as AfterAll.
		if (Mid == 0 && X < Points[0]->X)
		{
			return {SearchKind::BeforeAll, 0};
		}
		if (Mid == Count - 1)
		{
			return {SearchKind::AfterAll, static_cast<uint32_t>(Mid)};
		}
		return {SearchKind::Segment, static_cast<uint32_t>(Mid)};
	}

	// Out is written only when the result is 0. Outside the points' range the nearest end value is
	// held, unless CurveStrict asks for an error.
	Result Curve::Evaluate(float& Out, uint32_t Flags, float X) const
	{
		if (Points.empty())
		{
			return CurveResult::NoPoints;
		}
		const bool bStrict = (Flags & CurveStrict) != 0;
		const SearchResult Found = Search(X);
		switch (Found.Kind)
		{
		case SearchKind::BeforeAll:
			if (bStrict)
			{
				return CurveResult::BeforeFirst;
			}
			Out = Points.front()->Y;
			return 0;
		case SearchKind::AfterAll:
			if (bStrict)
			{
				return CurveResult::AfterLast;
			}
			Out = Points.back()->Y;
			return 0;
		case SearchKind::Exact:
			Out = Points[Found.Index]->Y;
			return 0;
		case SearchKind::Segment:
		default:
		{
			Result Status = 0;
			const float Value = SegmentValue(*Points[Found.Index], *Points[Found.Index + 1], X, Status);
			if (Status == 0)
			{
				Out = Value;
			}
			return Status;
		}
		}
	}

	std::vector<uint32_t> Curve::FindUnknownShapes() const
	{
		std::vector<uint32_t> Unknown;
		// Starts at 1 because the first point ends no segment; the indices returned name
		// right-hand points.
		for (size_t Index = 1; Index < Points.size(); ++Index)
		{
			const CurvePoint& Left = *Points[Index - 1];
			const CurvePoint& Right = *Points[Index];
			// A flat or zero-width segment never reads its shape.
			if (Left.X != Right.X && Left.Y != Right.Y && !IsKnownCurveShape(Right.Shape))
			{
				Unknown.push_back(static_cast<uint32_t>(Index));
			}
		}
		return Unknown;
	}
} // namespace aumbra
