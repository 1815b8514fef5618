// Speaker layouts, channel orders and the pan law, checked against fixed values and a double-precision model.

#include "EngineTestSupport.h"
#include "spatial/ChannelMixMatrix.h"
#include "spatial/OutputFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <sstream>

namespace aumbra
{
	namespace
	{
		// Spreads are given in radians, so this is the full circle and the widest spread used
		// here.
		constexpr float TwoPi = 6.2831855f;

		// Looks up the channel order that belongs to the layout, since Configure refuses a pair
		// that does not fit. The expectation inside makes a refused layout show up in the test
		// that asked for it.
		OutputFormat Configured(int32_t Layout)
		{
			OutputFormat Format;
			EXPECT_TRUE(Format.Configure(Layout, OutputFormat::LayoutChannelClass(Layout)));
			return Format;
		}

		// The defaults describe a plain narrow pan: without a focus the centre speaker stays out
		// of it, and balance and LFE routing keep the values of a fresh PanSettings.
		PanSettings Spread(float Amount, bool bToSpeakers = false, float Focus = 0.0f)
		{
			PanSettings Settings;
			Settings.Spread = Amount;
			Settings.bSpreadToSpeakers = bToSpeakers;
			Settings.Focus = Focus;
			return Settings;
		}

		// A column holds the gains of one source channel to all outputs. The sum of their squares
		// is the power it is played with, and a pan that keeps loudness constant gives 1.
		float ColumnPower(const FloatMatrix& Matrix, uint32_t Column)
		{
			float Sum = 0.0f;
			for (uint32_t Row = 0; Row < Matrix.GetRows(); ++Row)
			{
				Sum += Matrix.Get(Row, Column) * Matrix.Get(Row, Column);
			}
			return Sum;
		}
	} // namespace

	TEST(OutputFormatTest, ConfigureBuildsLayoutsAndRefusesUnknownOnes)
	{
		OutputFormat Format;
		EXPECT_EQ(Format.GetSpeakerLayout(), LayoutUnset);
		EXPECT_EQ(Format.GetChannelCount(), 0u);
		// Two ways to be refused: a layout that does not exist, then a known layout with an order
		// that does not fit it. Neither may leave the format half configured.
		EXPECT_FALSE(Format.Configure(2, 2));
		EXPECT_EQ(Format.GetSpeakerLayout(), LayoutUnset);
		EXPECT_FALSE(Format.Configure(1, 5));
		EXPECT_EQ(Format.GetSpeakerLayout(), LayoutUnset);

		ASSERT_TRUE(Format.Configure(1, 3));
		EXPECT_EQ(Format.GetChannelCount(), 6u);
		EXPECT_TRUE(Format.IsSurround());
		// L C R Ls Rs LFE: the centre is device channel 1, the LFE channel 5.
		const int32_t Expected[6] = {0, 2, 1, 5, 3, 4};
		// Logical channels run front left, front right, centre, LFE, surround left, surround
		// right; the table gives the device channel of each. Matrices use the logical order and
		// need this mapping only on the way to the device.
		for (uint32_t Logical = 0; Logical < 6; ++Logical)
		{
			EXPECT_EQ(Format.GetOutputChannel(Logical), Expected[Logical]) << Logical;
		}
		// The same layout again keeps the order it has.
		EXPECT_TRUE(Format.Configure(1, 2));
		EXPECT_EQ(Format.GetOutputChannel(Centre), 1);

		// Six source channels is where surround begins. Forcing stereo overrides that for any
		// count, as the check with eight shows.
		EXPECT_TRUE(Format.UsesSurround(6));
		EXPECT_FALSE(Format.UsesSurround(5));
		Format.ForceStereo();
		EXPECT_TRUE(Format.IsStereoForced());
		EXPECT_FALSE(Format.UsesSurround(8));
	}

