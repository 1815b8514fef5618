/*
 * Runs the Python fixture script for the tests, and turns captured logs and files into values they
 * can compare.
 */
#include "GameCenterTestSupport.h"

#include "Misc/FileHelper.h"

namespace
{
	// A Python text literal of UTF-8 bytes.
	std::string Quoted(const std::string& Text)
	{
		// Writing bytes as numbers leaves no quote, backslash or newline to escape: "a'" becomes
		// bytes([97,39,]).decode('utf-8').
		std::string Out = "bytes([";
		for (const unsigned char Byte : Text)
		{
			Out += std::to_string(Byte) + ",";
		}
		return Out + "]).decode('utf-8')";
	}
}


std::string RunFixtureScript(const std::vector<std::string>& Args)
{
	std::string Program = "import runpy, sys\nsys.argv = [" + Quoted(FixtureScript());
	for (const std::string& Arg : Args)
	{
		Program += ", " + Quoted(Arg);
	}
	Program += "]\nrunpy.run_path(sys.argv[0], run_name='__main__')\n";
	return RunPython(Program, "/usr/bin/python3");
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
	// EXPECT rather than ASSERT, because a fatal assertion cannot return from a non-void function;
	// the caller gets Bytes even after a failed load.
	EXPECT_TRUE(FFileHelper::LoadFileToArray(Bytes, Path)) << *Path;
	return Bytes;
}
