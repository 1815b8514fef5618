// The reverb's units and the multi-effect, checked against an independent model (Tests/reverb_model.py: numpy
// float32 lengths and gains, scipy's lfilter, a float64 simulation of the late network).

#include "EngineTestSupport.h"
#include "dsp/MultiEffect.h"
#include "scene/SoundScene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <random>
#include <sstream>

namespace aumbra
{
	namespace
	{
		// Runs the reverb model script and returns the numbers it prints. The first word of
		// Arguments picks the calculation, such as primes, late or lfilter, and the rest are its
		// parameters. Input is only needed by calculations that work on a signal.
		std::vector<double> Model(const std::string& Arguments, const std::string& Input = "")
		{
			return test::RunModel("reverb_model.py", Arguments, Input);
		}

		// Settings for tests that build a unit directly, without an effect description. Members
		// not set here keep their defaults, including the decay time, which the model calls in
		// these tests give as 1.5 s.
		ReverbSettingsPtr RoomSettings(float Room, uint32_t Lines)
		{
			auto Made = std::make_shared<ReverbSettings>();
			Made->roomSize = Room;
			Made->lineCount = Lines;
			Made->lateGain = 1.0f;
			return Made;
		}

		// 2 x the time from -5 to -35 dB of the backward-integrated energy.
		double T30(const std::vector<double>& Energy, uint32_t Rate)
		{
			std::vector<double> Integral(Energy.size());
			double Sum = 0.0;
			// The test compares before it decrements, so the loop visits the last index down to 0
			// without the unsigned counter wrapping below zero.
			for (size_t Index = Energy.size(); Index-- > 0;)
			{
				Sum += Energy[Index];
				Integral[Index] = Sum;
			}
			size_t First = 0;
			size_t Last = 0;
			for (size_t Index = 0; Index < Integral.size(); ++Index)
			{
				// Levels are relative to the total energy, so the curve starts at 0 dB and never
				// rises. The floor keeps log10 away from 0 where the tail holds nothing but zeros.
				const double Level = 10.0 * std::log10(std::max(Integral[Index] / Integral[0], 1e-30));
				// Index 0 can stand for "not found yet", because the level there is 0 dB and can
				// never be the crossing itself.
				if (First == 0 && Level <= -5.0)
				{
					First = Index;
				}
				if (Last == 0 && Level <= -35.0)
				{
					Last = Index;
					break;
				}
			}
			// A fall of 30 dB is doubled to stand for 60. Crossings at frames 1000 and 23050 lie
			// 0.5 s apart at 44100 Hz and give 1.0 s.
			return 2.0 * double(Last - First) / Rate;
		}

		class ReverbTest : public ::testing::Test
		{
		protected:
			// Both calls set state outside the fixture. The lengths derived from a room size
			// depend on the speed of sound, and the modulation of the reflections on the random
			// seed, so each test starts from the same values.
			void SetUp() override
			{
				SetSpeedOfSound(343.3f);
				SeedReflectionRandom(7);
			}

			// A multi-effect from an effect description with these settings (member text, number).
			EffectPtr MakeEffect(const std::vector<std::pair<const char*, double>>& Values, int32_t Layout = 0,
			                     uint32_t Frames = 256)
			{
				std::vector<std::pair<const char*, std::string>> Members;
				for (const auto& [Name, Value] : Values)
				{
					// All settings arrive as doubles, which hold every 32-bit unsigned value
					// exactly; 4294967295.0 therefore reaches the loader as the all-ones count.
					Members.emplace_back(Name, test::Num(Value));
				}
				// A fresh id for each call, so that several effects within one test do not share a
				// description or a bank name.
				const std::string Id = "reverb_" + std::to_string(NextId++);
				test::TestBank("effects_" + Id)
				    .List(KeyText::EffectList,
				          {test::Obj({{KeyText::Id, test::Str(Id)}, {KeyText::Type, test::Str(KeyText::ReverbEffectType)},
				                      {KeyText::Settings, test::Obj(Members)}})})
				    .Load();
				return CreateEffect(GObjectDatabase.Get()->FindEffectDescription(HashName(Id.c_str())),
				                    {44100, Layout, Frames});
			}

			// A silent block. Callers that use it as input set its frame count themselves; outputs
			// are passed to Process without doing so.
			AudioBufferPtr Block(uint32_t Frames, uint32_t Channels)
			{
				AudioBufferPtr Made;
				EXPECT_EQ(GAudioBufferPool.Get()->Acquire(Made, Frames, Channels, 44100, true), 0u);
				Made->ClearFrames(Frames);
				return Made;
			}

			test::EngineScope Engine;
			// Starts at 0 in each test, together with the new engine scope.
			int NextId = 0;
		};

		// The sample room: 4 lines, 10 m, 1.5 s, reflections of 8 and 8 at spacing 1 in a 0.08 s window.
		const std::vector<std::pair<const char*, double>> SampleRoom = {
		    {KeyText::ReverbLineCount, 4},         {KeyText::ReverbRoomSize, 10},
		    {KeyText::ReverbDecayTime, 1.5},       {KeyText::ReverbReflectionsOn, 1},
		    {KeyText::ReverbReflectionCount, 8},   {KeyText::ReverbDiffuseCount, 8},
		    {KeyText::ReverbReflectionSpacing, 1}, {KeyText::ReverbDiffuseSpacing, 1},
		    {KeyText::ReverbReflectionWindow, 0.08}, {KeyText::ReverbPreDelay, 20},
		    {KeyText::ReverbLateGain, 0},          {KeyText::ReverbReflectionsGain, 0}};
	} // namespace