	TEST(OutputFormatTest, NarrowSourcesCrossfadeBetweenNeighbours)
	{
		const OutputFormat Surround = Configured(LayoutSurround51);
		struct Case
		{
			// Negative Z is ahead and positive X is right. The expected gains are amplitudes whose
			// squares add up to 1: hard left, 0.316 and 0.949 are 10% and 90% of the power.
			const char* Name;
			Vector3 Position;
			float Expected[6];
		};
		const Case Cases[] = {
		    {"front right at 60 degrees", {0.5f, 0.0f, -0.8660254f}, {0, 1, 0, 0, 0, 0}},
		    {"hard left", {-1.0f, 0.0f, 0.0f}, {0.3162278f, 0, 0, 0, 0.9486833f, 0}},
		    {"straight back", {0.0f, 0.0f, 1.0f}, {0, 0, 0, 0, 0.7071068f, 0.7071068f}},
		    {"straight ahead", {0.0f, 0.0f, -1.0f}, {0.7071068f, 0.7071068f, 0, 0, 0, 0}},
		    {"at the listener", {0.0f, 0.0f, 0.0f}, {0.5f, 0.5f, 0, 0, 0.5f, 0.5f}},
		    {"directly above", {0.0f, 3.0f, 0.0f}, {0.5f, 0.5f, 0, 0, 0.5f, 0.5f}},
		};
		// The last two positions have no direction in the horizontal plane. Instead of dividing by
		// a zero length, the pan shares the power equally among the four corners, 0.5 each.
		for (const Case& Each : Cases)
		{
			ChannelMixMatrix<6, 1> Matrix;
			Surround.PanPositionalMono(Each.Position, Spread(0.0f), Matrix);
			for (uint32_t Row = 0; Row < 6; ++Row)
			{
				EXPECT_NEAR(Matrix.Get(Row, 0), Each.Expected[Row], 2e-6) << Each.Name << " row " << Row;
			}
		}
	}

	TEST(OutputFormatTest, StereoPans)
	{
		const OutputFormat Stereo = Configured(LayoutStereo);
		ChannelMixMatrix2x2 Ahead;
		// With no spread both source channels sit at the same point straight ahead, so all four
		// gains are those of an even split between two speakers.
		Stereo.PanPositionalStereo({0.0f, 0.0f, -1.0f}, Spread(0.0f), Ahead);
		for (uint32_t Cell = 0; Cell < 4; ++Cell)
		{
			// Within float rounding: the left window starts a hair above 0.
			EXPECT_NEAR(Ahead.Get(Cell / 2, Cell % 2), 0.70710677f, 2e-7) << Cell;
		}

		ChannelMixMatrix2x2 Apart;
		// At full spread towards the speakers the two source channels separate again, and a stereo
		// source passes through practically unchanged.
		Stereo.PanPositionalStereo({0.0f, 0.0f, -1.0f}, Spread(TwoPi, true), Apart);
		EXPECT_GE(Apart.Get(0, 0), 0.999999f);
		EXPECT_LT(Apart.Get(1, 0), 1e-5f);
		EXPECT_GE(Apart.Get(1, 1), 0.999999f);
		EXPECT_LT(Apart.Get(0, 1), 1e-5f);

		// Stereo sources do nothing to the mono pans of a stereo output.
		ChannelMixMatrix<6, 1> Untouched;
		// No pan yields a gain of 7, so finding it afterwards shows that neither call wrote to the
		// matrix.
		Untouched.Fill(7.0f);
		Stereo.PanPositionalMono({1.0f, 0.0f, 0.0f}, Spread(0.0f), Untouched);
		Stereo.PanBalanceMono(Spread(0.0f), Untouched);
		EXPECT_EQ(Untouched.Get(3, 0), 7.0f);

		// Spreading towards fixed angles: all the way moves each channel onto its target.
		ChannelMixMatrix2x2 Spreading;
		Stereo.PanSpread({0.0f, 0.0f, -1.0f}, Spreading, TwoPi, 3.1415927f, 0.0001f);
		EXPECT_GT(Spreading.Get(0, 0), 0.99999f);
		EXPECT_GT(Spreading.Get(1, 1), 0.9999f);
	}

