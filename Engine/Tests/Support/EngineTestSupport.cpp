#include "EngineTestSupport.h"

#include "Misc/ConfigCacheIni.h"
#include "Misc/Paths.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

FTempDir::FTempDir()
{
	std::string Pattern = (std::filesystem::temp_directory_path() / "trekwood-test-XXXXXX").string();
	const char* Made = ::mkdtemp(Pattern.data());
	if (!Made)
	{
		ADD_FAILURE() << "mkdtemp failed";
	}
	Dir = FString(Pattern) + "/";
}

FTempDir::~FTempDir()
{
	std::error_code Error;
	// Tests may leave read-only folders behind.
	for (auto It = std::filesystem::recursive_directory_iterator(Dir.ToStdString(), Error);
	     !Error && It != std::filesystem::recursive_directory_iterator(); It.increment(Error))
	{
		std::filesystem::permissions(It->path(), std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
		                             Error);
	}
	std::filesystem::remove_all(Dir.ToStdString(), Error);
}

std::string RunPython(const std::string& Program, const std::string& Interpreter)
{
	FTempDir Temp;
	const std::string Script = (Temp.Path() + "check.py").ToStdString();
	{
		std::ofstream Out(Script);
		Out << Program;
	}
	const std::string Command = Interpreter + " '" + Script + "'";
	FILE* Pipe = ::popen(Command.c_str(), "r");
	if (!Pipe)
	{
		ADD_FAILURE() << "cannot run " << Interpreter;
		return {};
	}
	std::string Output;
	std::array<char, 4096> Buffer;
	size_t Read = 0;
	while ((Read = std::fread(Buffer.data(), 1, Buffer.size(), Pipe)) > 0)
	{
		Output.append(Buffer.data(), Read);
	}
	const int Status = ::pclose(Pipe);
	EXPECT_EQ(Status, 0) << Interpreter << " failed:\n" << Program;
	return Output;
}

FScopedEngineFolders::FScopedEngineFolders()
{
	FPaths::SetProjectDir(ProjectDir());
	FPaths::SetUserDir(UserDir());
	std::filesystem::create_directories(ProjectDir().ToStdString());
	std::filesystem::create_directories(UserDir().ToStdString());
	FConfigCacheIni::Get().UnloadAll();
}

FScopedEngineFolders::~FScopedEngineFolders()
{
	FConfigCacheIni::Get().UnloadAll();
	FPaths::SetProjectDir(FString());
	FPaths::SetUserDir(FString());
}

void WriteTextFile(const FString& Path, const std::string& Text)
{
	std::filesystem::create_directories(std::filesystem::path(Path.ToStdString()).parent_path());
	std::ofstream Out(Path.ToStdString(), std::ios::binary);
	Out << Text;
}

std::string ReadTextFile(const FString& Path)
{
	std::ifstream In(Path.ToStdString(), std::ios::binary);
	std::stringstream Buffer;
	Buffer << In.rdbuf();
	return Buffer.str();
}

FScopedLogCapture::FScopedLogCapture()
{
	GLog->AddOutputDevice(&Device);
	GLog->RemoveOutputDevice(GLog->GetStdErrDevice());
}

FScopedLogCapture::~FScopedLogCapture()
{
	GLog->RemoveOutputDevice(&Device);
	GLog->AddOutputDevice(GLog->GetStdErrDevice());
}

int32 FScopedLogCapture::CountContaining(const char* Text) const
{
	int32 Count = 0;
	for (const FBufferedLine& Line : Device.GetLines())
	{
		Count += Line.Data.Contains(Text) ? 1 : 0;
	}
	return Count;
}

TArray<std::string> FScopedLogCapture::Warnings() const
{
	TArray<std::string> Out;
	for (const FBufferedLine& Line : Device.GetLines())
	{
		if (Line.Verbosity == ELogVerbosity::Warning)
		{
			Out.push_back(Line.Data.ToStdString());
		}
	}
	return Out;
}
