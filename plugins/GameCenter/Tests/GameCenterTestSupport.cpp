/*
 * Gives the tests the fixture script's output, captured error texts and file contents as plain
 * values.
 */
#include "GameCenterTestSupport.h"

#include "Misc/FileHelper.h"


std::string RunFixtureScript(const std::string& Args)
{
	return RunCommand("/usr/bin/python3 '" + FixtureScript() + "' " + Args + " 2>&1");
}

std::vector<std::string> ErrorsOf(const FScopedAppleSDKLogCapture& Capture)
{
	std::vector<std::string> Errors;
	for (const auto& Message : Capture.GetMessages())
	{
		if (Message.Level == 2)
		{
			Errors.push_back(Message.Text.ToStdString());
		}
	}
	return Errors;
}

TArray<uint8> ReadBytes(const FString& Path)
{
	TArray<uint8> Bytes;
	// A failed load fails the test without stopping it, so the caller still gets an array.
	EXPECT_TRUE(FFileHelper::LoadFileToArray(Bytes, Path)) << *Path;
	return Bytes;
}
