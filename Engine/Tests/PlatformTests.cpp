// The device platform's stand-in: the bundle's Info.plist and its typed reads, regular expressions, cultures from
// ICU, device profiles, the ordered reading of configuration sections, and the shader-folder mappings.

#include "DeviceProfiles/DeviceProfileManager.h"
#include "EngineTestSupport.h"
#include "Internationalization/Culture.h"
#include "Internationalization/Regex.h"
#include "Misc/ConfigCacheIni.h"
#include "Misc/Paths.h"
#include "Misc/PropertyList.h"
#include "ShaderCore/ShaderCore.h"

#include <gtest/gtest.h>

#include <climits>

namespace
{
	// Writes <project>/Bundle/Info.plist with Python's plistlib; Entries is a Python dict literal.
	void WriteInfoPlist(const FScopedEngineFolders& Folders, const std::string& Entries, bool bBinary)
	{
		// The path is pasted between single quotes in the Python source, so it must contain no
		// quote or backslash.
		const std::string Path = *(Folders.ProjectDir() + "Bundle/Info.plist");
		// The folder is made first because open does not create it, and the mode is binary because
		// plistlib writes bytes for both formats.
		RunPython("import os, plistlib\nos.makedirs(os.path.dirname('" + Path + "'), exist_ok=True)\n" +
		          "with open('" + Path + "', 'wb') as f:\n    plistlib.dump(" + Entries + ", f, fmt=plistlib." +
		          (bBinary ? "FMT_BINARY" : "FMT_XML") + ")\n");
	}

	// Texts and real numbers or booleans stand side by side ('Frac' and 'Real', 'One' and 'Flag')
	// to show that a value reads the same whichever way it was stored.
	const char* const TypedEntries = "{'CFBundleIdentifier': 'com.vellmark.sample', 'Yes': 'YES', 'True': 'true', "
	                                 "'One': '1', 'Lead': ' 12abc', 'No': 'NO', 'Zero': '0', 'Empty': '', "
	                                 "'Frac': '2.7', 'Real': 2.7, 'Int': 12, 'Neg': -5, 'Huge': '99999999999', "
	                                 "'Flag': True, 'Off': False, 'List': [1, 2], 'Deep': {'A': 'b'}}";
} // namespace

class InfoPlistTest : public ::testing::TestWithParam<bool>
{
};

TEST_P(InfoPlistTest, TypedReadsFollowFoundationConversions)
{
	FScopedEngineFolders Folders;
	WriteInfoPlist(Folders, TypedEntries, GetParam());
	const FPlistValue Info = FMainBundle::LoadInfoDictionary();
	ASSERT_EQ(Info.Type, EPlistType::Dictionary);
	EXPECT_EQ(FMainBundle::GetBundleIdentifier(), FString("com.vellmark.sample"));

	// Each row gives all four readings of one entry. Number reads take the leading digits of a
	// text, so " 12abc" is 12 and "YES" is 0 although it is true as a bool. Fractions are cut off,
	// 2.7 to 2, and an int32 read of 99999999999 stops at INT32_MAX while the float keeps its
	// size.
	const struct
	{
		const char* Key;
		bool Bool;
		int32 Int;
		float Float;
		const char* Text;
	} Cases[] = {
	    {"Yes", true, 0, 0.0f, "YES"},
	    {"True", true, 0, 0.0f, "true"},
	    {"One", true, 1, 1.0f, "1"},
	    {"Lead", true, 12, 12.0f, " 12abc"},
	    {"No", false, 0, 0.0f, "NO"},
	    {"Zero", false, 0, 0.0f, "0"},
	    {"Empty", false, 0, 0.0f, ""},
	    {"Frac", true, 2, 2.7f, "2.7"},
	    {"Real", true, 2, 2.7f, "2.7"},
	    {"Int", true, 12, 12.0f, "12"},
	    {"Neg", true, -5, -5.0f, "-5"},
	    {"Huge", true, INT32_MAX, 99999999999.0f, "99999999999"},
	    {"Flag", true, 1, 1.0f, "1"},
	    {"Off", false, 0, 0.0f, "0"},
	};
	for (const auto& Case : Cases)
	{
		const FPlistValue* Value = Info.Find(Case.Key);
		ASSERT_NE(Value, nullptr) << Case.Key;
		// The starting values differ from what the row expects, and no row expects -1, so a read
		// that reports success without writing its output is caught.
		bool Bool = !Case.Bool;
		int32 Int = -1;
		float Float = -1.0f;
		FString Text;
		ASSERT_TRUE(Value->ToBool(Bool) && Value->ToInt(Int) && Value->ToFloat(Float) && Value->ToText(Text))
		    << Case.Key;
		EXPECT_EQ(Bool, Case.Bool) << Case.Key;
		EXPECT_EQ(Int, Case.Int) << Case.Key;
		// Compares within a few float steps, since 2.7 has no exact binary form.
		EXPECT_FLOAT_EQ(Float, Case.Float) << Case.Key;
		EXPECT_EQ(Text, FString(Case.Text)) << Case.Key;
	}
	// Containers have no scalar reading; keys are case-sensitive.
	for (const char* Key : {"List", "Deep"})
	{
		bool Bool = false;
		FString Text;
		// Both reads have to refuse; if either one succeeds the expression is true and the check
		// fails.
		EXPECT_FALSE(Info.Find(Key)->ToBool(Bool) || Info.Find(Key)->ToText(Text)) << Key;
	}
	EXPECT_EQ(Info.Find("int"), nullptr);
	EXPECT_EQ(Info.Find("Deep")->Find("A")->String, FString("b"));
}