	TEST_F(ReverbTest, PrimeLengthsFollowTheModel)
	{
		// Repeated targets are the point: a prime that has been taken cannot serve again, so equal
		// targets must come out as different lengths.
		const std::vector<std::vector<float>> Cases = {{100, 100}, {5000, 5000, 5000}, {3671.5f}};
		for (const auto& Targets : Cases)
		{
			std::ostringstream Arguments;
			Arguments << "primes";
			for (float Target : Targets)
			{
				Arguments << ' ' << Target;
			}
			const std::vector<double> Expected = Model(Arguments.str());
			ASSERT_EQ(Expected.size(), Targets.size());
			// One set for each group. The choices depend on the ones before them, so the targets
			// have to be asked for in the order the model received them.
			PrimeLengthSet Set(0.05f);
			for (size_t Index = 0; Index < Targets.size(); ++Index)
			{
				uint32_t Prime = 0;
				uint32_t Length = 0;
				ASSERT_EQ(Set.ChooseLength(Prime, Length, Targets[Index]), 0u);
				EXPECT_EQ(Length, uint32_t(Expected[Index])) << Arguments.str() << " #" << Index;
				// The length is a power of the prime it reports, as 4913 is of 17.
				EXPECT_EQ(Length % Prime, 0u);
			}
		}
		// 17^3, 71^2, 73^2 and 61^2 as the figures say.
		EXPECT_EQ(Model("primes 5000 5000 5000 3671.5"), (std::vector<double>{4913, 5041, 5329, 3721}));
		PrimeLengthSet Set;
		EXPECT_EQ(Set.Insert(7, 1), 0u);
		// A prime is taken as a whole: another second argument does not make 7 available again,
		// only Release does.
		EXPECT_EQ(Set.Insert(7, 2), ReverbResult::NoFreePrime);
		Set.Release(7);
		EXPECT_EQ(Set.Insert(7, 2), 0u);
		EXPECT_EQ(PrimeLengthSet::Primes().size(), 512u);
		EXPECT_EQ(PrimeLengthSet::Primes().back(), 3671u);
	}

	TEST_F(ReverbTest, LinesAndNetworkLengthsFollowTheModel)
	{
		auto Settings = RoomSettings(10.0f, 4);
		// Entries 0, 1 and 3 are the delay length, the all-pass length and the decay gain.
		const std::vector<double> Line = Model("line 0.05 1.5");
		ASSERT_EQ(Line.size(), 4u);
		ReverbLinePtr Single = CreateReverbLine(Settings, {44100, 0.05f, std::make_shared<PrimeLengthSet>()});
		ASSERT_TRUE(Single);
		EXPECT_EQ(Single->GetDelayLength(), uint32_t(Line[0]));
		EXPECT_EQ(Single->GetAllPassLength(), uint32_t(Line[1]));
		EXPECT_EQ(Single->GetLoopLength(), 2208u);
		EXPECT_NEAR(Single->GetDecayGain(), Line[3], 1e-6);
		// The gain that loses 60 dB in the decay time: 10^(-3 x 2208 / (44100 x 1.5)) = 0.7940794.
		// It follows the real loop length of 2208 frames and not the requested 0.05 s, which would
		// be 2205.
		EXPECT_NEAR(Single->GetDecayGain(), 0.7940794, 1e-6);

		// Three values for each of the four lines, namely delay length, all-pass length and decay
		// gain, followed by two figures for the whole network. Those two are only compared with
		// fixed numbers, to pin the model.
		const std::vector<double> Late = Model("late 10 4 1.5");
		ASSERT_EQ(Late.size(), 14u);
		EXPECT_NEAR(Late[12], 18.125, 1e-5);
		EXPECT_NEAR(Late[13], 2.7400386, 1e-6);
		LateReverbPtr Network = CreateLateReverb(Settings, 44100);
		ASSERT_TRUE(Network);
		ASSERT_EQ(Network->GetLines().size(), 4u);
		std::vector<uint64_t> Lengths;
		for (size_t Index = 0; Index < 4; ++Index)
		{
			const ReverbLine& Each = *Network->GetLines()[Index];
			EXPECT_EQ(Each.GetDelayLength(), uint32_t(Late[3 * Index])) << Index;
			EXPECT_EQ(Each.GetAllPassLength(), uint32_t(Late[3 * Index + 1])) << Index;
			EXPECT_NEAR(Each.GetDecayGain(), Late[3 * Index + 2], 1e-6) << Index;
			EXPECT_EQ(Each.GetDelayLength() % 2, 0u) << "D + 1 is an odd prime power";
			// The delay length plus one is the prime power, so that is the number which has to be
			// coprime with the others, along with the all-pass length as it stands.
			Lengths.push_back(Each.GetDelayLength() + 1);
			Lengths.push_back(Each.GetAllPassLength());
			// Four gains of 0.5 have squares that add up to 1, so feeding one signal to all lines
			// keeps its energy.
			EXPECT_FLOAT_EQ(Network->GetInputGains()[uint32_t(Index)], 0.5f);
		}
		// Each of the 28 pairs among the eight lengths is checked once. Two coprime periods first
		// coincide after their product, which keeps echoes of different lines from piling up on
		// the same frames.
		for (size_t A = 0; A < Lengths.size(); ++A)
		{
			for (size_t B = A + 1; B < Lengths.size(); ++B)
			{
				EXPECT_EQ(std::gcd(Lengths[A], Lengths[B]), 1u) << Lengths[A] << " and " << Lengths[B];
			}
		}
		// Two to four lines are accepted. The last value is what an unset count looks like, and it
		// must be refused before anything is sized by it.
		for (uint32_t Count : {0u, 1u, 5u, 0xFFFFFFFFu})
		{
			EXPECT_FALSE(CreateLateReverb(RoomSettings(10.0f, Count), 44100)) << Count;
		}
		// Past 195 m the length ratio would fall to 0 or below: the room is clamped and the lines stay usable.
		LateReverbPtr Huge = CreateLateReverb(RoomSettings(500.0f, 2), 44100);
		ASSERT_TRUE(Huge);
		LateReverbPtr Largest = CreateLateReverb(RoomSettings(195.0f, 2), 44100);
		// Equal loop lengths show that 500 m was treated as 195 m and did not go through a formula
		// of its own.
		EXPECT_EQ(Huge->GetLines()[1]->GetLoopLength(), Largest->GetLines()[1]->GetLoopLength());
		EXPECT_GT(Huge->GetLines()[0]->GetLoopLength(), 2u);
	}

