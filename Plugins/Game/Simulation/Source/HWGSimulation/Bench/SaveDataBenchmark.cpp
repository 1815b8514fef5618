// The save text against RapidJSON alone on the same document: a generated ~200 KB profile with five kept runs.
// WriteSaveDataJson builds the document from the records and prints it; the bare side prints the parsed DOM of that
// text with the same pretty writer. ReadSaveDataJson (profile only, other runs kept) against a bare parse of the
// text. A save of five runs (a small profile, one run held and four kept as text): reading the held run against a
// bare parse, writing it back with the four against a bare print. The notification schedule of 30 days with 20
// daily groups against one ReadSaveDataJson of the large profile. One profile edit of the large profile (its token
// balance, so that it writes) against a ReadSaveDataJson and a WriteSaveDataJson of the same text. The main menu's
// details of a save holding five runs, each the one its scenario type shows (so each is read again), against seven
// ReadSaveDataJson of that text: the profile twice and each run once. Each pair runs in turn, timed by the thread's CPU
// clock; the last lines give the times and median ratios.

#include "BenchSupport.h"
#include "GameDB/GameDB.h"
#include "GameDB/GameDBLoader.h"
#include "GameDB/GameDBLookups.h"
#include "Misc/FileHelper.h"
#include "SaveData/GameSaveDetails.h"
#include "SaveData/SaveDataJson.h"
#include "SaveData/SavedGameStats.h"
#include "SaveData/SaveSlotKeys.h"
#include "SaveData/SaveTextEdits.h"
#include "SaveDataGenerator.h"

#include <benchmark/benchmark.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include <cstdio>
#include <set>

namespace
{
	// Members are initialised in the order declared, so Db has to stay above Events, which is made
	// from it. The rest is filled by the constructor.
	struct FFixture
	{
		const GameDB& Db = SampleSaveGameDB();
		const FEventDatabase& Events = SaveTestEvents(Db);
		FGeneratedSave Save;
		FString OtherRuns;
		FString Text;
		std::string NullSlot;

		FFixture()
		{
			RegisterGeneratedEpitaphTables();
			// The name of the null scenario serves as the slot for reads that want the profile and
			// no run of their own.
			NullSlot = Db.Scenarios[uint32(Db.GlobalNulls.Scenario)].Name;
			Save = GenerateSave(Db, 200, 125);
			std::string Runs;
			// Kept, not Seed, ends the loop: a seed whose run is not kept or whose slot is already
			// taken is passed over and the next one is tried, until five are in.
			for (uint32 Seed = 0, Kept = 0; Kept < 5; ++Seed)
			{
				FGeneratedSave Other = GenerateSave(Db, 1000 + Seed, 40, true);
				FString OtherText;
				// Each extra run makes a round trip. It is written into a save of its own with no
				// other runs, then read back for the null slot, so that it comes out in Kept1 as
				// the text a save would carry along.
				WriteSaveDataJson(Db, Events, *Other.Run, Other.Profile, Other.Visuals, FString(), OtherText);
				FSimRunState Run(Db);
				FSavedProfile Profile;
				FVisuals Visuals;
				FString Kept1;
				TArray<FString> Slots;
				ReadSaveDataJson(OtherText, NullSlot, Db, Events, FDateTime(2026, 1, 1), Run, Profile, Visuals, Kept1,
				                 Slots, SaveReadProfileOnly | SaveReadKeepOtherRuns);
				// The emptiness test comes first so that Slots[0] is looked at only once a run was
				// kept. The search includes the closing quote, so a slot name that merely begins
				// with this one does not count as a match. A second run of the same slot would put
				// the same key into the object twice.
				if (!Kept1.IsEmpty() && Runs.find(Slots[0].ToStdString() + "\"") == std::string::npos)
				{
					// The pieces are object members without braces, so a comma goes between them
					// but not before the first.
					Runs += (Runs.empty() ? "" : ",\n") + Kept1.ToStdString();
					++Kept;
				}
			}
			OtherRuns = FString(Runs);
			// The text read by the benchmarks carries the main save and the five kept runs
			// together. OtherRuns stays separate because the write benchmark has to pass it in
			// again.
			WriteSaveDataJson(Db, Events, *Save.Run, Save.Profile, Save.Visuals, OtherRuns, Text);
		}
	};

	FFixture& Fixture()
	{
		// Built on the first call and shared from then on. main calls this before it runs the
		// benchmarks, so generating the saves falls into no timed section.
		static FFixture Instance;
		return Instance;
	}

