/*
 * Turns a source's position, or a front/rear balance, into a matrix of gains with one column per
 * source channel and one row per output channel. Configure must succeed first, because it fills
 * the speaker windows and channel order that the panning methods read. A positional pan measures
 * how much of the source's arc falls in each window, evens the gains out with height, for 5.1
 * shares some of the front with the centre, and scales the column to a power of one. The balance
 * pans use no windows and take their gains from the settings alone. PanSpread works on the stereo
 * windows whatever the layout is.
 */
#include "spatial/OutputFormat.h"

#include <algorithm>
#include <cmath>

namespace aumbra
{
	namespace
	{
		constexpr float Pi = 3.1415927f;
		constexpr float TwoPi = 6.2831855f;
		constexpr double TwoPiD = 6.283185307179586;
		// Arcs never shrink to nothing, so a window's area stays a usable weight.
		constexpr float ThinnestArc = 9.9999997e-6f;
		constexpr float ThinnestHalfArc = 4.9999999e-6f;
		constexpr float HalfPower = 0.70710677f;

		struct WindowRow
		{
			uint32_t Key;
			// Angles are in radians. FrontRight in 5.1 runs from 5.934 to 5.934 + 2.443 = 8.378
			// and peaks at 7.330, which is 60 degrees after one full turn; letting it run past 2
			// pi keeps a window that crosses angle 0 in one piece.
			SpeakerWindow Window;
		};
		// The left window starts a hair above 0 so that a source at exactly 0 (hard right) falls outside it.
		constexpr WindowRow StereoRows[] = {
		    {FrontRight, {3.1415927f, 6.2831855f, 6.2831855f, 1.0f, 1.0f, 0.0f}},
		    {FrontLeft, {8.7266457e-8f, 3.1415927f, 6.2831855f, 1.0f, 1.0f, 0.0f}},
		};
		// Fronts peak 30 degrees either side of the front, surrounds 110; each window ends at its neighbours.
		constexpr WindowRow SurroundRows[] = {
		    {FrontRight, {5.9341192f, 7.3303828f, 2.4434607f, 1.0f, 1.0f, 0.0f}},
		    {FrontLeft, {1.0471976f, 2.0943952f, 2.4434607f, 1.0f, 1.0f, 0.0f}},
		    {SurroundLeft, {2.0943952f, 3.4906585f, 3.8397241f, 1.0f, 0.6363636f, 1.3962632f}},
		    {SurroundRight, {3.4906585f, 5.9341192f, 3.8397241f, 1.0f, 0.6363636f, 1.3962632f}},
		};

		// The index into Order is the logical channel and the value is the output channel: under
		// code 3, logical 1 goes to output 2 and logical 3 to output 5. The empty order of code 1
		// is valid and means no reordering.
		struct OrderRow
		{
			uint32_t Code;
			std::vector<int32_t> Order;
		};
		const OrderRow OrderRows[] = {
		    {1, {}},
		    {2, {0, 1, 2, 3, 4, 5}},
		    {3, {0, 2, 1, 5, 3, 4}},
		    {4, {0, 1, 3, 2, 4, 5}},
		};

		// Turns V about the vertical axis. A positive Angle adds to the angle WindowGain measures,
		// so a source in front moves towards the left; a zero vector stays zero.
		Vector3 Rotate(const Vector3& V, float Angle)
		{
			const float S = std::sin(Angle);
			const float C = std::cos(Angle);
			return {V.X * C + V.Z * S, V.Y, V.Z * C - V.X * S};
		}

		// The absolute sine of the elevation; 0 at the listener.
		float ElevationOf(const Vector3& Position)
		{
			const float Length = std::sqrt(Position.X * Position.X + Position.Y * Position.Y + Position.Z * Position.Z);
			return Length > 0.0f ? std::fabs(Position.Y / Length) : 0.0f;
		}