	TEST_F(ReverbTest, EarlyReflectionTapsAndGainsFollowTheModel)
	{
		auto Settings = std::make_shared<ReverbSettings>();
		Settings->roomSize = 10.0f;
		Settings->reflectionCount = 4;
		Settings->diffuseCount = 3;
		Settings->reflectionSpacing = 1.0f;
		Settings->diffuseSpacing = 1.0f;
		Settings->reflectionWindow = 0.05f;
		EarlyReflectionsPtr Early = CreateEarlyReflections(Settings, {44100, 793});
		ASSERT_TRUE(Early);
		// Twelve values in three groups of four: the taps, the gains, and the gains after
		// windowing.
		const std::vector<double> Direct = Model("early 10 4 1 0.05");
		ASSERT_EQ(Direct.size(), 12u);
		EXPECT_EQ(Direct[0], 256);
		EXPECT_EQ(Direct[3], 4110);
		for (uint32_t Index = 0; Index < 4; ++Index)
		{
			EXPECT_EQ(Early->GetDirectTaps()[Index], uint32_t(Direct[Index])) << Index;
			EXPECT_NEAR(Early->GetDirectGains()[Index], Direct[4 + Index], 1e-6) << Index;
			EXPECT_NEAR(Early->GetWindowedGains()[Index], Direct[8 + Index], 1e-6) << Index;
		}
		// The window fades steeply: the first reflection keeps most of its gain and the second is
		// already close to nothing.
		EXPECT_NEAR(Direct[8], 0.8509309, 1e-6);
		EXPECT_NEAR(Direct[9], 0.0015372, 1e-6);
		const std::vector<double> Diffuse = Model("diffuse 10 3 1");
		EXPECT_EQ(Diffuse, (std::vector<double>{1926, 3054, 3853}));
		EXPECT_EQ(Early->GetDiffuseTaps(), (std::vector<uint32_t>{1926, 3054, 3853}));
		// Each spacing is the distance from the tap before it, the first one from 0: 3054 - 1926 =
		// 1128 and 3853 - 3054 = 799.
		EXPECT_EQ(Early->GetDiffuseSpacings(), (std::vector<uint32_t>{1926, 1128, 799}));
		EXPECT_EQ(Early->GetOutputCount(), 7u);
		// The last diffuse gain is the base, sqrt(1/3) x 10^(-3/x) with x the spacings in the window.
		const float X = 0.05f / (3853.0f / 3.0f) * 44100.0f;
		EXPECT_NEAR(Early->GetDiffuseGains()[2], std::sqrt(1.0f / 3.0f) * std::pow(10.0f, -3.0f / X), 1e-6);

		const double Step = Model("step 10 793 1").at(0);
		EXPECT_NEAR(Step, 1.9393592, 1e-6);
		Reflection One;
		// Has to come directly before InitModulation, so that its random factor is the first draw
		// after the seed; the lambda below repeats that draw on a generator of its own.
		SeedReflectionRandom(3);
		One.InitModulation(793, 44100, 10.0f);
		const float R = [] {
			RandomGenerator Copy;
			Copy.Seed(3);
			return Copy.NextFloat(1.0f, 1.4142135f);
		}();
		// The model's step is divided by a factor between 1 and the square root of 2, so the base
		// step lies between about 1.371 and 1.939.
		EXPECT_NEAR(One.GetBaseStep(), Step / R, 1e-5);

		// The same tap counts again resize the lines in place: the tail already written stays.
		Early->WriteFrame(1.0f, 1.0f);
		Settings->roomSize = 12.0f;
		// Update is told what changed through these flags, so they are set along with the value
		// and before the call.
		Settings->changedFlags = ReverbBit::roomSize;
		// Kept for its address only. It is compared after the updates and never followed, because
		// the second update replaces the line.
		const StereoDelayLine* Before = Early->GetDirectLine();
		Early->Update();
		EXPECT_EQ(Early->GetDirectLine(), Before);
		EXPECT_TRUE(Early->GetDirectLine()->IsRinging());
		// The longest tap reads the oldest sample, so a line is exactly as long as its last tap.
		EXPECT_EQ(Early->GetDirectTaps().back(), Early->GetDirectLine()->GetLength());
		// Another count replaces them.
		Settings->reflectionCount = 5;
		Settings->changedFlags = ReverbBit::reflectionCount;
		Early->Update();
		EXPECT_NE(Early->GetDirectLine(), Before);
		// Five direct and three diffuse reflections.
		EXPECT_EQ(Early->GetOutputCount(), 8u);
	}