	// ReadSaveDataJson must stay within this many times a bare parse of the same text, its checks on outside text
	// included.
	constexpr double ReadTargetRatio = 1.5;

	// These live at namespace scope because the benchmark functions return nothing: each fills its
	// own result and main reads them after the run. One that was filtered out on the command line
	// keeps its initial value, which main detects through Bare.
	TrekwoodBench::FPairedMedians WriteResult;
	TrekwoodBench::FPairedMedians ReadResult;
	TrekwoodBench::FPairedMedians RunWriteResult;
	TrekwoodBench::FPairedMedians RunReadResult;
	TrekwoodBench::FPairedMedians NotificationResult;
	TrekwoodBench::FPairedMedians EditResult;
	TrekwoodBench::FPairedMedians DetailsResult;

	/** Five runs of distinct slots: the held one and four others as the text a save keeps them in. */
	struct FRunsFixture
	{
		const GameDB& Db = SampleSaveGameDB();
		const FEventDatabase& Events = SaveTestEvents(Db);
		FGeneratedSave Held;
		std::string Slot;
		FString OtherRuns;
		FString Text;
		FSaveJsonDocument Parsed;

		FRunsFixture()
		{
			RegisterGeneratedEpitaphTables();
			std::set<std::string> Slots;
			std::string Runs;
			// Runs until five distinct slots are found, however many seeds that takes. The first
			// four become text and the fifth is held as records.
			for (uint32 Seed = 0; Slots.size() < 5; ++Seed)
			{
				FGeneratedSave Save = GenerateSave(Db, 7000 + Seed, 1, true);
				const std::string Key = FormRunSlotKey(Db, *Save.Run);
				// The set decides whether a slot is new. A repeated one is dropped before anything
				// is written, since two members with one key could not be told apart in the save.
				if (!Slots.insert(Key).second)
				{
					continue;
				}
				// The key is already in the set, so a size of five means this is the last run. It
				// is moved into Held and the loop left before it reaches Runs, otherwise the save
				// would hold it twice.
				if (Slots.size() == 5)
				{
					Held = std::move(Save);
					Slot = Key;
					break;
				}
				FString One;
				WriteSaveDataJson(Db, Events, *Save.Run, Save.Profile, Save.Visuals, FString(), One);
				FSaveJsonDocument Document;
				ParseSaveJson(One.View(), Document);
				std::string Member;
				// The key is printed as a JSON value so that it gets its quotes and escapes.
				// StringRef does not copy the characters, so Key has to outlive the temporary
				// value.
				JsonValueToString(FSaveJsonValue(rapidjson::StringRef(Key.c_str())), Member);
				Member += ": ";
				// Appends to the same string, which then reads as one complete member: quoted key,
				// colon, run object.
				JsonValueToString(Document["VovovIza"][Key.c_str()], Member);
				Runs += (Runs.empty() ? "" : ",\n") + Member;
			}
			OtherRuns = FString(Runs);
			WriteSaveDataJson(Db, Events, *Held.Run, Held.Profile, Held.Visuals, OtherRuns, Text);
			// Parsed once here, so that the bare side of the write benchmark times printing alone.
			ParseSaveJson(Text.View(), Parsed);
		}
	};

	FRunsFixture& RunsFixture()
	{
		static FRunsFixture Instance;
		return Instance;
	}

	/** A writer (Subject returns its text's bytes) against RapidJSON's pretty print of the parsed text. */
	template <typename TSubject>
	void TimeWrite(benchmark::State& State, const FSaveJsonDocument& Parsed, TSubject Subject,
	               TrekwoodBench::FPairedMedians& Result)
	{
		// Both sides add to one total that is handed to DoNotOptimize at the end, which keeps the
		// compiler from dropping the work whose size it sums.
		size_t Bytes = 0;
		auto Bare = [&]
		{
			const double Start = TrekwoodBench::FClock::now();
			rapidjson::StringBuffer Buffer;
			rapidjson::PrettyWriter<rapidjson::StringBuffer> Writer(Buffer);
			// The layout settings are part of the cost compared: a different indent or array
			// format would change the number of bytes the bare side prints.
			Writer.SetIndent(' ', 2);
			Writer.SetFormatOptions(rapidjson::kFormatSingleLineArray);
			Parsed.Accept(Writer);
			std::string Out(Buffer.GetString(), Buffer.GetSize()); // the text leaves the buffer as the writer's does
			Bytes += Out.size();
			// The difference is worked out before the locals are destroyed, so releasing the
			// buffer and the string is not in this time.
			return TrekwoodBench::FClock::now() - Start;
		};
		auto Timed = [&]
		{
			const double Start = TrekwoodBench::FClock::now();
			Bytes += Subject();
			return TrekwoodBench::FClock::now() - Start;
		};
		// TimeInTurn gets both closures and fills Result. The ratio is published only when it
		// returns true, as a failed measurement has none to show.
		if (TrekwoodBench::TimeInTurn(State, Bare, Timed, "no time measured", Result))
		{
			benchmark::DoNotOptimize(Bytes);
			State.counters["ratio"] = Result.Ratio;
		}
	}

