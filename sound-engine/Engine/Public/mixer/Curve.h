#pragma once

// Shaped value curves: a sorted list of points joined by segments whose shape is named by the right-hand point.
// They carry distance attenuation, modifier mappings, modulator envelopes and the gain buffers filled from a curve.
// The sine shapes and the fades share one 128-entry quarter-sine table instead of calling a sine function.

#include "ObjectBase.h"
#include "PropertyValue.h"
#include "Results.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace aumbra
{
	namespace CurveResult
	{
		inline constexpr Result NoPoints = 0x800a0001;
		inline constexpr Result BeforeFirst = 0x800a0002;
		inline constexpr Result AfterLast = 0x800a0003;
		inline constexpr Result UnknownShape = 0x800a0004;
		inline constexpr Result NoUsableCurve = 0x800a0005;
		inline constexpr Result NotAnArray = 0x800a0006;
		inline constexpr Result PointRefused = 0x800a0008;
	} // namespace CurveResult

	// Evaluate flags: bit 0 fails outside the points' range instead of holding the end values.
	inline constexpr uint32_t CurveStrict = 1;

	inline constexpr uint32_t QuarterSineEntries = 128;
	// (pi / 2) / 127, the argument step between two table entries.
	float GetQuarterSineStep();
	// sin over [0, pi/2] by table and linear interpolation; the argument is clamped into that range.
	float QuarterSine(float Radians);
	// QuarterSine extended to negative arguments as an odd function.
	float SignedSine(float Radians);

	// Whether a segment of that shape name can be evaluated.
	bool IsKnownCurveShape(uint32_t Shape);

	struct CurvePoint
	{
		float X = 0.0f;
		float Y = 0.0f;
		uint32_t Shape = 0;

		void Clear() { *this = CurvePoint{}; }
	};

	class Curve : public EngineObject
	{
	public:
		Curve() = default;
		EngineObjectDeleteFunction GetDeleter() const override { return &DeleteEngineObject<Curve>; }

		// A curve from a description array of points {x, y, shape}; a value that is not an array gives an empty
		// curve. OutRefused, when given, counts the points refused for an x already taken.
		static std::shared_ptr<Curve> Build(const PropertyValue* Points, uint32_t* OutRefused = nullptr);
		// Adds the points of the array to this curve.
		void AddPoints(const PropertyValue& Points, uint32_t* OutRefused = nullptr);

		// Inserts a copy; answers as Insert (a refused point is dropped).
		Result AddPoint(const CurvePoint& Point);
		// 0 when inserted, 0x800a0008 when a point of the same x and a y not below the new one holds its place.
		Result Insert(std::unique_ptr<CurvePoint> Point);

		// The value at X; Out is left as it was on failure.
		Result Evaluate(float& Out, uint32_t Flags, float X) const;

		const CurvePoint& GetPoint(uint32_t Index) const { return *Points[Index]; }
		uint32_t GetPointCount() const { return static_cast<uint32_t>(Points.size()); }
		void Clear() { Points.clear(); }
		// Indices of the points whose segment would fail to evaluate for an unknown shape.
		std::vector<uint32_t> FindUnknownShapes() const;

	private:
		enum class SearchKind
		{
			Exact,
			Segment,
			BeforeAll,
			AfterAll
		};
		struct SearchResult
		{
			SearchKind Kind;
			uint32_t Index;
		};
		SearchResult Search(float X) const;

		// One heap object per point, as the curve's owners expect to keep point references across inserts.
		std::vector<std::unique_ptr<CurvePoint>> Points;
	};

	using CurvePtr = std::shared_ptr<Curve>;
} // namespace aumbra
