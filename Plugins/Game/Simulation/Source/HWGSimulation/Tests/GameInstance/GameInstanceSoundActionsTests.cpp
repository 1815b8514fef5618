// The sound shortcuts: the text each value becomes and the one event it raises.

#include "EngineTestSupport.h"
#include "GameInstance/SoundActions.h"
#include "GameInstanceContentWorld.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace
{
	// The content's side of the hand-off: one line per event, as the sound bridge would be called.
	class URecordingGameInstance : public UWGGameInstance
	{
	public:
		// Holds the calls in the order they arrive. A test compares the whole list, so an extra
		// event fails it just as a missing one does.
		std::vector<std::string> Events;

		// The static shortcuts end in these virtual functions, so overriding them catches the
		// final text after lookup and clamping.
		void StartAumbraAction(const FString& ActiondGUID) override { Record("StartAction", ActiondGUID); }
		void SetAumbraVariable(const FString& VariableLabel, float Value) override
		{
			// The %g format drops trailing zeros, so the expected texts read 100 and 42.5 and not
			// 100.000000.
			Record("SetVariable", VariableLabel + "=" + FString::Printf("%g", Value));
		}
		void AddAumbraTagImpl(const FString& Tag) override { Record("AddTag", Tag); }
		void RemoveAumbraTagImpl(const FString& Tag) override { Record("RemoveTag", Tag); }
		// This event carries no text; the empty string keeps the common form and is recorded as
		// "RemoveAllTags()".
		void RemoveAllAumbraTagsImpl() override { Record("RemoveAllTags", FString()); }
		void RegisterAumbraNotificationSetImpl(const FString& Set) override { Record("RegisterSet", Set); }
		void UnregisterAumbraNotificationSetImpl(const FString& Set) override { Record("UnregisterSet", Set); }

	private:
		void Record(const char* Event, const FString& Text) { Events.push_back(std::string(Event) + "(" + *Text + ")"); }
	};

	using FCall = std::function<void(const UObject*)>;

	// Call receives the world object as a parameter, so one case can be run through an actor and
	// through the game instance.
	struct FShortcutCase
	{
		const char* Name;
		FCall Call;
		const char* Event;
	};

	// Makes an enum value from a plain number, which lets the cases go one past the last entry of
	// a table.
	template <typename TEnum>
	TEnum Value(int32 Raw)
	{
		return static_cast<TEnum>(Raw);
	}
} // namespace