// Runs the typed reads once per file format, with the format as the suffix of the test's name.
INSTANTIATE_TEST_SUITE_P(XmlAndBinary, InfoPlistTest, ::testing::Values(false, true),
                         [](const auto& Info) { return Info.param ? "Binary" : "Xml"; });

TEST(InfoPlist, MissingOrBrokenFileReadsAsEmptyDictionary)
{
	FScopedEngineFolders Folders;
	EXPECT_TRUE(FMainBundle::LoadInfoDictionary().Entries.empty()) << "no Info.plist";
	EXPECT_EQ(FMainBundle::GetBundleIdentifier(), FString());

	// Bytes serves twice, parsed directly for its message and then written as the bundle's file.
	// The binary row has the 8-byte header and 3 more bytes, far short of the 32 a trailer takes.
	const struct
	{
		const char* Name;
		std::string Bytes;
		const char* Error;
	} Cases[] = {
	    {"not a plist", "hello", "is not a property list"},
	    {"root is an array", "<?xml version=\"1.0\"?><plist version=\"1.0\"><array><string>a</string></array></plist>",
	     "does not hold a dictionary"},
	    {"truncated binary", std::string("bplist00\xd1\x01\x02", 11), "is not a property list"},
	};
	for (const auto& Case : Cases)
	{
		FPlistValue Root;
		FString Error;
		EXPECT_FALSE(FPropertyList::Parse(Case.Bytes, Root, &Error)) << Case.Name;
		EXPECT_TRUE(Error.Contains(Case.Error)) << Case.Name << ": " << Error;
		WriteTextFile(Folders.ProjectDir() + "Bundle/Info.plist", Case.Bytes);
		// The bundle read passes no error on: a file that fails to parse looks the same as no
		// file.
		EXPECT_TRUE(FMainBundle::LoadInfoDictionary().Entries.empty()) << Case.Name;
	}

	// A NUL inside a key would stop the process in libplist; such a file is refused instead.
	WriteInfoPlist(Folders, "{'ok': 'x', 'a\\x00b': 'y'}", true);
	FPlistValue Root;
	FString Error;
	EXPECT_FALSE(FPropertyList::LoadFile(Folders.ProjectDir() + "Bundle/Info.plist", Root, &Error));
	EXPECT_TRUE(Error.Contains("NUL character")) << Error;
	// This key must not be taken for one with a NUL. It has a character outside ASCII, so plistlib
	// stores it as UTF-16, where each plain letter has a zero byte beside it. A test for zero
	// bytes alone would refuse the file.
	WriteInfoPlist(Folders, "{'ok': 'x', 'long key \\u00e9 ' * 9: 'y'}", true);
	EXPECT_TRUE(FPropertyList::LoadFile(Folders.ProjectDir() + "Bundle/Info.plist", Root, &Error)) << Error;
	EXPECT_EQ(Root.Entries.size(), 2u);
}