	/** A reader (Subject returns a count it found) against a bare parse of the same text. */
	template <typename TSubject>
	void TimeRead(benchmark::State& State, const FString& Text, TSubject Subject, TrekwoodBench::FPairedMedians& Result)
	{
		size_t Members = 0;
		auto Bare = [&]
		{
			const double Start = TrekwoodBench::FClock::now();
			// A new document for each pass, so that its allocations are paid every time instead of
			// being reused from the pass before.
			FSaveJsonDocument Document;
			// The length is passed along, so the parser does not depend on a terminating zero.
			Document.Parse(Text.View().data(), Text.View().size());
			// MemberCount requires the root to be an object, which the generated saves are.
			Members += Document.MemberCount();
			return TrekwoodBench::FClock::now() - Start;
		};
		auto Timed = [&]
		{
			const double Start = TrekwoodBench::FClock::now();
			Members += Subject();
			return TrekwoodBench::FClock::now() - Start;
		};
		if (TrekwoodBench::TimeInTurn(State, Bare, Timed, "no time measured", Result))
		{
			benchmark::DoNotOptimize(Members);
			State.counters["ratio"] = Result.Ratio;
		}
	}

	/** Reads Text for Slot as the game does; the slot count, so nothing is optimised away. */
	size_t ReadFor(const GameDB& Db, const FEventDatabase& Events, const FString& Text, const std::string& Slot,
	               int32 Flags)
	{
		// All outputs start out fresh on each call, so no pass profits from records or capacity
		// left by an earlier one. Building them is therefore part of the time measured.
		FSimRunState Run(Db);
		FSavedProfile Profile;
		FVisuals Visuals;
		FString Others;
		TArray<FString> Slots;
		// The date is a constant, so repeated reads work from the same moment and do not drift
		// with the machine's clock.
		ReadSaveDataJson(Text, Slot, Db, Events, FDateTime(2026, 1, 1), Run, Profile, Visuals, Others, Slots, Flags);
		return Slots.size();
	}

	size_t WriteOf(const GameDB& Db, const FEventDatabase& Events, const FGeneratedSave& Save, const FString& Others)
	{
		// Out starts empty on each call, so growing the text is part of the measured write.
		FString Out;
		WriteSaveDataJson(Db, Events, *Save.Run, Save.Profile, Save.Visuals, Others, Out);
		return size_t(Out.NumBytes());
	}

	void BM_WriteSaveDataJson(benchmark::State& State)
	{
		FFixture& F = Fixture();
		FSaveJsonDocument Parsed;
		// The DOM for the bare side is made before timing starts. It comes from the very text that
		// WriteOf reproduces from F.Save and F.OtherRuns.
		ParseSaveJson(F.Text.View(), Parsed);
		TimeWrite(State, Parsed, [&] { return WriteOf(F.Db, F.Events, F.Save, F.OtherRuns); }, WriteResult);
	}
	// Manual time makes the library report the durations handed to it instead of its own clock
	// around the loop. The fixed iteration count keeps it from choosing one itself.
	BENCHMARK(BM_WriteSaveDataJson)->UseManualTime()->Iterations(60);

	void BM_ReadSaveDataJson(benchmark::State& State)
	{
		FFixture& F = Fixture();
		// The null slot goes with the profile-only flag; keeping the other runs makes the reader
		// also carry over the text of all five.
		TimeRead(State, F.Text, [&] { return ReadFor(F.Db, F.Events, F.Text, F.NullSlot, SaveReadProfileOnly | SaveReadKeepOtherRuns); },
		         ReadResult);
	}
	BENCHMARK(BM_ReadSaveDataJson)->UseManualTime()->Iterations(60);