		// Moves a group of gains towards equal gains of the same total power as the source rises.
		void BlendElevation(float* const* Gains, uint32_t Count, float Elevation)
		{
			if (Elevation == 0.0f)
			{
				return;
			}
			float Sum = 0.0f;
			float SumSquares = 0.0f;
			for (uint32_t Index = 0; Index < Count; ++Index)
			{
				Sum += *Gains[Index];
				SumSquares += *Gains[Index] * *Gains[Index];
			}
			const float N = float(Count);
			// Each gain g becomes g * (1 - Elevation) + T, and T is the root of the quadratic that
			// keeps the sum of squares unchanged. Gains 1 and 0 at elevation 0.5 give L = 0.5 and
			// T = 0.411, so 0.911 and 0.411, whose squares still add up to 1. At elevation 1 all
			// gains come out equal.
			const float L = (1.0f - Elevation) * Sum;
			const float T =
			    (std::sqrt(std::max(0.0f, L * L - N * Elevation * (Elevation - 2.0f) * SumSquares)) - L) / N;
			for (uint32_t Index = 0; Index < Count; ++Index)
			{
				*Gains[Index] = *Gains[Index] * (1.0f - Elevation) + T;
			}
		}

		void BlendElevationPair(const Vector3& Position, float& G0, float& G1, bool bSpreadMode, float Spread)
		{
			float Elevation = ElevationOf(Position);
			if (bSpreadMode && Spread != 0.0f && Elevation != 0.0f)
			{
				// Wide spreads cancel the elevation, which would otherwise pull the separated
				// channels back together. At a spread of 2 pi, Q is 1 and the elevation drops to
				// 0; at pi, Q is about 0.0007 and it hardly changes.
				const float Q = std::pow(10.0f, Spread - TwoPi);
				Elevation = Elevation * (1.0f - Q) / (1.0f + Q);
			}
			float* Pair[] = {&G0, &G1};
			BlendElevation(Pair, 2, Elevation);
		}

		void BlendElevationRing(const Vector3& Position, float (&Gains)[6])
		{
			// Centre and LFE stay out of the blend: they have no window, and the centre is filled
			// only later by ApplyFocus.
			float* Ring[] = {&Gains[FrontLeft], &Gains[FrontRight], &Gains[SurroundLeft], &Gains[SurroundRight]};
			BlendElevation(Ring, 4, ElevationOf(Position));
		}

		// Moves focus percent of the weaker front's energy into the centre; total power stays.
		void ApplyFocus(float Focus, float (&Gains)[6])
		{
			if (Focus <= 0.0f)
			{
				return;
			}
			const bool bLeftLarger = Gains[FrontLeft] >= Gains[FrontRight];
			float& Larger = bLeftLarger ? Gains[FrontLeft] : Gains[FrontRight];
			float& Smaller = bLeftLarger ? Gains[FrontRight] : Gains[FrontLeft];
			// Copies, because Larger and Smaller are references into Gains and Smaller is
			// overwritten before the formula for V needs its old value.
			const float Mn = Smaller;
			const float Mx = Larger;
			// With nothing in the weaker front there is nothing to share. Past this test Mx is at
			// least Mn and so above 0, which the division by Mx * Mx relies on.
			if (Mn <= 0.0f)
			{
				return;
			}
			const float F = Focus / 100.0f;
			const float CentreGain = std::sqrt(2.0f * Mn * Mn * F);
			const float K = F < 1.0f ? std::sqrt(1.0f - F) : 0.0f;
			Smaller = Mn * K;
			// Each front gives up the same energy, Mn * Mn * F, and the centre receives both
			// parts. Fronts 0.8 and 0.6 at focus 50 give a centre of 0.6 and fronts of 0.678 and
			// 0.424; the squares still sum to 1.
			const float V = (Mn * Mn * (1.0f - K * K) - CentreGain * CentreGain) / (Mx * Mx) + 1.0f;
			Larger = V <= 0.0f ? 0.0f : Mx * std::sqrt(V);
			Gains[Centre] = CentreGain;
		}

		float Norm(const float* Gains, uint32_t Count)
		{
			float Sum = 0.0f;
			for (uint32_t Index = 0; Index < Count; ++Index)
			{
				Sum += Gains[Index] * Gains[Index];
			}
			return std::sqrt(Sum);
		}