TEST(GameInstanceSoundActions, EachShortcutRaisesOneEventWithItsText)
{
	// NaN compares false with every number, so the outcome of a clamp depends on how its
	// comparisons are written. The cases below fix it at the upper bound: 100 for a volume and 24
	// for an hour.
	const float NaN = std::numeric_limits<float>::quiet_NaN();
	// Several cases sit at a table's end: Sfx 3 is the last row and 4 is past it, and the same
	// holds for Ambient 50 and 51 and for UI 215 and 216. Past the end the event is still raised,
	// with empty text. Volumes are held between 0 and 100, so 150 becomes 100 and -5 becomes 0.
	const std::vector<FShortcutCase> Cases = {
	    {"Sfx 3", [](const UObject* W) { UWGGameInstance::StartAumbraSfxAction(Value<EAumbraActions_Sfx>(3), W); },
	     "StartAction({c169bdcc-84c6-492d-82f3-582723484cc4})"},
	    {"Sfx 4 is past the table",
	     [](const UObject* W) { UWGGameInstance::StartAumbraSfxAction(Value<EAumbraActions_Sfx>(4), W); },
	     "StartAction()"},
	    {"Ambient 50",
	     [](const UObject* W) { UWGGameInstance::StartAumbraAmbientAction(Value<EAumbraActions_Ambient>(50), W); },
	     "StartAction({e9be4508-0dba-4bae-9690-4d19a8f91710})"},
	    {"Ambient 51",
	     [](const UObject* W) { UWGGameInstance::StartAumbraAmbientAction(Value<EAumbraActions_Ambient>(51), W); },
	     "StartAction()"},
	    {"Foley 92",
	     [](const UObject* W) { UWGGameInstance::StartAumbraFoleyAction(Value<EAumbraActions_Foley>(92), W); },
	     "StartAction({f712401f-81e8-4a97-b023-e0b3f419389e})"},
	    {"Music 28",
	     [](const UObject* W) { UWGGameInstance::StartAumbraMusicAction(Value<EAumbraActions_Music>(28), W); },
	     "StartAction({eabb24d7-a980-443c-aada-0166a1fb2a18})"},
	    {"Music 81",
	     [](const UObject* W) { UWGGameInstance::StartAumbraMusicAction(Value<EAumbraActions_Music>(81), W); },
	     "StartAction()"},
	    {"UI 215", [](const UObject* W) { UWGGameInstance::StartAumbraUIAction(Value<EAumbraActions_UI>(215), W); },
	     "StartAction({5142ca50-177c-46d8-826e-159edd74b788})"},
	    {"UI 216", [](const UObject* W) { UWGGameInstance::StartAumbraUIAction(Value<EAumbraActions_UI>(216), W); },
	     "StartAction()"},
	    {"master above 100", [](const UObject* W) { UWGGameInstance::SetAumbraVolume(EVolumeTypes::Master, 150, W); },
	     "SetVariable($master_volume=100)"},
	    {"music below 0", [](const UObject* W) { UWGGameInstance::SetAumbraVolume(EVolumeTypes::Music, -5, W); },
	     "SetVariable(WG_GP_MUSIC_Volume=0)"},
	    {"volume passes unscaled",
	     [](const UObject* W) { UWGGameInstance::SetAumbraVolume(EVolumeTypes::UI, 42.5f, W); },
	     "SetVariable(WG_GP_UI_Volume=42.5)"},
	    {"volume type 6 is master",
	     [](const UObject* W) { UWGGameInstance::SetAumbraVolume(Value<EVolumeTypes>(6), 20, W); },
	     "SetVariable($master_volume=20)"},
	    {"NaN volume is the maximum",
	     [NaN](const UObject* W) { UWGGameInstance::SetAumbraVolume(EVolumeTypes::Foley, NaN, W); },
	     "SetVariable(WG_GP_FOL_Volume=100)"},
	    {"hour 25.5", [](const UObject* W) { UWGGameInstance::SetAumbraTimeOfDay(25.5f, W); },
	     "SetVariable(WG_GP_TimeOfDay=24)"},
	    {"hour 13.25", [](const UObject* W) { UWGGameInstance::SetAumbraTimeOfDay(13.25f, W); },
	     "SetVariable(WG_GP_TimeOfDay=13.25)"},
	    {"NaN hour", [NaN](const UObject* W) { UWGGameInstance::SetAumbraTimeOfDay(NaN, W); },
	     "SetVariable(WG_GP_TimeOfDay=24)"},
	    {"tag 9", [](const UObject* W) { UWGGameInstance::AddAumbraTag(Value<EAumbraTags>(9), W); },
	     "AddTag(WG_MUSIC_GALLERY_The_Ballad_Of_Tobias_Marwick)"},
	    {"tag 21", [](const UObject* W) { UWGGameInstance::AddAumbraTag(Value<EAumbraTags>(21), W); }, "AddTag()"},
	    {"tag spelt apart from the music action",
	     [](const UObject* W) { UWGGameInstance::RemoveAumbraTag(EAumbraTags::WG_MUSIC_GALLERY_Marron_Skies, W); },
	     "RemoveTag(WG_MUSIC_GALLERY_Marron_Skies)"},
	    {"last tag", [](const UObject* W) { UWGGameInstance::RemoveAumbraTag(Value<EAumbraTags>(20), W); },
	     "RemoveTag(WG_MUSIC_GALLERY_Winter_Approach)"},
	    {"remove all", [](const UObject* W) { UWGGameInstance::RemoveAllAumbraTags(W); }, "RemoveAllTags()"},
	    {"the notification set",
	     [](const UObject* W)
	     {
		     // The text has spaces where the enum value has underscores, so it cannot be taken
		     // from the value's name unchanged.
		     UWGGameInstance::RegisterAumbraNotificationSet(EAumbraNotificationSets::Container_Notification_Set, W);
	     },
	     "RegisterSet(Container Notification Set)"},
	    {"no other set",
	     [](const UObject* W)
	     { UWGGameInstance::UnregisterAumbraNotificationSet(Value<EAumbraNotificationSets>(1), W); },
	     "UnregisterSet()"},
	};
	for (const FShortcutCase& Case : Cases)
	{
		// A new instance for each case starts with an empty event list.
		TContentWorld<URecordingGameInstance> Game;
		// The first call finds the instance through an actor's world and the second is given the
		// instance itself. Both must lead to the same event.
		Case.Call(Game.Actor);
		Case.Call(Game.Instance.get());
		// Every call raises its event again: no deduplication.
		EXPECT_EQ(Game.Instance->Events, (std::vector<std::string>{Case.Event, Case.Event})) << Case.Name;
	}
}