	TEST_F(ReverbTest, UnsafeReflectionSettingsBuildNone)
	{
		// Each row is meant to be refused for the reason in its name. The name also labels a
		// failed check.
		struct Case
		{
			const char* Name;
			uint32_t Direct;
			uint32_t Diffuse;
			float Room;
			float Spacing;
		};
		const Case Cases[] = {
		    {"unset counts", 0xFFFFFFFFu, 0xFFFFFFFFu, 10.0f, 1.0f},
		    {"no direct reflections", 0, 4, 10.0f, 1.0f},
		    {"a count above 64", 65, 0, 10.0f, 1.0f},
		    {"the default room", 4, 0, -1.0f, 1.0f},
		    {"a room of 0", 4, 2, 0.0f, 1.0f},
		    {"no spacing", 4, 2, 10.0f, 0.0f},
		    {"a negative spacing", 4, 2, 10.0f, -2.0f},
		    {"a line of hours", 64, 0, 195.0f, 1e6f},
		};
		for (const Case& Each : Cases)
		{
			auto Settings = std::make_shared<ReverbSettings>();
			Settings->reflectionCount = Each.Direct;
			Settings->diffuseCount = Each.Diffuse;
			Settings->roomSize = Each.Room;
			Settings->reflectionSpacing = Settings->diffuseSpacing = Each.Spacing;
			// Empties the log and drops the result, so that the check after the call sees only
			// what this case reported.
			Engine.Log->Take();
			// A refusal has two parts: no object comes back, and something is written to the log.
			EXPECT_FALSE(CreateEarlyReflections(Settings, {44100, 256})) << Each.Name;
			EXPECT_FALSE(Engine.Log->Take().empty()) << Each.Name;
		}
		// An unset diffuse count means no diffuse group; a tiny room still keeps every tap within its line.
		auto Settings = std::make_shared<ReverbSettings>();
		Settings->reflectionCount = 3;
		Settings->roomSize = 0.001f;
		Settings->reflectionSpacing = 1.0f;
		EarlyReflectionsPtr Tiny = CreateEarlyReflections(Settings, {44100, 256});
		ASSERT_TRUE(Tiny);
		// Without a diffuse group the line pointer is null, so code that reads the diffuse line
		// has to check it first.
		EXPECT_EQ(Tiny->GetDiffuseLine(), nullptr);
		// Delays in such a room round to less than a frame, and each one is raised to 1, the
		// shortest delay a line can give.
		EXPECT_EQ(Tiny->GetDirectTaps(), (std::vector<uint32_t>{1, 1, 1}));
	}

	TEST_F(ReverbTest, MixingMatricesAreRotations)
	{
		auto Settings = std::make_shared<ReverbSettings>();
		// 2 and -1 lie outside the range from 0 to 1 and must still give valid matrices.
		for (float Amount : {0.0f, 0.3f, 0.7f, 1.0f, 2.0f, -1.0f})
		{
			Settings->mixAmount = Amount;
			for (uint32_t Code = 0; Code < 3; ++Code)
			{
				const auto M = CreateMixingMatrix(Settings, Code);
				ASSERT_TRUE(M);
				// Codes 0, 1 and 2 stand for 2x2, 3x3 and 4x4.
				const uint32_t N = Code + 2;
				for (uint32_t Row = 0; Row < N; ++Row)
				{
					for (uint32_t Col = 0; Col < N; ++Col)
					{
						float Dot = 0.0f;
						for (uint32_t K = 0; K < N; ++K)
						{
							// The product of two rows: 1 for a row with itself and 0 for two
							// different rows. A matrix of this kind keeps the sum of squares of
							// what it mixes, so mixing adds no energy to a feedback loop.
							Dot += M->Get(Row, K) * M->Get(Col, K);
						}
						EXPECT_NEAR(Dot, Row == Col ? 1.0f : 0.0f, 1e-6) << N << "x" << N << " at " << Amount;
						if (Amount == 0.0f)
						{
							// At amount 0 the lines must not mix at all, so this compares exactly
							// and not within a tolerance.
							EXPECT_EQ(M->Get(Row, Col), Row == Col ? 1.0f : 0.0f);
						}
					}
				}
			}
		}
		Settings->mixAmount = 1.0f;
		const auto Two = CreateMixingMatrix(Settings, 0);
		EXPECT_NEAR(Two->Get(0, 0), 0.70710677f, 1e-6);
		EXPECT_NEAR(Two->Get(0, 1), 0.70710677f, 1e-6);
		const auto Three = CreateMixingMatrix(Settings, 1);
		// The first row is 3/7, -2/7 and 6/7, whose squares add up to 49/49.
		EXPECT_NEAR(Three->Get(0, 0), 0.4285714f, 1e-6);
		EXPECT_NEAR(Three->Get(0, 1), -0.2857143f, 1e-6);
		EXPECT_NEAR(Three->Get(0, 2), 0.8571429f, 1e-6);
		const auto Four = CreateMixingMatrix(Settings, 2);
		for (uint32_t Row = 0; Row < 4; ++Row)
		{
			for (uint32_t Col = 0; Col < 4; ++Col)
			{
				// Only the size is fixed here; the signs differ between entries, and the row
				// products above constrain them.
				EXPECT_NEAR(std::fabs(Four->Get(Row, Col)), 0.5f, 1e-7);
			}
		}
		// Code 3 would ask for a 5x5 matrix, more than the four lines a network can have.
		EXPECT_FALSE(CreateMixingMatrix(Settings, 3));
		EXPECT_FALSE(CreateMixingMatrix(nullptr, 0));
	}