		bool IsAtListener(const Vector3& P)
		{
			return P.X == 0.0f && P.Y == 0.0f && P.Z == 0.0f;
		}
	} // namespace

	uint32_t OutputFormat::GetChannelCount() const
	{
		return Layout == LayoutStereo ? 2 : Layout == LayoutSurround51 ? 6 : 0;
	}

	uint32_t OutputFormat::LayoutChannelClass(int32_t ForLayout)
	{
		return ForLayout == LayoutStereo ? 1 : ForLayout == LayoutSurround51 ? 2 : 0;
	}

	bool OutputFormat::Configure(int32_t NewLayout, uint32_t OrderCode)
	{
		// A repeated layout returns before OrderCode is looked at, so the channel order already
		// built stays in force.
		if (NewLayout == Layout)
		{
			return true;
		}
		Layout = NewLayout;
		const bool bWindows = BuildSpeakerWindows(NewLayout);
		const bool bOrder = BuildChannelOrder(OrderCode);
		if (!bWindows || !bOrder)
		{
			// Dropping the layout keeps a second call with the same layout from taking the early
			// return above, so it builds the tables again.
			Layout = LayoutUnset;
			return false;
		}
		return true;
	}

	bool OutputFormat::BuildSpeakerWindows(int32_t ForLayout)
	{
		LayoutWindows.clear();
		// Filled once and for every layout, since PanSpread reads these windows even when the
		// output is 5.1.
		if (StereoWindows.empty())
		{
			for (const WindowRow& Row : StereoRows)
			{
				StereoWindows[Row.Key] = Row.Window;
			}
		}
		if (ForLayout == LayoutSurround51)
		{
			for (const WindowRow& Row : SurroundRows)
			{
				LayoutWindows[Row.Key] = Row.Window;
			}
			return true;
		}
		if (ForLayout == LayoutStereo)
		{
			LayoutWindows = StereoWindows;
			return true;
		}
		return false;
	}

	bool OutputFormat::BuildChannelOrder(uint32_t OrderCode)
	{
		// Cleared before the search, so an unknown code fails with an empty order rather than the
		// previous one.
		ChannelOrder.clear();
		for (const OrderRow& Row : OrderRows)
		{
			if (Row.Code == OrderCode)
			{
				ChannelOrder = Row.Order;
				return true;
			}
		}
		return false;
	}

	// Gives -1 for a logical channel of 6 or above when the order doesn't cover it.
	int32_t OutputFormat::GetOutputChannel(uint32_t Logical) const
	{
		if (Logical < ChannelOrder.size())
		{
			return ChannelOrder[Logical];
		}
		// Stereo keeps no order: logical and output channels are the same there.
		return Logical < 6 ? static_cast<int32_t>(Logical) : -1;
	}