namespace
{
	void AppendBigEndian(std::string& Out, uint64 Value, int32 Bytes)
	{
		// Goes from the highest byte wanted down to the lowest: 0x0102 in 2 bytes shifts by 8 and
		// then 0, giving 01 02. Value bits above the requested width are dropped, and Bytes may be
		// at most 8.
		for (int32 Shift = (Bytes - 1) * 8; Shift >= 0; Shift -= 8)
		{
			Out += static_cast<char>((Value >> Shift) & 0xFF);
		}
	}

	// A binary property list of Levels arrays, each holding the next (or, with bShared, the next twice, so that the
	// paths double with every level while the objects do not); with bCycle the innermost holds the outermost.
	std::string BinaryNestedArrays(uint32 Levels, bool bShared = false, bool bCycle = false)
	{
		std::string Out = "bplist00";
		std::vector<uint64> Offsets;
		for (uint32 Object = 0; Object < Levels; ++Object)
		{
			// The offset is taken before the object's marker is written and counts from the start
			// of the file, header included. Three plain levels start at 8, 13 and 18, each of the
			// first two taking one marker byte and a 4-byte reference, so the table begins at 19.
			Offsets.push_back(Out.size());
			const bool bLast = Object + 1 == Levels;
			if (bLast && !bCycle)
			{
				// An array marker with a count of zero has no references after it, which ends the
				// chain.
				Out += '\xA0';
				continue;
			}
			// With bCycle the last array refers to object 0, the root, so the walk down never ends
			// by itself although the file is small.
			const uint32 Next = bLast ? 0 : Object + 1;
			// The low half of the marker is the element count, so it has to match the number of
			// references appended below.
			Out += static_cast<char>(bShared ? 0xA2 : 0xA1);
			AppendBigEndian(Out, Next, 4);
			if (bShared)
			{
				AppendBigEndian(Out, Next, 4);
			}
		}
		const uint64 Table = Out.size();
		for (const uint64 Offset : Offsets)
		{
			// Table entries are in object order, because a reference is an index into this table
			// and not a file position.
			AppendBigEndian(Out, Offset, 4);
		}
		// From here on comes the 32-byte trailer, which a reader finds by counting back from the
		// end of the file, so nothing may follow it.
		Out += std::string(6, '\0');
		// The width of a table entry, then the width of a reference. Both must equal the 4 passed
		// to AppendBigEndian above; two bytes could not number 200,000 objects.
		Out += '\x04';
		Out += '\x04';
		// The object count, then the index of the root object, then the position of the offset
		// table.
		AppendBigEndian(Out, Levels, 8);
		AppendBigEndian(Out, 0, 8);
		AppendBigEndian(Out, Table, 8);
		return Out;
	}

	// Wraps two leaves in Levels arrays. The leaves sit one level below the innermost array, so 64
	// arrays already reach level 64, where the binary builder needs 65 because its innermost empty
	// array is itself the deepest value.
	std::string XmlNestedArrays(uint32 Levels)
	{
		std::string Out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST "
		                  "1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n<plist version=\"1.0\">";
		for (uint32 Level = 0; Level < Levels; ++Level)
		{
			Out += "<array>";
		}
		// The tag inside the comment must not count as a level, or the file at the limit would be
		// refused; the self-closing element must not leave a level open either.
		Out += "<!-- <array> --><string>x</string><true/>";
		for (uint32 Level = 0; Level < Levels; ++Level)
		{
			Out += "</array>";
		}
		return Out + "</plist>\n";
	}
} // namespace

TEST(InfoPlist, NestingPastSixtyFourLevelsIsRefusedBeforeLibplistParses)
{
	// The root is level 0 and the deepest value, an empty array or a leaf, at most level 64, however the file is
	// written. A binary file's shared references
	// expand, each one a copy: 2^12 values read, 2^60 do not.
	const struct
	{
		const char* Name;
		std::string Bytes;
		bool bRead;
		const char* Error = "is not a usable property list: nested deeper than 64 levels";
	} Cases[] = {
	    {"binary at the limit", BinaryNestedArrays(65), true},
	    {"binary one past", BinaryNestedArrays(66), false},
	    {"binary 200,000 deep", BinaryNestedArrays(200000), false},
	    {"binary shared 12 deep", BinaryNestedArrays(12, true), true},
	    {"binary shared 60 deep", BinaryNestedArrays(60, true), false,
	     "is not a usable property list: expands to more than 1048576 values"},
	    {"binary cycle", BinaryNestedArrays(3, false, true), false},
	    {"XML at the limit", XmlNestedArrays(64), true},
	    {"XML one past", XmlNestedArrays(65), false},
	    {"XML 200,000 deep", XmlNestedArrays(200000), false},
	};
	for (const auto& Case : Cases)
	{
		// On a small stack, code that recursed once per level without a limit would overflow at
		// 200,000 levels instead of returning an error.
		RunOnSmallStack(
		    [&Case]
		    {
			    FPlistValue Root;
			    FString Error;
			    // With false as the last argument an array is accepted at the root, which the
			    // calls that leave it out refuse.
			    EXPECT_EQ(FPropertyList::Parse(Case.Bytes, Root, &Error, false), Case.bRead) << Case.Name << ": " << Error;
			    if (!Case.bRead)
			    {
				    // The whole message is compared, so a refusal for the wrong one of the two
				    // limits fails the test.
				    EXPECT_EQ(Error, FString(Case.Error)) << Case.Name;
			    }
			    else
			    {
				    EXPECT_EQ(Root.Type, EPlistType::Array) << Case.Name;
			    }
		    });
	}
}