	TEST_F(ReverbTest, FiltersAndAllPassEqualLfilter)
	{
		std::mt19937 Random(5);
		std::uniform_real_distribution<float> Noise(-0.5f, 0.5f);
		std::vector<float> Signal(44100);
		for (float& Sample : Signal)
		{
			Sample = Noise(Random);
		}
		std::ostringstream Input;
		Input.precision(9);
		for (float Sample : Signal)
		{
			Input << Sample << '\n';
		}
		// For the two pass filters, Value is the cutoff as a fraction of the sample rate, so 10000
		// Hz becomes about 0.227. For the all-pass it is the gain.
		struct Case
		{
			const char* Kind;
			float Value;
		};
		for (const Case& Each : {Case{"lowpass", 10000.0f / 44100.0f}, Case{"lowpass", 0.5f},
		                         Case{"highpass", 20.0f / 44100.0f}, Case{"highpass", 40.0f / 44100.0f},
		                         Case{"highpass", 5000.0f / 44100.0f}, Case{"allpass", 0.5f}})
		{
			std::ostringstream Arguments;
			// Lets the float value reach the model unchanged; the default of six digits would give
			// it a slightly different filter.
			Arguments.precision(9);
			Arguments << "lfilter " << Each.Kind << ' ' << Each.Value;
			const std::vector<double> Expected = Model(Arguments.str(), Input.str());
			ASSERT_EQ(Expected.size(), Signal.size()) << Arguments.str();
			// A copy, because the filters work in place and the next case needs the noise
			// untouched.
			std::vector<float> Got = Signal;
			const std::string Kind = Each.Kind;
			if (Kind == "lowpass")
			{
				OnePoleLowPass Filter;
				Filter.SetCutoff(Each.Value);
				Filter.ProcessBuffer(Got.data(), uint32_t(Got.size()));
			}
			else if (Kind == "highpass")
			{
				OnePoleHighPass Filter;
				Filter.SetCutoff(Each.Value);
				Filter.ProcessBuffer(Got.data(), uint32_t(Got.size()));
			}
			else
			{
				AllPassDelayPtr Filter = CreateAllPassDelay({1, Each.Value});
				for (float& Sample : Got)
				{
					// Input and output are the same variable, so Process has to finish with the
					// input before it stores the output.
					Filter->Process(Sample, Sample);
				}
			}
			// Keeps the largest error, so a wrong filter is reported once and not 44100 times.
			double Worst = 0.0;
			for (size_t Index = 0; Index < Got.size(); ++Index)
			{
				Worst = std::max(Worst, std::fabs(double(Got[Index]) - Expected[Index]));
			}
			EXPECT_LT(Worst, 1e-5) << Arguments.str();
		}
		AllPassDelayPtr Impulse = CreateAllPassDelay({1, 0.5f});
		std::vector<float> Answer;
		for (float In : {1.0f, 0.0f, 0.0f, 0.0f})
		{
			float Out = 0.0f;
			Impulse->Process(In, Out);
			Answer.push_back(Out);
		}
		// With gain g = 0.5 and a delay of one frame the answer is g, then 1 - g x g = 0.75, and
		// each later value is the one before times -g. All of these are exact in binary, so they
		// can be compared for equality.
		EXPECT_EQ(Answer, (std::vector<float>{0.5f, 0.75f, -0.375f, 0.1875f}));
		// A negative cutoff counts as 0: the high-pass passes everything instead of growing.
		OnePoleHighPass Passing;
		Passing.SetCutoff(-0.5f);
		EXPECT_EQ(Passing.GetCoefficient(), 1.0f);
	}