	// Returns the area under the window's triangle that the arc covers, centred on Direction.
	// Angles run from 0 at the right (+X) through pi / 2 in front (-Z) and pi at the left to 3 pi
	// / 2 behind. The area shrinks with the arc, so callers must normalise the result. The sums
	// use double because a thin arc leaves the difference of two nearly equal squares.
	float OutputFormat::WindowGain(const SpeakerWindow& Window, const Vector3& Direction, float ArcWidth)
	{
		const double X = Direction.X;
		const double Z = Direction.Z;
		const double A = ArcWidth;
		double C = 0.0;
		// A zero direction has no angle, so its arc simply starts at 0.
		if (X != 0.0 || Z != 0.0)
		{
			if (X != 0.0)
			{
				C = std::atan2(-Z, X);
				if (C < 0.0)
				{
					C += TwoPiD;
				}
			}
			else
			{
				C = Z > 0.0 ? 4.71238898038469 : 1.5707963267948966;
			}
			C -= A / 2.0;
			// Brings the arc's start into the turn below 0, so that an arc crossing angle 0 is met
			// from its beginning: a start of 350 degrees becomes -10.
			while (C >= 0.0)
			{
				C -= TwoPiD;
			}
		}
		double H = Window.Height;
		// Past the threshold the peak moves linearly towards its full-spread height. For a full
		// circle a surround window is 220 degrees wide and 0.636 high, the same area as a front's
		// 140 degrees at height 1, so all four speakers get equal gains.
		if (Window.Height != Window.FullSpreadHeight && Window.SpreadThreshold < ArcWidth)
		{
			H = Window.Height + (A - Window.SpreadThreshold) * (double(Window.FullSpreadHeight) - Window.Height) /
			                        (TwoPiD - Window.SpreadThreshold);
		}
		const double S = Window.Start;
		const double P = Window.Peak;
		const double E = double(Window.Start) + Window.Width;
		const double Rise = H / (P - S);
		const double Fall = H / (E - P);
		double Sum = 0.0;
		// Stepping the arc by whole turns lets windows that run past 2 pi meet it.
		for (; C < 2.0 * TwoPiD; C += TwoPiD)
		{
			const double O = C + A;
			const bool bOverlaps = (C <= S && O > S) || (S < C && C < E);
			if (!bOverlaps && C >= E)
			{
				break;
			}
			// Rising side: distances are taken from the window's start, and the area under a line
			// through zero is slope / 2 times the difference of the squares. An arc across the
			// peak adds to this side and to the falling one.
			if ((C < S && O > S) || (S <= C && C < P))
			{
				const double Low = std::max(C, S) - S;
				const double High = std::min(O, P) - S;
				Sum += Rise / 2.0 * (High * High - Low * Low);
			}
			// Falling side, mirrored: distances are taken back from the window's end.
			if ((C < P && O > P) || (P <= C && C < E))
			{
				const double Low = E - std::max(C, P);
				const double High = E - std::min(O, E);
				Sum += Fall / 2.0 * (Low * Low - High * High);
			}
		}
		return static_cast<float>(Sum);
	}

	void OutputFormat::RouteToLfe(FloatMatrix& Matrix, uint32_t Columns) const
	{
		Matrix.Fill(0.0f);
		for (uint32_t Column = 0; Column < Columns; ++Column)
		{
			// A stereo source sends each channel at half power.
			Matrix.Set(Row(Lfe), Column, Columns == 1 ? 1.0f : HalfPower);
		}
	}

	void OutputFormat::FinishSurroundColumn(const Vector3& Position, const PanSettings& Settings, float (&Gains)[6],
	                                        uint32_t Column, FloatMatrix& Matrix) const
	{
		// Gains is changed in place and the order matters: the blend sees only the four windowed
		// speakers, focus then splits the evened fronts, and scaling comes last because window
		// areas depend on the arc's width.
		BlendElevationRing(Position, Gains);
		ApplyFocus(Settings.Focus, Gains);
		const float N = Norm(Gains, 6);
		for (uint32_t Logical = 0; Logical < 6; ++Logical)
		{
			Matrix.Set(Row(Logical), Column, N > 0.0f ? Gains[Logical] / N : 0.0f);
		}
	}

	void OutputFormat::PanPositionalMono(const Vector3& Position, const PanSettings& Settings, FloatMatrix& Matrix) const
	{
		if (Layout != LayoutSurround51)
		{
			return;
		}
		if (Settings.bLfeOnly)
		{
			RouteToLfe(Matrix, 1);
			return;
		}
		// A source at the listener surrounds it with a full circle. The lower clamp keeps a spread
		// of 0 from giving an arc with no area, and so a silent column.
		const float Arc = std::clamp(IsAtListener(Position) ? TwoPi : Settings.Spread, ThinnestArc, TwoPi);
		float Gains[6] = {};
		// Height is left to the elevation blend. A source straight above gives a zero direction
		// here, yet still some gain, which the blend at elevation 1 shares equally: 0.5 per
		// speaker without focus.
		const Vector3 Flat{Position.X, 0.0f, Position.Z};
		for (const auto& [Key, Window] : LayoutWindows)
		{
			Gains[Key] = WindowGain(Window, Flat, Arc);
		}
		FinishSurroundColumn(Position, Settings, Gains, 0, Matrix);
	}

