#include "GameCenterTestSupport.h"

#include "Misc/FileHelper.h"

#include <array>
#include <cstdio>

std::string RunFixtureScript(const std::string& Args)
{
	const std::string Command = "/usr/bin/python3 '" + FixtureScript() + "' " + Args + " 2>&1";
	FILE* Pipe = ::popen(Command.c_str(), "r");
	if (!Pipe)
	{
		ADD_FAILURE() << "cannot run " << Command;
		return {};
	}
	std::string Output;
	std::array<char, 4096> Buffer;
	size_t Read = 0;
	while ((Read = std::fread(Buffer.data(), 1, Buffer.size(), Pipe)) > 0)
	{
		Output.append(Buffer.data(), Read);
	}
	EXPECT_EQ(::pclose(Pipe), 0) << Command << "\n" << Output;
	return Output;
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
	EXPECT_TRUE(FFileHelper::LoadFileToArray(Bytes, Path)) << *Path;
	return Bytes;
}
