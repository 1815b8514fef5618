/*
 * Checks the fixed-size event record, the table that describes each event code, and the JSON
 * writer that prints a record from that table. The first two tests work in C++ alone: the table
 * must have one row per code, and the setters and getters must agree on how bits lie in the words.
 * The last two write events as JSON lines and give them to a Python script, whose printed answer
 * is compared as text, so the writer is judged by an independent parser.
 */
#include "Simulation/SimEvent.h"

#include "EngineTestSupport.h"
#include "Simulation/SimEventRecords.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

TEST(SimEvent, CodeTableIsComplete)
{
	std::set<std::string_view> Names;
	for (uint32 Code = 0; Code < SimEventCodeCount; ++Code)
	{
		const FSimEventCodeInfo* Info = FindSimEventCodeInfo(Code);
		// Stops the test on a missing row, since the lines below read through the pointer.
		ASSERT_NE(Info, nullptr);
		EXPECT_EQ(Info->Code, Code);
		EXPECT_TRUE(Names.insert(Info->Name).second) << Info->Name;
		std::set<std::string_view> WordNames;
		for (const FSimEventWordInfo& Word : Info->Words)
		{
			// Unused words stay out of the check, so several of them in one row may share a name.
			if (Word.Kind != ESimEventWordKind::Unused)
			{
				EXPECT_TRUE(WordNames.insert(Word.Name).second) << Info->Name << "." << Word.Name;
			}
		}
	}
	EXPECT_EQ(FindSimEventCodeInfo(SimEventCodeCount), nullptr);
	EXPECT_EQ(SimEventTypeName(uint32(ESimEventType::GuidebookAchievementCompleted)), "GuidebookAchievementCompleted");
	// Pins the numbering: inserting a type before this one shifts its value. A code with no row
	// gives an empty name.
	EXPECT_EQ(uint32(ESimEventType::TryApplyTraitEffect), 111u);
	EXPECT_EQ(SimEventTypeName(112), "");
}

TEST(SimEvent, RecordAccessors)
{
	// A record built with some words set has every other word zero.
	FSimEvent Event(ESimEventType::StatUpdate);
	// 0x1203 has the low byte 3, and byte 2 of a word is bits 16 to 23, so 0xAB there reads back
	// as 0xAB0000.
	Event.SetU32(1, 0x1203).SetFloat(4, -1.5f).SetByte(7, 2, 0xAB);
	EXPECT_EQ(Event.GetByte(1), 3) << "an enum word is read through its low byte";
	EXPECT_EQ(Event.GetFloat(4), -1.5f);
	EXPECT_EQ(Event.GetByte(7, 2), 0xAB);
	EXPECT_EQ(Event.GetU32(7), 0xAB0000u);
	for (uint32 Word : {0u, 2u, 3u, 5u, 6u, 8u, 9u, 10u, 11u})
	{
		EXPECT_EQ(Event.GetU32(Word), 0u) << Word;
	}
	FSimEvent Wide;
	// The low half goes to word 0 and the high half to word 1.
	Wide.Set64(0x123456789ABCDEF0ull);
	EXPECT_EQ(Wide.GetU32(0), 0x9ABCDEF0u);
	EXPECT_EQ(Wide.GetU32(1), 0x12345678u);
	EXPECT_EQ(Wide.Get64(), 0x123456789ABCDEF0ull);
}