	TEST(OutputFormatTest, FocusLfeAndBalance)
	{
		const OutputFormat Surround = Configured(LayoutSurround51);
		ChannelMixMatrix<6, 1> Focused;
		// Full focus moves all the power of a source straight ahead from the two front speakers to
		// the centre, which is otherwise left silent.
		Surround.PanPositionalMono({0.0f, 0.0f, -1.0f}, Spread(0.0f, false, 100.0f), Focused);
		EXPECT_NEAR(Focused.Get(Centre, 0), 1.0f, 1e-6);
		EXPECT_NEAR(Focused.Get(FrontLeft, 0), 0.0f, 1e-3);
		EXPECT_NEAR(Focused.Get(FrontRight, 0), 0.0f, 1e-3);

		PanSettings LfeRoute;
		LfeRoute.bLfeOnly = true;
		ChannelMixMatrix<6, 2> LfeStereo;
		// The matrix starts with other values because the LFE route must clear every other row
		// itself and not count on being given zeros.
		LfeStereo.Fill(3.0f);
		Surround.PanPositionalStereo({1.0f, 0.0f, 0.0f}, LfeRoute, LfeStereo);
		for (uint32_t Row = 0; Row < 6; ++Row)
		{
			// The hard right position plays no part here: both source channels reach the LFE
			// alike, each with half power, so that together they add up to 1.
			const float Expected = Row == Lfe ? 0.70710677f : 0.0f;
			EXPECT_EQ(LfeStereo.Get(Row, 0), Expected) << Row;
			EXPECT_EQ(LfeStereo.Get(Row, 1), Expected) << Row;
		}

		struct Case
		{
			float Balance;
			float Front;
			float Rear;
		};
		// Balance runs from 100, all front, to -100, all rear. The front gets (100 + Balance) /
		// 200 of the power, halved between two speakers: 50 gives 0.75, so sqrt(0.75 / 2) = 0.612
		// in front and sqrt(0.25 / 2) = 0.354 at the rear.
		for (const Case& Each : {Case{100, 0.70710677f, 0}, Case{-100, 0, 0.70710677f}, Case{0, 0.5f, 0.5f},
		                         Case{50, 0.6123724f, 0.3535534f}})
		{
			PanSettings Settings;
			Settings.Balance = Each.Balance;
			ChannelMixMatrix<6, 1> Mono;
			Surround.PanBalanceMono(Settings, Mono);
			EXPECT_NEAR(Mono.Get(FrontLeft, 0), Each.Front, 1e-6) << Each.Balance;
			EXPECT_NEAR(Mono.Get(FrontRight, 0), Each.Front, 1e-6) << Each.Balance;
			EXPECT_NEAR(Mono.Get(SurroundLeft, 0), Each.Rear, 1e-6) << Each.Balance;
			EXPECT_NEAR(Mono.Get(SurroundRight, 0), Each.Rear, 1e-6) << Each.Balance;
			EXPECT_EQ(Mono.Get(Lfe, 0), 0.0f);

			// In the stereo case each source channel stays on its own side. Its power is shared by
			// two speakers instead of four and still adds up to 1.
			ChannelMixMatrix<6, 2> Pair;
			Surround.PanBalanceStereo(Settings, Pair);
			EXPECT_NEAR(ColumnPower(Pair, 0), 1.0f, 1e-6) << Each.Balance;
			EXPECT_EQ(Pair.Get(FrontRight, 0), 0.0f);
			EXPECT_EQ(Pair.Get(SurroundLeft, 1), 0.0f);
		}
	}

