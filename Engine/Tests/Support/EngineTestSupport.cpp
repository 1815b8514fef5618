/*
 * Gives tests temporary folders, file and script helpers, an HTTP server in a child process, pumps
 * for frames and queues, log capture and a thread with a chosen stack size. The scoped types set
 * things up in the constructor and undo them in the destructor, so a test that returns early still
 * cleans up. The HTTP stub talks to its child through files in one folder: rules go in by one, and
 * requests come back through a log. The pumps run queued work on the calling thread. Most set-up
 * failures are reported with ADD_FAILURE, which marks the test failed but lets it go on.
 */
#include "EngineTestSupport.h"
#include "QueueTestSupport.h"

#include "Core/Async.h"
#include "Core/DispatchQueue.h"
#include "Core/Ticker.h"
#include "Misc/ConfigCacheIni.h"
#include "Misc/Paths.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <algorithm>
#include <arpa/inet.h>
#include <array>
#include <chrono>
#include <csignal>
#include <netinet/in.h>
#include <pthread.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

FTempDir::FTempDir()
{
	std::string Pattern = (std::filesystem::temp_directory_path() / "trekwood-test-XXXXXX").string();
	// mkdtemp replaces the X characters in place, so Pattern must be writable and holds the real
	// folder name afterwards.
	const char* Made = ::mkdtemp(Pattern.data());
	if (!Made)
	{
		ADD_FAILURE() << "mkdtemp failed";
	}
	// The trailing slash lets callers append a file name directly.
	Dir = FString(Pattern) + "/";
}