// What the writer prints must be JSON that Python reads back to the same values, floats bit for bit, and the
// instance words must show the event, never an address.
TEST(SimEvent, JsonReadsBackInPython)
{
	FEventInstance Instance;
	Instance.Request.EventId = 42;
	Instance.CurrentNode = 7;
	std::vector<FSimEvent> Events;
	Events.push_back(FSimEvent(ESimEventType::StatUpdate)
	                     .SetU32(0, 2).SetU32(1, 0x10B).SetU32(2, 1).SetI32(3, -4).SetI32(4, 5).SetU32(5, 3));
	Events.push_back(FSimEvent(ESimEventType::StatusEffectUpdate).SetFloat(3, 0.1f).SetFloat(4, 3.4028235e38f));
	// JSON has no NaN, so the writer must give a string; a parsed float would print as "nan", not
	// "NaN".
	Events.push_back(FSimEvent(ESimEventType::DayChangeStart).SetFloat(0, std::numeric_limits<float>::quiet_NaN()));
	Events.push_back(FSimEvent(ESimEventType::ShowSpeechBubble)
	                     .SetInstance(&Instance).SetU32(2, 9).SetFloat(5, 1e-45f).SetByte(7, 0, 1).SetByte(7, 2, 1));
	Events.push_back(FSimEvent(ESimEventType::DebugScreenMessage).SetFloat(3, 2.5f));
	Events.push_back(FSimEvent(ESimEventType::OnlineGravestoneShown).Set64(0xFFFFFFFFFFFFFFFFull));
	Events.push_back(FSimEvent(ESimEventType::EventStart));
	// A code without a row has no Name: Code and the twelve raw words P0 to P11 make the 13
	// entries expected below.
	FSimEvent Unknown;
	Unknown.Code = 500;
	Unknown.P[11] = 3;
	Events.push_back(Unknown);

	std::string Lines;
	for (const FSimEvent& Event : Events)
	{
		const std::string Json = SimEventToJson(Event);
		// The script splits its input at newlines, so an event may not contain one.
		EXPECT_EQ(Json.find('\n'), std::string::npos);
		Lines += Json + "\n";
	}
	const std::string Read = RunPython(
		"import json, struct\n"
		"text = r'''" + Lines + "'''\n"
		"def bits(v):\n"
		"    return 'nan' if isinstance(v, str) else '%08x' % struct.unpack('<I', struct.pack('<f', v))[0]\n"
		"for line in text.strip().split('\\n'):\n"
		"    e = json.loads(line)\n"
		"    if e.get('Name') == 'StatUpdate': print(e['Character'], e['Stat'], e['MaxChanged'], e['OldValue'], e['NewValue'], e['ChangeType'])\n"
		"    if e.get('Name') == 'StatusEffectUpdate': print(bits(e['OldDaysRemaining']), bits(e['NewDaysRemaining']), e['Character'])\n"
		"    if e.get('Name') == 'DayChangeStart': print(e['TransitionTime'])\n"
		"    if e.get('Name') == 'ShowSpeechBubble': print(e['Instance'], e['TextFormat'], bits(e['Duration']), e['bQueue'], e['bAnimateTalk'], e['bCharacterFacing'])\n"
		"    if e.get('Name') == 'DebugScreenMessage': print(e['Instance'], e['Seconds'])\n"
		"    if e.get('Name') == 'OnlineGravestoneShown': print(e['RecordId'])\n"
		"    if e.get('Name') == 'EventStart': print(sorted(e))\n"
		"    if 'Name' not in e: print(e['Code'], e['P11'], len(e))\n");
	EXPECT_EQ(Read, "2 11 1 -4 5 3\n"
	                "3dcccccd 7f7fffff 0\n"
	                "NaN\n"
	                "{'EventId': 42, 'Node': 7} 9 00000001 1 0 1\n"
	                "None 2.5\n"
	                "18446744073709551615\n"
	                "['Code', 'Name']\n"
	                "500 3 13\n");
}

// Every code, with every word set, writes one line that Python reads as an object holding each named word once.
TEST(SimEvent, EveryCodeWritesJsonPythonReads)
{
	std::string Lines;
	std::string Counts;
	for (uint32 Code = 0; Code < SimEventCodeCount; ++Code)
	{
		FSimEvent Event;
		Event.Code = Code;
		for (uint32 Word = 0; Word < SimEventWordCount; ++Word)
		{
			Event.P[Word] = 0x3F800000u + Word; // a float near 1, a large integer, a byte of 0..11
		}
		uint32 Named = 2; // Code and Name
		const FSimEventCodeInfo* Info = FindSimEventCodeInfo(Code);
		for (const FSimEventWordInfo& Word : Info->Words)
		{
			if (Word.Kind == ESimEventWordKind::Instance)
			{
				// The fill pattern would otherwise be taken for the address of an instance and
				// read through.
				Event.Set64(0); // no instance: written as null
			}
			if (Word.Kind == ESimEventWordKind::Bytes)
			{
				// A Bytes word holds several names parted by slashes; two slashes mean three
				// entries.
				Named += uint32(std::count(Word.Name.begin(), Word.Name.end(), '/')) + 1;
			}
			else if (Word.Kind != ESimEventWordKind::Unused)
			{
				++Named;
			}
		}
		Lines += SimEventToJson(Event) + "\n";
		Counts += std::to_string(Code) + " " + std::to_string(Named) + "\n";
	}
	const std::string Read = RunPython("import json\n"
	                                   "for line in r'''" + Lines + "'''.strip().split('\\n'):\n"
	                                   "    e = json.loads(line)\n"
	                                   "    print(e['Code'], len(e))\n");
	// A name used twice would collapse into one dictionary key in Python and make the count too
	// small.
	EXPECT_EQ(Read, Counts);
}