	void BM_WriteRunsSave(benchmark::State& State)
	{
		FRunsFixture& F = RunsFixture();
		// Held and OtherRuns are the inputs F.Text was written from, so both sides produce the
		// same five runs.
		TimeWrite(State, F.Parsed, [&] { return WriteOf(F.Db, F.Events, F.Held, F.OtherRuns); }, RunWriteResult);
	}
	BENCHMARK(BM_WriteRunsSave)->UseManualTime()->Iterations(200);

	void BM_ReadOneRun(benchmark::State& State)
	{
		FRunsFixture& F = RunsFixture();
		// Without the profile-only flag the run in F.Slot is read into records, while the other
		// four are still kept as text.
		TimeRead(State, F.Text, [&] { return ReadFor(F.Db, F.Events, F.Text, F.Slot, SaveReadKeepOtherRuns); },
		         RunReadResult);
	}
	BENCHMARK(BM_ReadOneRun)->UseManualTime()->Iterations(200);

	/** Twenty daily groups, each with a one-off and a recurring notification, beside the fixture's tables. */
	GameDB MakeNotificationDb(const GameDB& Base)
	{
		// Works on a copy, because the base is the shared sample database that the other
		// benchmarks use. The four notification tables are emptied so that only the rows made
		// below count.
		GameDB Db = Base;
		Db.NotificationGroups.clear();
		Db.NotificationOneOffs.clear();
		Db.NotificationRecurrings.clear();
		Db.Notifications.clear();
		for (int32 Group = 0; Group < 20; ++Group)
		{
			// Two groups share each hour, from 10 for groups 0 and 1 up to 19 for groups 18 and
			// 19. The hour thus always has two digits, as the date text needs.
			const std::string Hour = std::to_string(10 + Group / 2);
			Db.NotificationGroups.push_back({"G" + std::to_string(Group), "2024.01.01-" + Hour + ".30.00", false,
			                                 int32(EEventFrequency::Daily), 1});
			for (int32 Kind = 0; Kind < 2; ++Kind)
			{
				// The number in the key is also the row's index in Notifications, since the rows
				// are appended in this order. Group 3 makes rows 6 and 7.
				const std::string Key = "N" + std::to_string(Group * 2 + Kind);
				Db.Notifications.push_back({Key, Key + "_Title", Key + "_Body", 0, 0});
			}
			// The last value is the index of the notification: the even row for the one-off and
			// the odd row for the recurring one. Changing the order in which the rows are appended
			// would break these links.
			Db.NotificationOneOffs.push_back({Group, 0, Group * 2});
			Db.NotificationRecurrings.push_back({Group, 1 + Group, Group * 2 + 1});
		}
		return Db;
	}

	void BM_GetNotifications(benchmark::State& State)
	{
		FFixture& F = Fixture();
		const GameDB Db = MakeNotificationDb(F.Db);
		// The clock is pinned so that the schedule does not depend on the day of the run. Scope is
		// declared after Clock and so ends before it is destroyed.
		FFixedDateTimeClock Clock(FDateTime(2026, 3, 1, 8), FTimespan::FromHours(-5));
		FScopedDateTimeClock Scope(Clock);
		UObject Owner;
		const TArray<FString> Saved;
		// Stats is given addresses, so the objects behind them, Db, Owner and Saved among them,
		// are declared first and outlive it.
		const FDetachedStatsContext Stats(
		    {&Owner, &F.Save.Visuals, &F.Save.Profile, F.Save.Run.get(), &Db, &F.Events, &Saved});
		size_t Count = 0;
		auto Bare = [&]
		{
			const double Start = TrekwoodBench::FClock::now();
			// The two sides do different work here: the read of the large profile is a yardstick,
			// and a ratio below 1 means the whole schedule costs less than one such read.
			Count += ReadFor(F.Db, F.Events, F.Text, F.NullSlot, SaveReadProfileOnly | SaveReadKeepOtherRuns);
			return TrekwoodBench::FClock::now() - Start;
		};
		auto Subject = [&]
		{
			const double Start = TrekwoodBench::FClock::now();
			TArray<FNotificationInstance> Notifications;
			// From 1 to 31 March is the 30-day window, so each daily group has many days to fall
			// on.
			Stats.GetNotifications_Implementation(FDateTime(2026, 3, 1), FDateTime(2026, 3, 31), Notifications);
			Count += Notifications.size();
			return TrekwoodBench::FClock::now() - Start;
		};
		if (TrekwoodBench::TimeInTurn(State, Bare, Subject, "no time measured", NotificationResult))
		{
			benchmark::DoNotOptimize(Count);
			State.counters["ratio"] = NotificationResult.Ratio;
		}
	}
	BENCHMARK(BM_GetNotifications)->UseManualTime()->Iterations(60);