	// The multi-effect runs its reflections and network over chunks: they must answer exactly what the frame by
	// frame calls answer, also when a tap of one frame makes every chunk one frame long.
	TEST_F(ReverbTest, ChunkedPassesEqualFrameByFrame)
	{
		// The rows cover a normal room, a room so small that its taps are one frame long, and a
		// network with more lines than there are reflection outputs.
		struct Case
		{
			float Room;
			uint32_t Direct;
			uint32_t Diffuse;
			uint32_t Lines;
		};
		for (const Case& Each : {Case{10.0f, 8, 8, 4}, Case{0.001f, 3, 2, 2}, Case{10.0f, 1, 1, 3}})
		{
			auto Settings = RoomSettings(Each.Room, Each.Lines);
			Settings->reflectionCount = Each.Direct;
			Settings->diffuseCount = Each.Diffuse;
			Settings->reflectionSpacing = 1.0f;
			Settings->diffuseSpacing = 1.0f;
			Settings->reflectionWindow = 0.08f;
			Settings->reflectionsGain = 1.0f;
			SeedReflectionRandom(11);
			EarlyReflectionsPtr FrameEarly = CreateEarlyReflections(Settings, {44100, 256});
			// The same seed again, so that both objects draw the same modulation. Without it they
			// would differ from the first frame on.
			SeedReflectionRandom(11);
			EarlyReflectionsPtr ChunkEarly = CreateEarlyReflections(Settings, {44100, 256});
			LateReverbPtr FrameLate = CreateLateReverb(Settings, 44100);
			LateReverbPtr ChunkLate = CreateLateReverb(Settings, 44100);
			ASSERT_TRUE(FrameEarly && ChunkEarly && FrameLate && ChunkLate) << Each.Room;
			const uint32_t Outputs = FrameEarly->GetOutputCount();
			// Reads for a chunk happen before its writes, so a chunk must not be longer than the
			// shortest delay in it; otherwise it would need samples that are not written yet. Both
			// units run in step here, so the smaller limit applies.
			const uint32_t Limit = std::min(ChunkEarly->GetChunkLimit(), ChunkLate->GetChunkLimit());
			if (Each.Room < 1.0f)
			{
				EXPECT_EQ(ChunkEarly->GetChunkLimit(), 1u);
			}
			std::minstd_rand Noise(5);
			std::uniform_real_distribution<float> Draw(-1.0f, 1.0f);
			constexpr uint32_t Frames = 6000;
			std::vector<float> Left(Frames, 0.0f);
			std::vector<float> Right(Frames, 0.0f);
			// Only the first 400 frames carry noise. The silence after them lets the comparison
			// cover the tails as well.
			for (uint32_t Frame = 0; Frame < 400; ++Frame)
			{
				Left[Frame] = Draw(Noise);
				Right[Frame] = Draw(Noise);
			}
			FloatBuffer L(Outputs);
			FloatBuffer R(Outputs);
			FloatBuffer In(Each.Lines);
			std::vector<float> ChunkIn(size_t(LateReverb::MaxLines) * ReverbChunkFrames);
			std::vector<float> ChunkOut(ChunkIn.size());
			uint32_t Mismatches = 0;
			for (uint32_t Start = 0; Start < Frames; Start += Limit)
			{
				const uint32_t Count = std::min(Limit, Frames - Start);
				const float* CL = nullptr;
				const float* CR = nullptr;
				// Called before any frame of this chunk is written, in the same order as ReadFrame
				// and WriteFrame below.
				ChunkEarly->ReadChunk(Count, CL, CR);
				for (uint32_t Frame = 0; Frame < Count; ++Frame)
				{
					FrameEarly->ReadFrame(L, R);
					for (uint32_t Index = 0; Index < Outputs; ++Index)
					{
						// Each output has a row of ReverbChunkFrames values, even when the chunk
						// is shorter, so the row stride is that constant and not Count. A
						// difference adds 1 to the tally.
						Mismatches += L[Index] != CL[Index * ReverbChunkFrames + Frame];
						Mismatches += R[Index] != CR[Index * ReverbChunkFrames + Frame];
					}
					FrameEarly->WriteFrame(Left[Start + Frame], Right[Start + Frame]);
					for (uint32_t Line = 0; Line < Each.Lines; ++Line)
					{
						In[Line] = L[Line % Outputs] + Left[Start + Frame];
						ChunkIn[Line * ReverbChunkFrames + Frame] = In[Line];
					}
					const FloatBuffer& Out = FrameLate->Process(In);
					for (uint32_t Line = 0; Line < Each.Lines; ++Line)
					{
						ChunkOut[Line * ReverbChunkFrames + Frame] = Out[Line];
					}
				}
				// Passes the whole chunk that the other object received frame by frame above,
				// which brings both to the same state for the next round.
				ChunkEarly->WriteChunk(Count, Left.data() + Start, Right.data() + Start);
				std::vector<float> Expected = ChunkOut;
				ChunkLate->ProcessChunk(Count, ChunkIn.data(), ChunkOut.data());
				for (uint32_t Line = 0; Line < Each.Lines; ++Line)
				{
					for (uint32_t Frame = 0; Frame < Count; ++Frame)
					{
						Mismatches += Expected[Line * ReverbChunkFrames + Frame] != ChunkOut[Line * ReverbChunkFrames + Frame];
					}
				}
				// The ringing state is compared at the end of each chunk, the points at which both
				// versions have taken in the same frames.
				Mismatches += FrameEarly->IsRinging() != ChunkEarly->IsRinging();
				Mismatches += FrameLate->IsRinging() != ChunkLate->IsRinging();
			}
			EXPECT_EQ(Mismatches, 0u) << "room " << Each.Room << ", " << Each.Lines << " lines";
		}
	}

	TEST_F(ReverbTest, DelayLinesTrackRingingAndResampleTheirContent)
	{
		MonoDelayLinePtr Three = CreateMonoDelayLine({3});
		std::vector<bool> Ringing;
		for (float Sample : {1.0f, 0.0f, 0.0f, 0.0f})
		{
			Three->Write(Sample);
			Ringing.push_back(Three->IsRinging());
		}
		// The sample stays in a line of 3 for three writes, its own included. The fourth write
		// replaces it, and the line goes quiet.
		EXPECT_EQ(Ringing, (std::vector<bool>{true, true, true, false}));
		MonoDelayLinePtr Quiet = CreateMonoDelayLine({2});
		Quiet->Write(0.0001f);
		// The limit is 0.0001 and has to be exceeded. It applies to the size of the sample, so the
		// negative value below counts as well.
		EXPECT_FALSE(Quiet->IsRinging());
		Quiet->Write(-0.00011f);
		EXPECT_TRUE(Quiet->IsRinging());

		MonoDelayLinePtr Four = CreateMonoDelayLine({4});
		for (float Sample : {0.0f, 1.0f, 2.0f, 3.0f})
		{
			Four->Write(Sample);
		}
		// Four writes bring the write index of a line of 4 back to 0. Resizing stretches the
		// content from oldest to newest over the new length, in steps of 3 / 6 = 0.5, and leaves
		// the write index at 0.
		ASSERT_EQ(Four->Resize({7}), 0u);
		EXPECT_EQ(Four->GetWriteIndex(), 0u);
		std::vector<float> Resampled;
		for (uint32_t Index = 0; Index < 7; ++Index)
		{
			Resampled.push_back((*Four->GetBuffer())[Index]);
		}
		EXPECT_EQ(Resampled, (std::vector<float>{0.0f, 0.5f, 1.0f, 1.5f, 2.0f, 2.5f, 3.0f}));
		// A mono line has a single length, so two of them are refused, and so is a length of 0.
		EXPECT_EQ(Four->Resize({2, 3}), ReverbResult::BadLengths);
		EXPECT_EQ(Four->Resize({0}), ReverbResult::BadLengths);
		EXPECT_FALSE(CreateMonoDelayLine({}));
		EXPECT_FALSE(CreateMonoDelayLine({0}));

		StereoDelayLinePtr Taps = CreateStereoDelayLine({2, 5});
		ASSERT_TRUE(Taps);
		std::vector<float> TapSeen;
		std::vector<float> FullSeen;
		for (int Frame = 0; Frame < 6; ++Frame)
		{
			float L = 0.0f;
			float R = 0.0f;
			// Reading comes before writing in each frame, so an impulse written in frame 0 shows
			// at the tap of 2 in frame 2 and at the full length in frame 5. One list takes the
			// left channel and the other the right, so both channels are tested.
			Taps->ReadTap(0, L, R);
			TapSeen.push_back(L);
			Taps->Read(L, R);
			FullSeen.push_back(R);
			Taps->Write(Frame == 0 ? 1.0f : 0.0f, Frame == 0 ? 1.0f : 0.0f);
		}
		EXPECT_EQ(TapSeen, (std::vector<float>{0, 0, 1, 0, 0, 0}));
		EXPECT_EQ(FullSeen, (std::vector<float>{0, 0, 0, 0, 0, 1}));
		// Taps outside [1, L] are clamped into the line; a last length that is not the largest is refused.
		EXPECT_TRUE(CreateStereoDelayLine({0, 9, 4}) == nullptr);
		StereoDelayLinePtr Clamped = CreateStereoDelayLine({0, 4});
		ASSERT_TRUE(Clamped);
		// A value that is not in the line: if it turns to 0, ReadTap has written its output; if it
		// stays 5, ReadTap has left it alone.
		float L = 5.0f;
		float R = 5.0f;
		Clamped->ReadTap(0, L, R);
		EXPECT_EQ(L, 0.0f);
		StereoDelayLinePtr Single = CreateStereoDelayLine({3});
		L = R = 5.0f;
		// The line has only tap 0, so asking for tap 1 must leave the outputs as they were.
		Single->ReadTap(1, L, R);
		EXPECT_EQ(L, 5.0f);
	}

