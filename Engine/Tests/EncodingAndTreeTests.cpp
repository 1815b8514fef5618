// Base64 against Python's base64, text saved in the automatic encoding against Python's codecs, the tree walk's
// order, copy and move with replace, and the bundle's resource lookup.

#include "EngineTestSupport.h"

#include "Misc/Base64.h"
#include "Misc/FileHelper.h"
#include "Misc/FileManager.h"
#include "Misc/Paths.h"
#include "Misc/PropertyList.h"

#include <gtest/gtest.h>

// Text and file helpers are checked against what Python makes of the same bytes, or against small
// trees written into a temporary folder. For the encodings, the test writes a script, runs it and
// compares the whole output as one string, then reads the data back through the engine to close
// the round trip. The path, tree and bundle tests compare with fixed results, mostly around edges:
// replacing a file, names that merely share a prefix, and paths that climb out of their folder.
TEST(Base64, MatchesPythonAndRefusesBadText)
{
	// Every remainder of 3, "/" and "+" in the output, and non-ASCII input.
	const char* const Inputs[] = {"", "f", "fo", "foo", "???a", "Unclaimed", "\xC3\xA9t\xC3\xA9>>?", "\xFF\xFE\xFD"};
	std::string Program = "import base64\n";
	for (const char* Input : Inputs)
	{
		std::string Bytes = "bytes([";
		// The unsigned type matters: a plain char may be negative for bytes such as 0xC3, and
		// Python's bytes() takes only 0 to 255.
		for (const unsigned char C : std::string(Input))
		{
			Bytes += std::to_string(C) + ",";
		}
		Program += "print(base64.b64encode(" + Bytes + "])).decode())\n";
	}
	const std::string Expected = RunPython(Program);
	std::string Actual;
	for (const char* Input : Inputs)
	{
		const FString Encoded = FBase64::Encode(FString(Input));
		Actual += Encoded.ToStdString() + "\n";
		TArray<uint8> Decoded;
		// Stops here on failure, since the bytes compared next would mean nothing.
		ASSERT_TRUE(FBase64::Decode(Encoded, Decoded)) << Input;
		EXPECT_EQ(std::string(Decoded.begin(), Decoded.end()), std::string(Input));
	}
	EXPECT_EQ(Actual, Expected);

	// In order: a length that is no multiple of four, padding before a letter, too much padding, a
	// character outside the alphabet, and data after the padding.
	for (const char* Bad : {"abc", "ab=c", "a===", "ab!c", "ab==abcd"})
	{
		TArray<uint8> Decoded;
		EXPECT_FALSE(FBase64::Decode(Bad, Decoded)) << Bad;
	}
}

TEST(AutomaticEncoding, SevenBitTextIsSingleBytesOtherTextUtf16WithByteOrderMark)
{
	FTempDir Folder;
	const FString Ascii = Folder / "ascii.txt";
	const FString Wide = Folder / "wide.txt";
	// Holds an accented letter, which is one UTF-16 unit, and a tree emoji, which needs a
	// surrogate pair.
	const FString Text = "caf\xC3\xA9 \xF0\x9F\x8C\xB2 end";
	ASSERT_TRUE(FFileHelper::SaveStringToFile("plain {text}", Ascii, EEncodingOptions::AutoDetect));
	ASSERT_TRUE(FFileHelper::SaveStringToFile(Text, Wide, EEncodingOptions::AutoDetect));
	// The files are opened as raw bytes so that Python does no decoding of its own, and w[2:]
	// skips the two-byte mark. The text comes back as hex, so the output does not depend on the
	// console's encoding.
	const std::string Checked = RunPython("import codecs\n"
	                                      "a = open('" + Ascii.ToStdString() + "', 'rb').read()\n"
	                                      "w = open('" + Wide.ToStdString() + "', 'rb').read()\n"
	                                      "print(a.decode('ascii'))\n"
	                                      "print(w.startswith(codecs.BOM_UTF16_LE))\n"
	                                      "print(w[2:].decode('utf-16-le').encode('utf-8').hex())\n");
	std::string Hex;
	for (const unsigned char C : Text.ToStdString())
	{
		// Two hex digits and the terminating zero. C is unsigned, since a negative char would
		// widen to ffffffc3 and be cut to the wrong digits.
		char Pair[3];
		std::snprintf(Pair, sizeof(Pair), "%02x", C);
		Hex += Pair;
	}
	EXPECT_EQ(Checked, "plain {text}\nTrue\n" + Hex + "\n");

	// All three forms read back as the same text.
	const FString Utf8 = Folder / "utf8.txt";
	ASSERT_TRUE(FFileHelper::SaveStringToFile(Text, Utf8, EEncodingOptions::ForceUTF8WithoutBOM));
	// The UTF-8 file carries no mark, so the loader must tell the two forms apart by whether a
	// mark is there.
	for (const FString& Path : {Wide, Utf8})
	{
		FString Read;
		ASSERT_TRUE(FFileHelper::LoadFileToString(Read, Path));
		EXPECT_TRUE(Read.Equals(Text)) << *Path;
	}
	FString Read;
	ASSERT_TRUE(FFileHelper::LoadFileToString(Read, Ascii));
	EXPECT_TRUE(Read.Equals("plain {text}"));
}