	// The pans agree with a double model of the windows over random directions and spreads, at unit power.
	TEST(OutputFormatTest, PansMatchTheWindowModel)
	{
		const OutputFormat Surround = Configured(LayoutSurround51);
		const OutputFormat Stereo = Configured(LayoutStereo);
		// The fixed seed repeats the same jobs on each run, so a failing job index can be looked
		// at again.
		std::mt19937 Random(20);
		std::uniform_real_distribution<float> Coordinate(-1.0f, 1.0f);
		std::uniform_real_distribution<float> Arc(0.0f, TwoPi);
		// The order matters: the jobs below pick their kind by casting Index % 3.
		enum Kind
		{
			Mono51,
			Stereo2,
			Stereo51,
		};
		struct Job
		{
			Kind Pan;
			Vector3 Position;
			PanSettings Settings;
		};
		// All jobs are collected first, so that the model script is started once for the whole set
		// and not for each pan.
		std::vector<Job> Jobs;
		for (int Index = 0; Index < 180; ++Index)
		{
			// Some sources lie on the ring, the others above or below it.
			const float Y = Index % 7 < 3 ? 0.0f : Coordinate(Random);
			// Braces evaluate their elements from left to right, so X is drawn before Z. In a call
			// with parentheses the order would be open and the jobs could differ between
			// compilers.
			const Vector3 Position{Coordinate(Random), Y, Coordinate(Random)};
			// Every fourth source is narrow and every odd one spreads towards the speakers. The
			// periods 2, 3, 4, 5 and 7 mix the options differently for each kind of pan.
			PanSettings Settings = Spread(Index % 4 == 0 ? 0.0f : Arc(Random), Index % 2 == 1);
			if (Index % 5 == 0)
			{
				// Maps a draw from -1 to 1 onto the focus range of 0 to 100.
				Settings.Focus = 100.0f * (Coordinate(Random) + 1.0f) / 2.0f;
			}
			Jobs.push_back({Kind(Index % 3), Position, Settings});
		}
		std::ostringstream Input;
		// Nine significant digits bring a float back exactly, so the model computes with the very
		// inputs the engine gets.
		Input.precision(9);
		for (const Job& Each : Jobs)
		{
			Input << (Each.Pan == Mono51 ? "mono51 " : Each.Pan == Stereo2 ? "stereo2 " : "stereo51 ") << Each.Position.X << ' ' << Each.Position.Y << ' '
			      << Each.Position.Z << ' ' << Each.Settings.Spread << ' ' << (Each.Settings.bSpreadToSpeakers ? 1 : 0)
			      << ' ' << Each.Settings.Focus << '\n';
		}
		const std::vector<double> Model = test::RunModel("output_model.py", "pan", Input.str());
		// The model returns one flat list, so this index must advance by exactly the cells of each
		// job: 12, 6 or 4, row by row. One value skipped would shift the comparison for all later
		// jobs.
		size_t Next = 0;
		for (size_t Index = 0; Index < Jobs.size(); ++Index)
		{
			const Job& Each = Jobs[Index];
			if (Each.Pan == Stereo51)
			{
				ChannelMixMatrix<6, 2> Matrix;
				Surround.PanPositionalStereo(Each.Position, Each.Settings, Matrix);
				// Unit power is checked apart from the model, which catches an error that both
				// sides might share.
				EXPECT_NEAR(ColumnPower(Matrix, 0), 1.0f, 1e-5) << Index;
				EXPECT_NEAR(ColumnPower(Matrix, 1), 1.0f, 1e-5) << Index;
				for (uint32_t Cell = 0; Cell < 12; ++Cell)
				{
					// The assertion stops the test when the model has returned too few values,
					// before the read goes past the end of the list.
					ASSERT_LT(Next, Model.size());
					EXPECT_NEAR(Matrix.Get(Cell / 2, Cell % 2), Model[Next++], 1e-5) << "job " << Index << " cell " << Cell;
				}
			}
			else if (Each.Pan == Mono51)
			{
				ChannelMixMatrix<6, 1> Matrix;
				Surround.PanPositionalMono(Each.Position, Each.Settings, Matrix);
				EXPECT_NEAR(ColumnPower(Matrix, 0), 1.0f, 1e-5) << Index;
				for (uint32_t Row = 0; Row < 6; ++Row)
				{
					ASSERT_LT(Next, Model.size());
					EXPECT_NEAR(Matrix.Get(Row, 0), Model[Next++], 1e-5) << "job " << Index << " row " << Row;
				}
			}
			else
			{
				ChannelMixMatrix2x2 Matrix;
				Stereo.PanPositionalStereo(Each.Position, Each.Settings, Matrix);
				EXPECT_NEAR(ColumnPower(Matrix, 0), 1.0f, 1e-5) << Index;
				EXPECT_NEAR(ColumnPower(Matrix, 1), 1.0f, 1e-5) << Index;
				for (uint32_t Cell = 0; Cell < 4; ++Cell)
				{
					ASSERT_LT(Next, Model.size());
					EXPECT_NEAR(Matrix.Get(Cell / 2, Cell % 2), Model[Next++], 1e-5) << "job " << Index << " cell " << Cell;
				}
			}
		}
		// 60 jobs of each kind make 60 * (12 + 6 + 4) = 1320 values, and a surplus would mean that
		// the model and the test disagree about the shape of the output.
		EXPECT_EQ(Next, Model.size());
	}