	void OutputFormat::PanPositionalStereo(const Vector3& Position, const PanSettings& Settings,
	                                       FloatMatrix& Matrix) const
	{
		if (Layout == LayoutStereo)
		{
			Vector3 Flat{Position.X, Position.Y, Position.Z};
			// Without a horizontal direction the source is placed just in front; a zero vector
			// could not be turned and would count as hard right.
			if (Flat.X == 0.0f && Flat.Z == 0.0f)
			{
				Flat.Z = -ThinnestArc;
			}
			float Rotations[2];
			if (Settings.bSpreadToSpeakers)
			{
				// Scales each channel's turn so that a spread of 2 pi brings the first fully to
				// the left and the second fully to the right. Theta lies between -pi and pi, and a
				// source behind turns left through the rear, the shorter way.
				const float Theta = std::atan2(-Flat.Z, Flat.X);
				Rotations[0] = Theta >= 0.0f ? (Pi - Theta) * Settings.Spread / TwoPi
				                             : -(Theta + Pi) * Settings.Spread / TwoPi;
				Rotations[1] = Theta * Settings.Spread / -TwoPi;
			}
			else
			{
				// A quarter each way puts the channels half the spread apart. A front source with
				// spread pi sends them to 135 and 45 degrees, and the first column becomes 0.949
				// left and 0.316 right.
				Rotations[0] = Settings.Spread / 4.0f;
				Rotations[1] = -Settings.Spread / 4.0f;
			}
			for (uint32_t Column = 0; Column < 2; ++Column)
			{
				const Vector3 Rotated = Rotate(Flat, Rotations[Column]);
				float Gains[2] = {};
				for (const auto& [Key, Window] : LayoutWindows)
				{
					// The arc is as thin as possible because the spread has already gone into the
					// rotations.
					Gains[Key] = WindowGain(Window, Rotated, ThinnestHalfArc);
				}
				BlendElevationPair(Position, Gains[0], Gains[1], Settings.bSpreadToSpeakers, Settings.Spread);
				const float N = Norm(Gains, 2);
				Matrix.Set(0, Column, N > 0.0f ? Gains[0] / N : 0.0f);
				Matrix.Set(1, Column, N > 0.0f ? Gains[1] / N : 0.0f);
			}
			return;
		}
		if (Layout != LayoutSurround51)
		{
			return;
		}
		if (Settings.bLfeOnly)
		{
			RouteToLfe(Matrix, 2);
			return;
		}
		// Each channel covers half of the spread and is turned by half of its own arc, so the two
		// arcs meet at the source's direction. With spread pi each is 90 degrees wide and turned
		// by 45.
		const float HalfArc = std::clamp(IsAtListener(Position) ? Pi : Settings.Spread / 2.0f, ThinnestHalfArc, Pi);
		const float Turn = HalfArc / 2.0f;
		const Vector3 Flat{Position.X, 0.0f, Position.Z};
		for (uint32_t Column = 0; Column < 2; ++Column)
		{
			const Vector3 Rotated = Rotate(Flat, Column == 0 ? Turn : -Turn);
			float Gains[6] = {};
			for (const auto& [Key, Window] : LayoutWindows)
			{
				Gains[Key] = WindowGain(Window, Rotated, HalfArc);
			}
			FinishSurroundColumn(Position, Settings, Gains, Column, Matrix);
		}
	}

	namespace
	{
		struct BalanceShares
		{
			float Front;
			float Rear;
			float CentreGain;
			float FrontScale;
		};
		BalanceShares ShareBalance(const PanSettings& Settings)
		{
			BalanceShares Shares{};
			// Balance runs from -100, all rear, to 100, all front, and the squares of Front and
			// Rear add up to 1: 0 gives 0.707 each, 50 gives 0.866 and 0.5.
			Shares.Front = std::sqrt(std::max(0.0f, (Settings.Balance + 100.0f) / 200.0f));
			Shares.Rear = std::sqrt(std::max(0.0f, 1.0f - Shares.Front * Shares.Front));
			Shares.CentreGain = 0.0f;
			Shares.FrontScale = 1.0f;
			if (Settings.Focus > 0.0f && 2.0f * Shares.Front * Shares.Front != 0.0f)
			{
				const float F = Settings.Focus / 100.0f;
				// Follows the rule of ApplyFocus for two equal fronts: each loses the fraction F
				// of its energy and the centre takes both parts.
				Shares.CentreGain = std::sqrt(2.0f * Shares.Front * Shares.Front * F);
				Shares.FrontScale = F < 1.0f ? std::sqrt(1.0f - F) : 0.0f;
			}
			return Shares;
		}
	} // namespace