TEST(FileTree, WalksFoldersBeforeTheirContentsAndCopiesAndMoves)
{
	FTempDir Folder;
	WriteTextFile(Folder / "root/b/two.txt", "2");
	WriteTextFile(Folder / "root/a/x/one.txt", "1");
	WriteTextFile(Folder / "root/top.txt", "t");
	TArray<std::string> Seen;
	EXPECT_TRUE(IFileManager::Get().IterateDirectoryRecursively(Folder / "root/",
	                                                            [&](const FString& Path, bool bIsDirectory)
	                                                            {
		                                                            // Drops the temporary folder's own path, which
		                                                            // changes from run to run, and marks folders with a
		                                                            // slash so the order check also covers bIsDirectory.
		                                                            Seen.push_back(Path.RightChop(Folder.Path().Len()).ToStdString() +
		                                                                           (bIsDirectory ? "/" : ""));
		                                                            return true;
	                                                            }));
	// A folder is reported before what it holds, and its contents before its next sibling. The
	// files were written in another order, so this one comes from the walk.
	EXPECT_EQ(Seen, (TArray<std::string>{"root/a/", "root/a/x/", "root/a/x/one.txt", "root/b/", "root/b/two.txt",
	                                     "root/top.txt"}));
	EXPECT_FALSE(IFileManager::Get().IterateDirectoryRecursively(Folder / "missing", [](const FString&, bool) { return true; }));

	IFileManager& Files = IFileManager::Get();
	// The destination comes first, the source second: top.txt exists and replacing is off, so it
	// keeps its t.
	EXPECT_FALSE(Files.Copy(Folder / "root/top.txt", Folder / "root/b/two.txt", false));
	EXPECT_EQ(ReadTextFile(Folder / "root/top.txt"), "t");
	EXPECT_TRUE(Files.Copy(Folder / "root/top.txt", Folder / "root/b/two.txt", true));
	EXPECT_EQ(ReadTextFile(Folder / "root/top.txt"), "2");
	EXPECT_FALSE(Files.Copy(Folder / "root/new.txt", Folder / "root/b", true)) << "a folder is not a file to copy";
	// Move also takes the destination first, and here it replaces an existing file without being
	// asked to.
	EXPECT_TRUE(Files.Move(Folder / "root/top.txt", Folder / "root/a/x/one.txt"));
	EXPECT_EQ(ReadTextFile(Folder / "root/top.txt"), "1");
	// The folder still holds b/two.txt, so the flag must take the contents along.
	EXPECT_TRUE(Files.DeleteDirectory(Folder / "root", true));
	EXPECT_FALSE(Files.DirectoryExists(Folder / "root"));
}

TEST(Paths, FullPathsCollapseAndContainmentIsByWholeParts)
{
	EXPECT_STREQ(*FPaths::ConvertRelativePathToFull("/a/b/../c/./d/"), "/a/c/d/");
	EXPECT_STREQ(*FPaths::ConvertRelativePathToFull("/a\\b//c"), "/a/b/c");
	// Dots are resolved before the comparison: this is /u/Library/x, while the next one climbs to
	// /x and falls outside.
	EXPECT_TRUE(FPaths::IsUnderDirectory("/u/Documents/../Library/x", "/u/"));
	EXPECT_FALSE(FPaths::IsUnderDirectory("/u/Documents/../../x", "/u/"));
	// /user2 starts with the same letters as /u but is another folder name; a plain prefix test
	// would accept it.
	EXPECT_FALSE(FPaths::IsUnderDirectory("/user2/x", "/u"));
	// A folder counts as under itself, with or without the closing slash.
	EXPECT_TRUE(FPaths::IsUnderDirectory("/u", "/u/"));
}

TEST(MainBundle, FindsResourcesByFolderNameAndExtensionInsideTheBundle)
{
	FScopedEngineFolders Folders;
	WriteTextFile(FMainBundle::GetBundleDir() + "cookeddata/docs/readme.txt", "r");
	WriteTextFile(FMainBundle::GetBundleDir() + "LICENSE", "l");
	EXPECT_TRUE(FMainBundle::PathForResource("readme", "txt", "cookeddata/docs").EndsWith("Bundle/cookeddata/docs/readme.txt"));
	// An empty extension adds no dot, and an empty folder means the top of the bundle.
	EXPECT_TRUE(FMainBundle::PathForResource("LICENSE", "", "").EndsWith("Bundle/LICENSE"));
	EXPECT_TRUE(FMainBundle::PathForResource("readme", "md", "cookeddata/docs").IsEmpty());
	// A folder that leads out of the bundle gives an empty path, the same answer as a resource
	// that is not there.
	EXPECT_TRUE(FMainBundle::PathForResource("Info", "plist", "..").IsEmpty());
	EXPECT_TRUE(FMainBundle::PathForResource("", "txt", "cookeddata/docs").IsEmpty());
}