TEST(GameInstanceSoundActions, AWorldObjectWithoutTheGamesInstanceRaisesNothingAndWarns)
{
	FScopedLogCapture Log;
	UWGGameInstance::StartAumbraSfxAction(EAumbraActions_Sfx::Play_WG_SFX_Vellmark_Splash_Screen, nullptr);
	// This actor has a world and a game instance, but the instance is the engine's base class, a
	// different failure from the null object above.
	TContentWorld<UGameInstance> OtherGame;
	UWGGameInstance::RemoveAllAumbraTags(OtherGame.Actor);
	const auto Warnings = Log.Warnings();
	// Asserted because the next lines index both warnings.
	ASSERT_EQ(Warnings.size(), 2u);
	// The warning names the shortcut that was called, which is what allows a wrong call to be
	// traced from the log.
	EXPECT_NE(Warnings[0].find("StartAumbraSfxAction"), std::string::npos);
	EXPECT_NE(Warnings[1].find("RemoveAllAumbraTags"), std::string::npos);
}

TEST(GameInstanceSoundActions, TablesHoldTheGivenGuidsAndEveryTextIsAWellFormedDistinctVersion4Guid)
{
	struct FGiven
	{
		const FSoundActionRow* Row;
		const char* Name;
		const char* Guid;
	};
	// The expected texts are written out here and not read from the tables, so a changed row is
	// noticed. The rows chosen include the last one of each table, which would shift if an entry
	// were added or dropped before it.
	const FGiven Given[] = {
	    {&SoundActionTables::Ambient[0], "WG_AMB_PAD_Env_Set_Amber_Springs", "{60e8bf20-cec6-4e3a-8a42-95fdeee555ea}"},
	    {&SoundActionTables::Ambient[50], "Stop_WG_AMB_WEATHER_Dust", "{e9be4508-0dba-4bae-9690-4d19a8f91710}"},
	    {&SoundActionTables::Foley[0], "WG_FOL_SET_Surface_Dirt", "{7f6a327e-0059-4db7-8f5a-7636f0ca1448}"},
	    {&SoundActionTables::Foley[92], "Stop_WG_FOL_Wagon_NPC_Lp", "{f712401f-81e8-4a97-b023-e0b3f419389e}"},
	    {&SoundActionTables::Music[28], "WG_MUSIC_Play_Global_Music", "{eabb24d7-a980-443c-aada-0166a1fb2a18}"},
	    {&SoundActionTables::Music[80], "WG_MUSIC_Stop_Global_Music", "{2bd03ced-0075-4f7b-8f00-424f4ac1d6cf}"},
	    {&SoundActionTables::Sfx[0], "Play_WG_SFX_Vellmark_Splash_Screen", "{3a916623-f853-45ad-9d78-3b83993cbd38}"},
	    {&SoundActionTables::Sfx[1], "Play_WG_SFX_Vellmark_Splash_Screen_Part1",
	     "{d46e9776-9ac4-41a0-a46c-4813af9abfc2}"},
	    {&SoundActionTables::Sfx[2], "Play_WG_SFX_Vellmark_Splash_Screen_Part2",
	     "{439c3830-26e2-4c74-b5c7-5149f9b36cb0}"},
	    {&SoundActionTables::Sfx[3], "Stop_WG_SFX_Vellmark_Splash_Screen", "{c169bdcc-84c6-492d-82f3-582723484cc4}"},
	    {&SoundActionTables::UI[0], "WG_UI_SET_Critter_Journal_Belled_Buzzard",
	     "{c0e85da8-4ebb-4ae6-8507-9904c16acb4d}"},
	    {&SoundActionTables::UI[215], "Stop_WG_UI_IG_Text_Typing_Lp", "{5142ca50-177c-46d8-826e-159edd74b788}"},
	};
	for (const FGiven& Row : Given)
	{
		EXPECT_STREQ(Row.Row->Name, Row.Name);
		EXPECT_STREQ(Row.Row->Guid, Row.Guid) << Row.Name;
	}

	// Each table's names are its enum's value names in value order, as event scripts and saves know them.
	std::set<std::string> Seen;
	// ToName maps a number to its enum value's name. Comparing it with the row at the same index
	// catches rows that are swapped or missing, which the shortcuts would otherwise turn into the
	// wrong sound.
	auto CheckTable = [&Seen](const FSoundActionRow* Rows, int32 Count, const char* (*ToName)(int32))
	{
		for (int32 Index = 0; Index < Count; ++Index)
		{
			EXPECT_STREQ(Rows[Index].Name, ToName(Index));
			const std::string Guid = Rows[Index].Guid;
			// 32 hex digits, 4 dashes and 2 braces make 38. The ASSERT also protects the fixed
			// positions read below; on failure it leaves only this lambda, so the remaining tables
			// are still checked.
			ASSERT_EQ(Guid.size(), 38u) << Rows[Index].Name;
			for (size_t At = 0; At < Guid.size(); ++At)
			{
				const char C = Guid[At];
				// The groups have 8, 4, 4, 4 and 12 digits. The opening brace shifts everything by
				// one, which puts the dashes at 9, 14, 19 and 24 and the closing brace at 37.
				const bool bDash = At == 9 || At == 14 || At == 19 || At == 24;
				const bool bOk = At == 0 ? C == '{' : At == 37 ? C == '}' : bDash ? C == '-'
				                                                         : std::strchr("0123456789abcdef", C) != nullptr;
				// Searching with strchr for a zero character finds the end of the digit string and
				// so counts as a match, which is why zero is excluded separately. Upper-case
				// digits fail, as the list has only lower-case ones.
				EXPECT_TRUE(bOk && C != '\0') << Guid << " at " << At;
			}
			// The third group starts at 15 and its first digit is the version. The fourth starts
			// at 20, where the standard variant allows only 8, 9, a or b.
			EXPECT_EQ(Guid[15], '4') << Guid;
			EXPECT_NE(std::strchr("89ab", Guid[20]), nullptr) << Guid;
			// The second part of insert's result is false when the text was already in the set.
			EXPECT_TRUE(Seen.insert(Guid).second) << Guid << " twice";
		}
	};
	// Each count and name function belongs to the same enum as its table, so an enum value added
	// without a row, or the reverse, does not pass unnoticed.
	CheckTable(SoundActionTables::Ambient, SoundActionCount<EAumbraActions_Ambient>, &EAumbraActions_AmbientToString);
	CheckTable(SoundActionTables::Foley, SoundActionCount<EAumbraActions_Foley>, &EAumbraActions_FoleyToString);
	CheckTable(SoundActionTables::Music, SoundActionCount<EAumbraActions_Music>, &EAumbraActions_MusicToString);
	CheckTable(SoundActionTables::Sfx, SoundActionCount<EAumbraActions_Sfx>, &EAumbraActions_SfxToString);
	CheckTable(SoundActionTables::UI, SoundActionCount<EAumbraActions_UI>, &EAumbraActions_UIToString);
	// The sum of the five tables: 51 Ambient, 93 Foley, 81 Music, 4 Sfx and 216 UI rows. It must
	// be adjusted whenever a sound action is added or removed.
	EXPECT_EQ(Seen.size(), 445u);
}