	TEST(ChannelMixMatrixTest, MembersAndLineSets)
	{
		ChannelMixMatrix5x3 Fresh;
		EXPECT_EQ(Fresh.GetRows(), 5u);
		EXPECT_EQ(Fresh.GetCols(), 3u);
		EXPECT_TRUE(Fresh.IsValid());
		for (uint32_t Cell = 0; Cell < 15; ++Cell)
		{
			// Cells are numbered row by row, so dividing by the column count gives the row and the
			// remainder gives the column.
			EXPECT_EQ(Fresh.Get(Cell / 3, Cell % 3), 0.0f);
		}
		Fresh.Fill(0.5f);
		Fresh.Scale(2.0f);
		EXPECT_EQ(Fresh.Get(4, 2), 1.0f);

		std::shared_ptr<FloatMatrix> Identity;
		ASSERT_EQ(CreateLineToChannelMatrix(2, 2, Identity), 0u);
		EXPECT_EQ(Identity->Get(0, 0), 1.0f);
		EXPECT_EQ(Identity->Get(0, 1), 0.0f);
		EXPECT_EQ(Identity->Get(1, 1), 1.0f);

		// This is 1 / sqrt(5), the gain magnitude for five lines. In row 3 only the sign changes
		// from one column to the next.
		const float B = 0.4472136f;
		std::shared_ptr<FloatMatrix> FiveByThree;
		ASSERT_EQ(CreateLineToChannelMatrix(5, 3, FiveByThree), 0u);
		EXPECT_NEAR(FiveByThree->Get(3, 0), B, 1e-7);
		EXPECT_NEAR(FiveByThree->Get(3, 1), -B, 1e-7);
		EXPECT_NEAR(FiveByThree->Get(3, 2), B, 1e-7);

		std::shared_ptr<FloatMatrix> TwoByThree;
		ASSERT_EQ(CreateLineToChannelMatrix(2, 3, TwoByThree), 0u);
		const float Ones[3] = {1.0f, 1.0f, 1.0f};
		float Out[2] = {};
		// Multiplying by ones adds up each row, so this checks both row sums without fixing which
		// line feeds which channel.
		TwoByThree->MultiplyVector(Ones, Out);
		EXPECT_NEAR(Out[0], 0.70710677f, 1e-7);
		EXPECT_NEAR(Out[1], 0.70710677f, 1e-7);

		// Outside the table: a general matrix of zeros.
		std::shared_ptr<FloatMatrix> Other;
		// A size outside the table still counts as success, so the caller gets a silent matrix and
		// not an error.
		ASSERT_EQ(CreateLineToChannelMatrix(3, 7, Other), 0u);
		EXPECT_EQ(Other->GetRows(), 3u);
		EXPECT_EQ(Other->Get(2, 6), 0.0f);
	}

	TEST(ChannelMixMatrixTest, ProductsAgreeWithTheGeneralMatrix)
	{
		// The fixed-size matrix has a product of its own, and it must give the same cells as the
		// general one for the same contents.
		ChannelMixMatrix2x4 Small;
		FloatMatrix General(2, 4);
		for (uint32_t Cell = 0; Cell < 8; ++Cell)
		{
			Small.Set(Cell / 4, Cell % 4, float(Cell) - 3.5f);
			General.Set(Cell / 4, Cell % 4, float(Cell) - 3.5f);
		}
		FloatMatrix In(4, 3);
		for (uint32_t Cell = 0; Cell < 12; ++Cell)
		{
			// All inputs are small multiples of 0.25 or 0.5, so the products and sums are exact in
			// float and the order of the additions cannot matter. That is what permits an exact
			// comparison below.
			In.Set(Cell / 3, Cell % 3, 0.25f * float(Cell));
		}
		ChannelMixMatrix<2, 3> FromSmall;
		FloatMatrix FromGeneral(2, 3);
		Small.Multiply(In, FromSmall);
		General.Multiply(In, FromGeneral);
		for (uint32_t Cell = 0; Cell < 6; ++Cell)
		{
			EXPECT_EQ(FromSmall.Get(Cell / 3, Cell % 3), FromGeneral.Get(Cell / 3, Cell % 3)) << Cell;
		}

		// An input without columns writes nothing.
		FloatMatrix Empty(0, 0);
		ChannelMixMatrix2x2 Untouched;
		Untouched.Fill(9.0f);
		// The sizes do not fit together here either, but with no columns to compute the product
		// returns with the output as it was.
		Small.Multiply(Empty, Untouched);
		EXPECT_EQ(Untouched.Get(1, 1), 9.0f);
	}
} // namespace aumbra