	void BM_EditProfile(benchmark::State& State)
	{
		FFixture& F = Fixture();
		// The bare side asks FDateTime::UtcNow for its date, so the clock is fixed for as long as
		// the pairs run.
		FFixedDateTimeClock Clock(FDateTime(2026, 1, 1));
		FScopedDateTimeClock Scope(Clock);
		size_t Bytes = 0;
		auto Bare = [&]
		{
			const double Start = TrekwoodBench::FClock::now();
			// Spelled out instead of calling ReadFor and WriteOf, because the records and kept
			// runs just read are the ones that have to be written, and ReadFor discards them.
			FSimRunState Run(F.Db);
			FSavedProfile Profile;
			FVisuals Visuals;
			FString Others;
			TArray<FString> Slots;
			ReadSaveDataJson(F.Text, F.NullSlot, F.Db, F.Events, FDateTime::UtcNow(), Run, Profile, Visuals, Others,
			                 Slots, SaveReadProfileOnly | SaveReadKeepOtherRuns);
			FString Out;
			WriteSaveDataJson(F.Db, F.Events, Run, Profile, Visuals, Others, Out);
			Bytes += size_t(Out.NumBytes());
			return TrekwoodBench::FClock::now() - Start;
		};
		// Lives outside the closure so that the balance rises with each pass: 1, 2, 3 and so on.
		// The edited text is only measured and not stored, so each pass starts from F.Text again.
		int32 Tokens = 0;
		auto Subject = [&]
		{
			const double Start = TrekwoodBench::FClock::now();
			Bytes += size_t(SetGalleryTokensInSaveJson(F.Text, F.Db, F.Events, ++Tokens).NumBytes());
			return TrekwoodBench::FClock::now() - Start;
		};
		if (TrekwoodBench::TimeInTurn(State, Bare, Subject, "no time measured", EditResult))
		{
			benchmark::DoNotOptimize(Bytes);
			State.counters["ratio"] = EditResult.Ratio;
		}
	}
	BENCHMARK(BM_EditProfile)->UseManualTime()->Iterations(60);

	/** The sample database with five more visible scenario types, each with one journey, and a save with a run of each. */
	struct FDetailsFixture
	{
		GameDB Db;
		// A pointer, unlike in the other fixtures, because the events can be made only after the
		// constructor body has loaded Db.
		const FEventDatabase* Events = nullptr;
		FString Text;
		std::vector<std::string> Slots;
		std::string NullSlot;