	TEST_F(ReverbTest, LateNetworkDecaysAsTheModel)
	{
		auto Settings = RoomSettings(10.0f, 4);
		LateReverbPtr Network = CreateLateReverb(Settings, 44100);
		ASSERT_TRUE(Network);
		FloatBuffer Inputs(4);
		const uint32_t Frames = 3 * 44100;
		std::vector<double> Energy(Frames);
		for (uint32_t Frame = 0; Frame < Frames; ++Frame)
		{
			for (uint32_t Line = 0; Line < 4; ++Line)
			{
				// A single impulse into all four lines, then silence.
				Inputs[Line] = Frame == 0 ? 1.0f : 0.0f;
			}
			const FloatBuffer& Out = Network->Process(Inputs);
			double Sum = 0.0;
			for (uint32_t Line = 0; Line < 4; ++Line)
			{
				// The energy of a frame is summed over the lines, so the decay is that of the
				// whole network and not of one loop.
				Sum += double(Out[Line]) * Out[Line];
			}
			Energy[Frame] = Sum;
			if (Frame == 0)
			{
				// Everything passes through a delay, so nothing can come out in the frame in which
				// the impulse goes in.
				EXPECT_EQ(Sum, 0.0);
			}
		}
		const double Expected = Model("t30 10 4 1.5 22050 3").at(0);
		// A wide check on the model alone; the network is then held to within 5 percent of the
		// value the model gave.
		EXPECT_NEAR(Expected, 1.33, 0.05);
		EXPECT_NEAR(T30(Energy, 44100), Expected, 0.05 * Expected);
		// Twice the decay time has passed by now, which must be enough for the lines to count as
		// quiet. A network that kept ringing would never let its effect go idle.
		EXPECT_FALSE(Network->IsRinging());
	}