	void OutputFormat::PanBalanceMono(const PanSettings& Settings, FloatMatrix& Matrix) const
	{
		if (Layout != LayoutSurround51)
		{
			return;
		}
		if (Settings.bLfeOnly)
		{
			RouteToLfe(Matrix, 1);
			return;
		}
		const BalanceShares S = ShareBalance(Settings);
		const float Fk = S.Front * S.FrontScale;
		// Balance 0 with focus 50 gives fronts 0.5, centre 0.707 and rears 0.707 before scaling,
		// then 0.354, 0.5 and 0.5.
		const float Gains[6] = {Fk, Fk, S.CentreGain, 0.0f, S.Rear, S.Rear};
		const float N = Norm(Gains, 6);
		for (uint32_t Logical = 0; Logical < 6; ++Logical)
		{
			Matrix.Set(Row(Logical), 0, N > 0.0f ? Gains[Logical] / N : 0.0f);
		}
	}

	void OutputFormat::PanBalanceStereo(const PanSettings& Settings, FloatMatrix& Matrix) const
	{
		if (Layout != LayoutSurround51)
		{
			return;
		}
		if (Settings.bLfeOnly)
		{
			RouteToLfe(Matrix, 2);
			return;
		}
		const BalanceShares S = ShareBalance(Settings);
		const float F = S.Front * S.FrontScale;
		// Both source channels feed the one centre, so each carries half of its power.
		const float C = HalfPower * S.CentreGain;
		const float N = std::sqrt(F * F + C * C + S.Rear * S.Rear);
		const auto Scaled = [N](float Gain) { return N > 0.0f ? Gain / N : 0.0f; };
		const float Columns[2][6] = {
		    {Scaled(F), 0.0f, Scaled(C), 0.0f, Scaled(S.Rear), 0.0f},
		    {0.0f, Scaled(F), Scaled(C), 0.0f, 0.0f, Scaled(S.Rear)},
		};
		for (uint32_t Column = 0; Column < 2; ++Column)
		{
			for (uint32_t Logical = 0; Logical < 6; ++Logical)
			{
				Matrix.Set(Row(Logical), Column, Columns[Column][Logical]);
			}
		}
	}

	void OutputFormat::PanSpread(const Vector3& Direction, FloatMatrix& Matrix, float Amount, float Angle0,
	                             float Angle1) const
	{
		float Theta = std::atan2(-Direction.Z, Direction.X);
		if (Theta < 0.0f)
		{
			Theta += TwoPi;
		}
		const float Targets[2] = {Angle0, Angle1};
		for (uint32_t Column = 0; Column < 2; ++Column)
		{
			// Amount is the share of the way to the target out of 2 pi: from pi / 2 towards pi, an
			// Amount of pi turns by pi / 4. The turn follows the plain difference of the angles,
			// not the shorter way round. A negative target leaves the channel where it is unless
			// Theta is 0.
			const float Turn = Theta * Targets[Column] < 0.0f ? 0.0f : (Targets[Column] - Theta) * Amount / TwoPi;
			const Vector3 Rotated = Rotate(Direction, Turn);
			float Gains[2] = {};
			for (const auto& [Key, Window] : StereoWindows)
			{
				Gains[Key] = WindowGain(Window, Rotated, ThinnestHalfArc);
			}
			const float N = Norm(Gains, 2);
			Matrix.Set(0, Column, N > 0.0f ? Gains[0] / N : 0.0f);
			Matrix.Set(1, Column, N > 0.0f ? Gains[1] / N : 0.0f);
		}
	}
} // namespace aumbra