		FDetailsFixture()
		{
			RegisterGeneratedEpitaphTables();
			FString Json;
			FFileHelper::LoadFileToString(Json, FString(TREKWOOD_SOURCE_DIR) + "/Content/DB/GameDB.json");
			rapidjson::Document Document;
			Document.Parse(Json.ToStdString().c_str());
			auto& Allocator = Document.GetAllocator();
			for (int32 Index = 0; Index < 5; ++Index)
			{
				const std::string Type = "T" + std::to_string(Index);
				const std::string Journey = "X" + std::to_string(Index);
				// A deep copy, since AddMember moves the value it is given and the original row
				// has to stay for the next round.
				rapidjson::Value TypeRow(Document["ScenarioTypes"]["A"], Allocator);
				// The name is copied into the document's allocator, because Type is gone at the
				// end of this round while the document lives on.
				Document["ScenarioTypes"].AddMember(rapidjson::Value(Type.c_str(), Allocator), TypeRow, Allocator);
				rapidjson::Value JourneyRow(Document["Scenarios"]["WillowRun"], Allocator);
				// Ties each copied journey to its own new type, X3 to T3 for example. Left alone,
				// all five would keep the type of the row they were copied from.
				JourneyRow["Type"].SetString(Type.c_str(), Allocator);
				Document["Scenarios"].AddMember(rapidjson::Value(Journey.c_str(), Allocator), JourneyRow, Allocator);
			}
			rapidjson::StringBuffer Buffer;
			rapidjson::Writer<rapidjson::StringBuffer> Writer(Buffer);
			Document.Accept(Writer);
			// The enlarged document goes through the regular loader as text, so the new rows reach
			// Db the same way as the existing ones.
			if (!LoadGameDBFromJson(Buffer.GetString(), Db))
			{
				std::fprintf(stderr, "the details database does not load\n");
			}
			Events = &SaveTestEvents(Db);
			NullSlot = Db.Scenarios[uint32(Db.GlobalNulls.Scenario)].Name;
			std::string Runs;
			for (int32 Index = 0; Index < 5; ++Index)
			{
				uint32 Row = 0;
				FindScenariosRowIndex(Db, ("X" + std::to_string(Index)).c_str(), Row);
				FGeneratedSave Save = GenerateStoredRun(Db, *Events, 9000 + uint32(Index), Row);
				FSimRunState& Run = *Save.Run;
				FString One;
				WriteSaveDataJson(Db, *Events, Run, Save.Profile, Save.Visuals, FString(), One);
				FSaveJsonDocument Written;
				ParseSaveJson(One.View(), Written);
				const std::string Key = Db.Scenarios[Row].Name;
				// The object test comes first because RapidJSON allows a lookup by name only on an
				// object. A run that did not write is skipped, which leaves Slots short of five
				// and makes main return 1.
				if (!Written.IsObject() || !Written["VovovIza"].HasMember(Key.c_str()))
				{
					std::fprintf(stderr, "the run of %s does not write\n", Key.c_str());
					continue;
				}
				std::string Member;
				JsonValueToString(FSaveJsonValue(rapidjson::StringRef(Key.c_str())), Member);
				Member += ": ";
				JsonValueToString(Written["VovovIza"][Key.c_str()], Member);
				Runs += (Runs.empty() ? "" : ",\n") + Member;
				// Added only after the run's text is in Runs, so the bare side asks for no slot
				// that the save lacks.
				Slots.push_back(Key);
			}
			// The same generator arguments as the large profile in FFixture, here against the
			// enlarged database.
			const FGeneratedSave Profile = GenerateSave(Db, 200, 125);
			WriteSaveDataJson(Db, *Events, *Profile.Run, Profile.Profile, Profile.Visuals, FString(Runs), Text);
		}
	};

	FDetailsFixture& DetailsFixture()
	{
		static FDetailsFixture Instance;
		return Instance;
	}

	void BM_GameSaveDetails(benchmark::State& State)
	{
		FDetailsFixture& F = DetailsFixture();
		const FDateTime Now(2026, 1, 1);
		size_t Count = 0;
		auto Bare = [&]
		{
			const double Start = TrekwoodBench::FClock::now();
			// Two profile reads plus one for each slot make the seven when all five runs were
			// written. The flags leave out keeping other runs, as no text is written back.
			Count += ReadFor(F.Db, *F.Events, F.Text, F.NullSlot, SaveReadProfileOnly);
			Count += ReadFor(F.Db, *F.Events, F.Text, F.NullSlot, SaveReadProfileOnly);
			for (const std::string& Slot : F.Slots)
			{
				Count += ReadFor(F.Db, *F.Events, F.Text, Slot, 0);
			}
			return TrekwoodBench::FClock::now() - Start;
		};
		size_t Shown = 0;
		auto Subject = [&]
		{
			const double Start = TrekwoodBench::FClock::now();
			const FGameSaveDetails Details = BuildGameSaveDetails(F.Text, F.Db, *F.Events, Now);
			// Reset on each pass, so the counter published below is the number from the last pass
			// and not a sum over all of them.
			Shown = 0;
			for (const FProfileScenario& Entry : Details.Scenarios)
			{
				Shown += Entry.bHasVovovIza ? 1 : 0;
			}
			Count += Details.Scenarios.size();
			return TrekwoodBench::FClock::now() - Start;
		};
		if (TrekwoodBench::TimeInTurn(State, Bare, Subject, "no time measured", DetailsResult))
		{
			benchmark::DoNotOptimize(Count);
			State.counters["ratio"] = DetailsResult.Ratio;
			State.counters["runs shown"] = double(Shown);
		}
	}
	BENCHMARK(BM_GameSaveDetails)->UseManualTime()->Iterations(30);
} // namespace