	TEST_F(ReverbTest, MultiEffectIsWetOnlyAndSurvivesDefaultsAndLayoutSwitches)
	{
		constexpr uint32_t Frames = 256;
		// Defaults, -1 and 0xFFFFFFFF everywhere: builds, renders silence, never crashes.
		const std::vector<std::vector<std::pair<const char*, double>>> Unsafe = {
		    {},
		    {{KeyText::ReverbReflectionsOn, 1}},
		    {{KeyText::ReverbReflectionsOn, 1}, {KeyText::ReverbReflectionCount, -1}, {KeyText::ReverbRoomSize, -1},
		     {KeyText::ReverbDiffuseCount, 4294967295.0}, {KeyText::ReverbLineCount, 4294967295.0}},
		    {{KeyText::ReverbReflectionsOn, 1}, {KeyText::ReverbReflectionCount, 8}, {KeyText::ReverbRoomSize, 0},
		     {KeyText::ReverbLineCount, 4}, {KeyText::ReverbDecayTime, -1}, {KeyText::ReverbPreDelay, 1e9},
		     {KeyText::ReverbLowPassOn, 1}, {KeyText::ReverbHighPassOn, 1}, {KeyText::ReverbHighPassCutoff, -1},
		     {KeyText::ReverbMixAmount, 300}, {KeyText::ReverbLateGain, 0}},
		    {{KeyText::ReverbLineCount, 1}, {KeyText::ReverbPreDelay, 0.001}},
		};
		for (size_t Index = 0; Index < Unsafe.size(); ++Index)
		{
			for (int32_t Layout : {0, 1})
			{
				EffectPtr Effect = MakeEffect(Unsafe[Index], Layout, Frames);
				ASSERT_TRUE(Effect) << Index;
				// Layout 1 is 5.1 with six channels, and layout 0 is stereo.
				const uint32_t Channels = Layout == 1 ? 6 : 2;
				// Several passes, so that values fed back from earlier blocks get a chance to
				// grow.
				for (int Pass = 0; Pass < 4; ++Pass)
				{
					AudioBufferPtr In = Block(Frames, Channels);
					In->SetFrameCount(Frames);
					for (uint32_t Channel = 0; Channel < Channels; ++Channel)
					{
						std::fill_n(In->GetChannelData(Channel), Frames, 0.5f);
					}
					AudioBufferPtr Out = Block(Frames, Channels);
					bool bProduced = false;
					// No scene is given, so the effect keeps the layout it was created with.
					EXPECT_EQ(Effect->Process(nullptr, true, In, bProduced, Out), 0u);
					for (uint32_t Channel = 0; Channel < Channels; ++Channel)
					{
						for (uint32_t Frame = 0; Frame < Frames; ++Frame)
						{
							const float Sample = Out->GetChannelData(Channel)[Frame];
							// NaN fails the test by itself, and the limit of 4 catches feedback
							// that grows while still finite.
							ASSERT_TRUE(std::isfinite(Sample) && std::fabs(Sample) < 4.0f) << Index;
						}
					}
				}
			}
		}
		EffectPtr Capped = MakeEffect(Unsafe[3], 0, Frames);
		// The description has the reverb type, for which a MultiEffect is created, so the cast
		// holds.
		const auto& Stages = static_cast<MultiEffect&>(*Capped).GetStages();
		ASSERT_EQ(Stages.size(), 2u);
		ASSERT_TRUE(Stages[0].PreDelay);
		// The requested pre-delay of 1e9 is cut to 44100 frames, one second at this rate.
		EXPECT_EQ(Stages[0].PreDelay->GetLength(), 44100u);
		EXPECT_FALSE(static_cast<MultiEffect&>(*Capped).GetRefusedSettings().empty());

		// The sample room in stereo, then the output turns 5.1 between passes.
		auto Format = std::make_shared<OutputFormat>();
		ASSERT_TRUE(Format->Configure(LayoutStereo, 1));
		SoundScenePtr Scene = SoundScene::Create(1, 1000, Format);
		ASSERT_TRUE(Scene);
		EffectPtr Effect = MakeEffect(SampleRoom, 0, Frames);
		ASSERT_TRUE(Effect);
		// Stays valid through the layout switch, because the effect changes its stages and is not
		// replaced itself.
		const auto& Multi = static_cast<const MultiEffect&>(*Effect);
		ASSERT_TRUE(Multi.GetLateReverb());
		ASSERT_TRUE(Multi.GetEarlyReflections());
		EXPECT_EQ(Multi.GetEarlyReflections()->GetOutputCount(), 16u);
		bool bSawWet = false;
		for (int Pass = 0; Pass < 60; ++Pass)
		{
			if (Pass == 20)
			{
				auto Surround = std::make_shared<OutputFormat>();
				ASSERT_TRUE(Surround->Configure(LayoutSurround51, 2));
				// The effect is not told directly. It is handed the scene with each Process call
				// and takes the new format from there, so the input and output blocks must have
				// six channels from this same pass on.
				Scene->SetOutputFormat(Surround);
			}
			const uint32_t Channels = Pass < 20 ? 2 : 6;
			AudioBufferPtr In = Block(Frames, Channels);
			In->SetFrameCount(Frames);
			// A second impulse at the switch gives the new stages something to work on. It goes to
			// every channel, the LFE included, which makes the silence checked there meaningful.
			if (Pass == 0 || Pass == 20)
			{
				for (uint32_t Channel = 0; Channel < Channels; ++Channel)
				{
					In->GetChannelData(Channel)[0] = 1.0f;
				}
			}
			AudioBufferPtr Out = Block(Frames, Channels);
			bool bProduced = false;
			ASSERT_EQ(Effect->Process(Scene.get(), true, In, bProduced, Out), 0u);
			ASSERT_TRUE(bProduced);
			if (Pass == 0)
			{
				// Wet only: the 20 ms pre-delay and the lines hold the impulse back; nothing of it comes through.
				EXPECT_EQ(Out->GetChannelData(0)[0], 0.0f);
			}
			if (Pass >= 20)
			{
				// Six channels less the LFE at index 3 leave five, with one stage for each.
				EXPECT_EQ(Multi.GetChannelCount(), 5u);
				EXPECT_EQ(Multi.GetLfeChannel(), 3);
				ASSERT_EQ(Multi.GetStages().size(), 5u);
				EXPECT_TRUE(Multi.GetStages()[0].PreDelay);
				for (uint32_t Frame = 0; Frame < Frames; ++Frame)
				{
					ASSERT_EQ(Out->GetChannelData(3)[Frame], 0.0f) << "the LFE channel is skipped";
					// Channel 4 does not exist in stereo, so sound on it can only come from a
					// stage built after the switch.
					bSawWet = bSawWet || Out->GetChannelData(4)[Frame] != 0.0f;
				}
			}
		}
		EXPECT_TRUE(bSawWet);
		EXPECT_TRUE(Effect->IsActive());
		EXPECT_EQ(Multi.GetOutputMatrix()->GetRows(), 5u);

		// A buffer of more channels than stages binds only as many as there are stages.
		EffectPtr Stereo = MakeEffect(SampleRoom, 0, Frames);
		AudioBufferPtr Wide = Block(Frames, 6);
		Wide->SetFrameCount(Frames);
		AudioBufferPtr WideOut = Block(Frames, 6);
		bool bProduced = false;
		// Created for stereo and run without a scene, so two stages meet six channels. The call
		// must still succeed and report output.
		EXPECT_EQ(Stereo->Process(nullptr, true, Wide, bProduced, WideOut), 0u);
		EXPECT_TRUE(bProduced);
	}
} // namespace aumbra