FTempDir::~FTempDir()
{
	// The error_code overloads report failures without throwing; an exception leaving a destructor
	// would end the process.
	std::error_code Error;
	// Tests may leave read-only folders behind.
	for (auto It = std::filesystem::recursive_directory_iterator(Dir.ToStdString(), Error);
	     !Error && It != std::filesystem::recursive_directory_iterator(); It.increment(Error))
	{
		// Runs before the iterator steps into the entry, so a locked folder is opened up in time
		// to be listed and emptied.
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
		// The inner scope closes the file, so the whole script is on disk before the interpreter
		// starts.
		std::ofstream Out(Script);
		Out << Program;
	}
	const std::string Command = Interpreter + " '" + Script + "'";
	// Only standard output is captured; error output goes where the test's own goes.
	FILE* Pipe = ::popen(Command.c_str(), "r");
	if (!Pipe)
	{
		ADD_FAILURE() << "cannot run " << Interpreter;
		return {};
	}
	std::string Output;
	std::array<char, 4096> Buffer;
	size_t Read = 0;
	// Reads to the end of output before pclose, so the script is not cut off while still writing.
	while ((Read = std::fread(Buffer.data(), 1, Buffer.size(), Pipe)) > 0)
	{
		Output.append(Buffer.data(), Read);
	}
	// pclose waits for the command and returns its wait status, which is 0 only for a normal exit
	// with code 0.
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
	// Drops configuration loaded under the previous folders, so that later reads use the new ones.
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

std::string FHttpStub::FRequest::Header(const std::string& Name) const
{
	for (const auto& [Key, Value] : Headers)
	{
		// FString's == ignores case, as HTTP header names require. The first match wins, and a
		// missing header gives an empty string, so HasHeader is needed to tell absent from empty.
		if (FString(Key) == FString(Name))
		{
			return Value;
		}
	}
	return {};
}

bool FHttpStub::FRequest::HasHeader(const std::string& Name) const
{
	return std::any_of(Headers.begin(), Headers.end(), [&](const auto& Entry) { return FString(Entry.first) == FString(Name); });
}

FHttpStub::FHttpStub(const std::string& RulesJson, const std::string& ScriptPath)
{
	// The rules and an empty log are in place before the child starts.
	SetRules(RulesJson);
	WriteTextFile(LogPath(), "");
	int Pipe[2];
	if (::pipe(Pipe) != 0)
	{
		ADD_FAILURE() << "pipe failed";
		return;
	}
	posix_spawn_file_actions_t Actions;
	posix_spawn_file_actions_init(&Actions);
	// The child's standard output becomes the pipe's write end, through which it reports its port.
	posix_spawn_file_actions_adddup2(&Actions, Pipe[1], 1);
	posix_spawn_file_actions_addclose(&Actions, Pipe[0]);
	const std::string Script = ScriptPath.empty() ? std::string(TREKWOOD_HTTP_STUB) : ScriptPath;
	const std::string Rules = (Folder.Path() + "rules.json").ToStdString();
	const std::string Log = LogPath().ToStdString();
	char* const Args[] = {const_cast<char*>("python3"), const_cast<char*>(Script.c_str()),
	                      const_cast<char*>(Rules.c_str()), const_cast<char*>(Log.c_str()), nullptr};
	pid_t Child = -1;
	// posix_spawnp returns an error number, with 0 for success, instead of setting errno.
	const int Spawned = ::posix_spawnp(&Child, "python3", &Actions, nullptr, Args, environ);
	posix_spawn_file_actions_destroy(&Actions);
	::close(Pipe[1]);
	if (Spawned != 0)
	{
		::close(Pipe[0]);
		ADD_FAILURE() << "cannot start the HTTP stub";
		return;
	}
	// Set only once a child exists; the destructor signals and waits only for a positive Pid.
	Pid = Child;
	std::string Line;
	const auto Deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
	// The line may arrive in pieces, so reading goes on until a newline, the end of output or the
	// deadline.
	while (Line.find('\n') == std::string::npos && std::chrono::steady_clock::now() < Deadline)
	{
		pollfd Poll{Pipe[0], POLLIN, 0};
		// The short wait lets the loop look at the deadline again even when the child stays
		// silent.
		if (::poll(&Poll, 1, 100) > 0)
		{
			char Buffer[64];
			const ssize_t Read = ::read(Pipe[0], Buffer, sizeof(Buffer));
			// Zero means the child's end is closed, which can show here only because the parent
			// closed its own write end above.
			if (Read <= 0)
			{
				break;
			}
			Line.append(Buffer, static_cast<size_t>(Read));
		}
	}
	::close(Pipe[0]);
	// "PORT 8080" sets ListenPort to 8080.
	if (std::sscanf(Line.c_str(), "PORT %d", &ListenPort) != 1)
	{
		ADD_FAILURE() << "the HTTP stub did not start: " << Line;
	}
}

FHttpStub::~FHttpStub()
{
	if (Pid > 0)
	{
		::kill(Pid, SIGTERM);
		// The wait reaps the child and has no time limit, so a script passed to the constructor
		// must end on SIGTERM.
		int Status = 0;
		::waitpid(Pid, &Status, 0);
	}
}

FString FHttpStub::Url(const std::string& Path) const
{
	return FString("http://127.0.0.1:" + std::to_string(ListenPort) + Path);
}

void FHttpStub::SetRules(const std::string& RulesJson)
{
	const FString Path = Folder.Path() + "rules.json";
	// Written under another name and then renamed over the old file, so a running stub reads
	// either the old rules or the new, not half of each.
	WriteTextFile(Path + ".tmp", RulesJson);
	std::filesystem::rename((Path + ".tmp").ToStdString(), Path.ToStdString());
}

std::vector<FHttpStub::FRequest> FHttpStub::Requests() const
{
	std::vector<FRequest> Out;
	std::istringstream Lines(ReadTextFile(LogPath()));
	std::string Line;
	while (std::getline(Lines, Line))
	{
		rapidjson::Document Doc;
		// Skips lines that do not parse, such as one the stub is still writing.
		if (Doc.Parse(Line.c_str()).HasParseError() || !Doc.IsObject())
		{
			continue;
		}
		FRequest Request;
		Request.Method = Doc["method"].GetString();
		Request.Path = Doc["path"].GetString();
		Request.Body = Doc["body"].GetString();
		// Headers come as an array of pairs, which keeps their order and any repeats.
		for (const auto& Pair : Doc["headers"].GetArray())
		{
			Request.Headers.emplace_back(Pair[0].GetString(), Pair[1].GetString());
		}
		Out.push_back(std::move(Request));
	}
	return Out;
}

int FHttpStub::ClosedPort()
{
	const int Socket = ::socket(AF_INET, SOCK_STREAM, 0);
	sockaddr_in Address{};
	Address.sin_family = AF_INET;
	Address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
	// Port 0 asks the system to pick a free one, which getsockname then reads back. The socket
	// never listens, and a result of 0 means no port was found.
	Address.sin_port = 0;
	socklen_t Length = sizeof(Address);
	int Port = 0;
	if (::bind(Socket, reinterpret_cast<sockaddr*>(&Address), sizeof(Address)) == 0 &&
	    ::getsockname(Socket, reinterpret_cast<sockaddr*>(&Address), &Length) == 0)
	{
		Port = ntohs(Address.sin_port);
	}
	::close(Socket);
	return Port;
}

bool PumpFramesUntil(const std::function<bool()>& Done, double MaxSeconds, float TickSeconds)
{
	const auto Deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(MaxSeconds);
	// Done is asked before the first frame, so a condition that already holds runs nothing.
	for (int Frame = 0; Frame < 100000 && !Done() && std::chrono::steady_clock::now() < Deadline; ++Frame)
	{
		FGameThreadTaskQueue::Get().ProcessPending();
		// Ticker time moves by TickSeconds a frame, whatever the real time spent; the sleep below
		// gives other threads a chance to run.
		FTicker::GetCoreTicker().Tick(TickSeconds);
		std::this_thread::sleep_for(std::chrono::milliseconds(1));
	}
	// Asked once more, so a condition met in the last frame counts; Done must therefore bear
	// repeated calls.
	return Done();
}
FScopedLogCapture::FScopedLogCapture()
{
	GLog->AddOutputDevice(&Device);
	// Keeps captured lines off standard error until the destructor puts that device back.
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
		// Counts lines, not occurrences: a line holding the text twice adds 1.
		Count += Line.Data.Contains(Text) ? 1 : 0;
	}
	return Count;
}