int main(int argc, char** argv)
{
	benchmark::Initialize(&argc, argv);
	// Calling Fixture here also builds it, ahead of the first benchmark.
	std::printf("save text: %d bytes, kept runs %d bytes\n", Fixture().Text.NumBytes(), Fixture().OtherRuns.NumBytes());
	benchmark::RunSpecifiedBenchmarks();
	benchmark::Shutdown();
	// The medians are in seconds, hence the factor 1e3. The targets printed as plain text are
	// repeated in Figures below, so a change has to be made in both places.
	std::printf("WriteSaveDataJson: %.3f ms, RapidJSON's pretty writer %.3f ms, ratio %.2f (target 2.5)\n",
	            WriteResult.Subject * 1e3, WriteResult.Bare * 1e3, WriteResult.Ratio);
	std::printf("ReadSaveDataJson: %.3f ms, RapidJSON's parse %.3f ms, ratio %.2f (target %.1f)\n",
	            ReadResult.Subject * 1e3, ReadResult.Bare * 1e3, ReadResult.Ratio, ReadTargetRatio);
	std::printf("five runs, %d bytes: write %.3f ms, RapidJSON's pretty writer %.3f ms, ratio %.2f (target 2.5)\n",
	            RunsFixture().Text.NumBytes(), RunWriteResult.Subject * 1e3, RunWriteResult.Bare * 1e3,
	            RunWriteResult.Ratio);
	std::printf("five runs: read one run %.3f ms, RapidJSON's parse %.3f ms, ratio %.2f (target 3)\n",
	            RunReadResult.Subject * 1e3, RunReadResult.Bare * 1e3, RunReadResult.Ratio);
	std::printf("GetNotifications (30 days, 20 daily groups): %.3f ms, ReadSaveDataJson %.3f ms, ratio %.2f (target "
	            "below 1)\n",
	            NotificationResult.Subject * 1e3, NotificationResult.Bare * 1e3, NotificationResult.Ratio);
	std::printf("SetGalleryTokensInSaveJson: %.3f ms, ReadSaveDataJson and WriteSaveDataJson %.3f ms, ratio %.2f "
	            "(target 1.2)\n",
	            EditResult.Subject * 1e3, EditResult.Bare * 1e3, EditResult.Ratio);
	// If this benchmark was filtered out, the call to DetailsFixture builds the fixture now, just
	// for its size.
	std::printf("GetGameSaveDetails (five runs shown, %d bytes): %.3f ms, seven ReadSaveDataJson %.3f ms, ratio %.2f "
	            "(target 1.2)\n",
	            DetailsFixture().Text.NumBytes(), DetailsResult.Subject * 1e3, DetailsResult.Bare * 1e3,
	            DetailsResult.Ratio);
	using TrekwoodBench::EBound;
	// Holds a reference to the result, so the table has to be used while the namespace-scope
	// medians exist, which is until the program ends.
	struct FFigure
	{
		const char* Name;
		const TrekwoodBench::FPairedMedians& Result;
		EBound Bound;
		double Target;
	};
	const FFigure Figures[] = {
	    {"WriteSaveDataJson against the pretty writer", WriteResult, EBound::AtMost, 2.5},
	    {"ReadSaveDataJson against the parse", ReadResult, EBound::AtMost, ReadTargetRatio},
	    {"five runs: write against the pretty writer", RunWriteResult, EBound::AtMost, 2.5},
	    {"five runs: read one run against the parse", RunReadResult, EBound::AtMost, 3.0},
	    {"GetNotifications against ReadSaveDataJson", NotificationResult, EBound::Below, 1.0},
	    {"SetGalleryTokensInSaveJson against a read and a write", EditResult, EBound::AtMost, 1.2},
	    {"GetGameSaveDetails against seven reads", DetailsResult, EBound::AtMost, 1.2},
	};
	bool bMet = true;
	for (const FFigure& Figure : Figures)
	{
		// ReportFigure stands left of the && on purpose: with bMet first, one missed target would
		// short-circuit the reports of all figures after it. The last argument tells whether the
		// figure was measured at all.
		bMet = TrekwoodBench::ReportFigure(Figure.Name, Figure.Result.Ratio, Figure.Bound, Figure.Target,
		                                   Figure.Result.Bare > 0.0) &&
		       bMet;
	}
	// The exit code is 0 only if every figure was accepted and the details save really holds its
	// five runs, since with fewer that comparison would cover less than its name says.
	return bMet && DetailsFixture().Slots.size() == 5 ? 0 : 1;
}