TEST(Regex, MatchesInIcuSyntaxAndCountsCodePoints)
{
	const FRegexPattern Pattern("(\\w+)-(\\d+)");
	// The accented letter takes two bytes in UTF-8, so a byte count would put the first match at
	// 3. Counted in code points it covers 2 up to 7, the end being one past the last character.
	FRegexMatcher Matcher(Pattern, "é ab-12 cd-3");
	ASSERT_TRUE(Matcher.FindNext());
	EXPECT_EQ(Matcher.GetCaptureGroup(1), FString("ab"));
	EXPECT_EQ(Matcher.GetMatchBeginning(), 2) << "é is one code point";
	EXPECT_EQ(Matcher.GetMatchEnding(), 7);
	ASSERT_TRUE(Matcher.FindNext());
	EXPECT_EQ(Matcher.GetCaptureGroup(0), FString("cd-3"));
	// Asking for a group the pattern does not have gives an empty text, not an error.
	EXPECT_EQ(Matcher.GetCaptureGroup(5), FString()) << "no such group";
	EXPECT_FALSE(Matcher.FindNext());

	const FRegexPattern Broken("Handset(");
	EXPECT_FALSE(Broken.IsValid());
	EXPECT_TRUE(Broken.GetError().Contains("does not compile")) << Broken.GetError();
	// The text equals the broken pattern letter for letter, so a fallback to plain search would
	// show up as a match.
	FRegexMatcher None(Broken, "Handset(");
	EXPECT_FALSE(None.FindNext());
}

TEST(Culture, PluralFormsComeFromLocaleData)
{
	using F = ETextPluralForm;
	// Value is a double because a fraction can change the form: Russian 1 is One but 1.5 is Other.
	// The pairs 11 and 21 show that the last digit does not decide alone: English ordinals give
	// Other and One, Russian cardinals Many and One.
	const struct
	{
		const char* Locale;
		ETextPluralType Type;
		double Value;
		F Expected;
	} Cases[] = {
	    {"en", ETextPluralType::Cardinal, 1, F::One},        {"en", ETextPluralType::Cardinal, 2, F::Other},
	    {"en", ETextPluralType::Ordinal, 1, F::One},         {"en", ETextPluralType::Ordinal, 2, F::Two},
	    {"en", ETextPluralType::Ordinal, 3, F::Few},         {"en", ETextPluralType::Ordinal, 4, F::Other},
	    {"en", ETextPluralType::Ordinal, 11, F::Other},      {"en", ETextPluralType::Ordinal, 21, F::One},
	    {"fr", ETextPluralType::Cardinal, 0, F::One},        {"fr", ETextPluralType::Cardinal, 1.5, F::One},
	    {"fr", ETextPluralType::Cardinal, 2, F::Other},      {"fr", ETextPluralType::Cardinal, 1000000, F::Many},
	    {"fr", ETextPluralType::Ordinal, 1, F::One},         {"fr", ETextPluralType::Ordinal, 2, F::Other},
	    {"ru", ETextPluralType::Cardinal, 1, F::One},        {"ru", ETextPluralType::Cardinal, 2, F::Few},
	    {"ru", ETextPluralType::Cardinal, 5, F::Many},       {"ru", ETextPluralType::Cardinal, 11, F::Many},
	    {"ru", ETextPluralType::Cardinal, 21, F::One},       {"ru", ETextPluralType::Cardinal, 1.5, F::Other},
	    {"ru", ETextPluralType::Ordinal, 1, F::Other},       {"ar", ETextPluralType::Cardinal, 0, F::Zero},
	    {"ar", ETextPluralType::Cardinal, 1, F::One},        {"ar", ETextPluralType::Cardinal, 2, F::Two},
	    {"ar", ETextPluralType::Cardinal, 3, F::Few},        {"ar", ETextPluralType::Cardinal, 11, F::Many},
	    {"ar", ETextPluralType::Cardinal, 100, F::Other},    {"ar", ETextPluralType::Ordinal, 2, F::Other},
	    {"ja", ETextPluralType::Cardinal, 1, F::Other},      {"ja", ETextPluralType::Ordinal, 1, F::Other},
	};
	for (const auto& Case : Cases)
	{
		FCulture Culture;
		ASSERT_TRUE(FCulture::MakeFromLocale(Case.Locale, Culture)) << Case.Locale;
		EXPECT_EQ(Culture.GetPluralForm(Case.Value, Case.Type), Case.Expected)
		    << Case.Locale << " " << Case.Value << (Case.Type == ETextPluralType::Ordinal ? " ordinal" : "");
	}
}