TArray<std::string> FScopedLogCapture::Warnings() const
{
	TArray<std::string> Out;
	for (const FBufferedLine& Line : Device.GetLines())
	{
		// Matches this level alone, so errors are not in the list.
		if (Line.Verbosity == ELogVerbosity::Warning)
		{
			Out.push_back(Line.Data.ToStdString());
		}
	}
	return Out;
}

void RunQueuesUntilQuiet(std::initializer_list<FDispatchQueue*> FrameworkQueues)
{
	for (int32 Round = 0; Round < 10000; ++Round)
	{
		// A task may post to a queue already visited in this round, so only a full round that runs
		// nothing counts as quiet. The round limit catches tasks that keep posting new ones.
		int32 Ran = 0;
		for (FDispatchQueue* Queue : FrameworkQueues)
		{
			Ran += Queue->RunPending();
		}
		Ran += GetBackgroundQueue().RunPending() + GetMainQueue().RunPending() +
		       FGameThreadTaskQueue::Get().ProcessPending();
		if (Ran == 0)
		{
			return;
		}
	}
	ADD_FAILURE() << "the queues never went quiet";
}

void RunOnSmallStack(const std::function<void()>& Body, size_t StackBytes)
{
	pthread_attr_t Attributes;
	pthread_attr_init(&Attributes);
	// ASSERT returns from this helper only, so the calling test goes on without Body having run.
	ASSERT_EQ(pthread_attr_setstacksize(&Attributes, StackBytes), 0);
	pthread_t Thread;
	const auto Run = [](void* Argument) -> void*
	{
		(*static_cast<const std::function<void()>*>(Argument))();
		return nullptr;
	};
	const int Started = pthread_create(&Thread, &Attributes, Run, const_cast<std::function<void()>*>(&Body));
	pthread_attr_destroy(&Attributes);
	ASSERT_EQ(Started, 0);
	// The thread holds a pointer to the caller's Body, so it must finish before this function
	// returns.
	pthread_join(Thread, nullptr);
}