TEST(Culture, ValidFormsAndSymbolsOfLocale)
{
	using F = ETextPluralForm;
	// The lists are compared element by element, so their order, from Zero through to Other, is
	// part of what is checked. The Arabic separator is one character of two bytes, which is why it
	// is held as text.
	const struct
	{
		const char* Locale;
		TArray<F> Cardinal;
		TArray<F> Ordinal;
		const char* Decimal;
	} Cases[] = {
	    {"en", {F::One, F::Other}, {F::One, F::Two, F::Few, F::Other}, "."},
	    {"fr", {F::One, F::Many, F::Other}, {F::One, F::Other}, ","},
	    {"ru", {F::One, F::Few, F::Many, F::Other}, {F::Other}, ","},
	    {"ar", {F::Zero, F::One, F::Two, F::Few, F::Many, F::Other}, {F::Other}, "\xd9\xab"},
	    {"ja", {F::Other}, {F::Other}, "."},
	};
	for (const auto& Case : Cases)
	{
		FCulture Culture;
		ASSERT_TRUE(FCulture::MakeFromLocale(Case.Locale, Culture)) << Case.Locale;
		EXPECT_EQ(Culture.Name, FString(Case.Locale));
		EXPECT_EQ(Culture.GetValidPluralForms(ETextPluralType::Cardinal), Case.Cardinal) << Case.Locale;
		EXPECT_EQ(Culture.GetValidPluralForms(ETextPluralType::Ordinal), Case.Ordinal) << Case.Locale;
		EXPECT_EQ(Culture.DecimalSeparator, FString(Case.Decimal)) << Case.Locale;
	}
	// "zz" has the shape of a language code but no data behind it, and must fail instead of
	// quietly taking some default locale.
	for (const char* Unknown : {"", "zz", "not a locale"})
	{
		FCulture Culture;
		FString Error;
		EXPECT_FALSE(FCulture::MakeFromLocale(Unknown, Culture, &Error)) << Unknown;
		EXPECT_TRUE(Error.Contains("no locale data")) << Error;
	}
}

TEST(DeviceProfiles, OverrideAndRestore)
{
	FScopedEngineFolders Folders;
	// Zeta is given twice with alpha between: the ordered read at the end lists both its values, A
	// and C, at its first place and then goes on to alpha. Mid has an empty value and must still
	// appear.
	WriteTextFile(Folders.ProjectDir() + "Config/DefaultDeviceProfiles.ini",
	              "[Handset_Low DeviceProfile]\nCVars=r.Detail=0\n[Handset_High DeviceProfile]\nCVars=r.Detail=2\n"
	              "[IOSDeviceMappings]\nZeta=A\nalpha=B\nZeta=C\nMid=\n");
	FDeviceProfileManager Manager;
	Manager.LoadProfilesFromConfig();
	// Names come back sorted and without the section suffix; the file lists Handset_Low first.
	EXPECT_EQ(Manager.GetProfileNames(), (TArray<FString>{"Handset_High", "Handset_Low"}));
	// The default is kept as a name and need not belong to a loaded profile, as this one does not.
	Manager.SetDefaultDeviceProfile("Default_IOS_High");
	EXPECT_EQ(Manager.GetActiveDeviceProfileName(), FString("Default_IOS_High"));

	// The lookup ignores letter case, while the profile keeps the spelling from the file.
	const FDeviceProfile* Low = Manager.FindProfile("handset_low");
	ASSERT_NE(Low, nullptr);
	Manager.AddProfile("Added"); // more profiles must not move the ones handed out
	EXPECT_TRUE(Manager.SetOverrideDeviceProfile(*Low));
	EXPECT_EQ(Manager.GetActiveDeviceProfileName(), FString("Handset_Low"));
	// It shares its name with a loaded profile and is refused all the same: an override must be
	// the manager's own object, not one that looks like it.
	const FDeviceProfile Stranger{"Handset_High"};
	EXPECT_FALSE(Manager.SetOverrideDeviceProfile(Stranger)) << "not one of the manager's profiles";
	// Dropping the override brings back the default set before it, not the last profile found or
	// added.
	Manager.RestoreDefaultDeviceProfile();
	EXPECT_FALSE(Manager.HasOverride());
	EXPECT_EQ(Manager.GetActiveDeviceProfileName(), FString("Default_IOS_High"));

	// File order, one pair per value, not the name order of the section.
	EXPECT_EQ(FDeviceProfileManager::ReadSectionInFileOrder("IOSDeviceMappings"),
	          (TArray<TPair<FString, FString>>{{"Zeta", "A"}, {"Zeta", "C"}, {"alpha", "B"}, {"Mid", ""}}));
	// A section that does not exist reads as an empty list.
	EXPECT_TRUE(FDeviceProfileManager::ReadSectionInFileOrder("NoSuchSection").empty());
}

TEST(ConfigCache, FindsLoadedBranchByFileSuffix)
{
	FScopedEngineFolders Folders;
	FConfigCacheIni& Config = FConfigCacheIni::Get();
	EXPECT_EQ(Config.FindLoadedBranchBySuffix("Engine.ini"), FString()) << "nothing loaded yet";
	FString Value;
	// These reads matter only for their side effect, loading the branch they name; whether the key
	// is found is not checked.
	Config.GetString("S", "K", Value, "Engine");
	Config.GetString("S", "K", Value, "Game");
	Config.GetString("S", "K", Value, "GameUserSettings");
	EXPECT_EQ(Config.FindLoadedBranchBySuffix("engine.INI"), FString("Engine"));
	EXPECT_EQ(Config.FindLoadedBranchBySuffix("Game.ini"), FString("Game")) << "DefaultGameUserSettings.ini does not end so";
	// All three branches end in this suffix, so the result shows which one wins.
	EXPECT_EQ(Config.FindLoadedBranchBySuffix(".ini"), FString("Engine")) << "the first in the cache's order";
	EXPECT_EQ(Config.GetLoadedBranches(), (TArray<FString>{"Engine", "Game", "GameUserSettings"}));
}

TEST(ShaderDirectories, MapsExistingFoldersOnce)
{
	FTempDir Temp;
	// The mappings are shared by the whole process, so the test empties them before it starts and
	// again when it is done.
	FShaderDirectories::ResetShaderSourceDirectoryMappings();
	EXPECT_TRUE(FShaderDirectories::AddShaderSourceDirectoryMapping("/Project/Shaders", Temp.Path()));
	EXPECT_FALSE(FShaderDirectories::AddShaderSourceDirectoryMapping("/Project/Shaders", Temp.Path())) << "twice";
	// The virtual path must start with a slash and must not end with one, as the next line checks;
	// the last refusal is for a real folder that does not exist.
	EXPECT_FALSE(FShaderDirectories::AddShaderSourceDirectoryMapping("Project/Other", Temp.Path()));
	EXPECT_FALSE(FShaderDirectories::AddShaderSourceDirectoryMapping("/Project/Other/", Temp.Path()));
	EXPECT_FALSE(FShaderDirectories::AddShaderSourceDirectoryMapping("/Project/Missing", Temp / "missing"));
	// The refused calls left no trace: the single accepted mapping is all there is.
	EXPECT_EQ(FShaderDirectories::GetShaderSourceDirectoryMappings(),
	          (TMap<FString, FString>{{"/Project/Shaders", Temp.Path()}}));
	FShaderDirectories::ResetShaderSourceDirectoryMappings();
}
