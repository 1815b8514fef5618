// trekwood telemetry: switches the crash collector on and raises a crash signal, so the process ends as a crash does
// and leaves a report; or runs the next start's collection, prints the "crashReport" event it recorded and posts it
// when a server is configured.

#include "Telemetry.h"

#include "Core/Async.h"
#include "Core/Ticker.h"
#include "CrashReporter.h"
#include "Http/Http.h"
#include "Http/HttpAddress.h"
#include "Misc/CommandLine.h"
#include "Misc/LowLevelOutput.h"
#include "Misc/PropertyList.h"
#include "Modules/ModuleManager.h"
#include "Serialization/JsonParse.h"
#include "VellmarkAnalyticsDataHandler.h"
#include "VellmarkCrashCollector.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>

#include <unistd.h>

// At global scope, where the modules define their link symbols.
static void LinkCollectorModules()
{
	LINK_STATIC_MODULE(VellmarkAnalyticsDataHandler);
	LINK_STATIC_MODULE(VellmarkCrashCollector);
}

namespace Trekwood
{
	namespace
	{
		constexpr const char* Usage =
		    "Usage: trekwood telemetry crash [--signal NAME] [--bundle <folder>]\n"
		    "       trekwood telemetry collect [--server URL] [--user ID] [--bundle <folder>]\n\n"
		    "crash: starts as the game does with -VellmarkCrashCollector=true (events waiting in the file cache\n"
		    "stay there), switches the crash collector on and raises NAME (default SIGSEGV; one of SIGQUIT,\n"
		    "SIGILL, SIGFPE, SIGBUS, SIGSEGV, SIGSYS, SIGABRT). The process ends with status 1 and leaves the\n"
		    "report in the crash report folder, which it prints first.\n"
		    "collect: starts as the game does with -VellmarkCrashCollector=true, switches the collector on, runs\n"
		    "5 s of ticker time and prints the \"crashReport\" event it recorded on stdout (its value is the\n"
		    "report's text, empty when none was pending); log lines and what became of the event go to stderr.\n"
		    "With --server, or a server configured for the instance, the event is posted and the command waits\n"
		    "for the answer (several addresses, \";\"-separated, are probed first, the last one listed first).\n"
		    "--user is the user id the event is sent for (default GenericUser). A post answered by a redirect\n"
		    "that turned it into a GET without its body, or by the instance's ResponseExitCode, is no delivery.\n"
		    "The Info.plist Boolean \"VellmarkCrashCollector\" true keeps the collector off: both then fail.\n";

		constexpr double TimeLimitSeconds = 30.0;

		void StartCollectorModules()
		{
			LinkCollectorModules();
			FModuleManager::Get().LoadModule("VellmarkAnalyticsDataHandler");
			FModuleManager::Get().LoadModule("VellmarkCrashCollector");
		}

		// The collector's handler active, as the game's build switches it on. The engine's command line holds that
		// switch alone, as the game's would: the command's own words (a user id with a quote, say) are no switches.
		void StartAsTheGameDoes()
		{
			FCommandLine::Set("-VellmarkCrashCollector=true");
			StartCollectorModules();
		}

		int RunCrash(const FParsedArgs& Args)
		{
			const std::string Name = Args.Get("signal").value_or("SIGSEGV");
			const int Signal = CrashSignalByName(FString(Name));
			if (Signal == 0)
			{
				throw FUsageError("telemetry: '" + Name + "' is no crash signal");
			}
			// Started as the game (and `collect`) starts it: an inactive handler would drop the payloads that wait
			// in the cache when the collector is switched on.
			StartAsTheGameDoes();
			UVellmarkCrashCollectorLibrary::SetCrashCollectorEnabled(true);
			if (!UVellmarkCrashCollectorLibrary::IsCrashCollectorEnabled())
			{
				return Fail("telemetry: the crash collector stayed off (the Info.plist Boolean "
				            "\"VellmarkCrashCollector\" is true, or the crash reporter could not be enabled)");
			}
			std::printf("Crash report folder: %s\nRaising %s\n",
			            *UVellmarkCrashCollectorLibrary::GetCrashReportFolder(), CrashSignalName(Signal));
			std::fflush(stdout);
			raise(Signal);
			return Fail("telemetry: the signal did not end the process");
		}

		// The crashReport event of the handler's newest waiting payload, as compact JSON; empty when there is none.
		std::string NewestCrashEvent(const FVellmarkAnalyticsDataHandler& Handler)
		{
			const TArray<FVellmarkAnalyticsPayload> Payloads = Handler.GetPendingPayloads();
			for (auto Payload = Payloads.rbegin(); Payload != Payloads.rend(); ++Payload)
			{
				rapidjson::Document Doc;
				const std::string Body = Payload->Body.ToStdString();
				if (!ParseJsonText(Body, Doc) || !Doc.IsObject() || !Doc.HasMember("events") || !Doc["events"].IsArray())
				{
					continue;
				}
				for (const rapidjson::Value& Event : Doc["events"].GetArray())
				{
					if (Event.IsObject() && Event.HasMember("name") && Event["name"] == "crashReport")
					{
						rapidjson::StringBuffer Buffer;
						rapidjson::Writer<rapidjson::StringBuffer> Writer(Buffer);
						Event.Accept(Writer);
						return Buffer.GetString();
					}
				}
			}
			return std::string();
		}

		int RunCollect(const FParsedArgs& Args)
		{
			StartAsTheGameDoes();
			// The server may answer with the instance's exit code, which ends the process at once, as the game's
			// forced exit does: the event was not delivered, and the command says so with its own status.
			FLowLevelOutput::SetForcedExitHandler(
			    [](int32)
			    {
				    std::fflush(stdout);
				    std::fprintf(stderr, "trekwood: telemetry: the server answered with the exit code "
				                         "(ResponseExitCode): the event was not delivered; it waits in the file cache\n");
				    std::fflush(stderr);
				    ::_exit(Exit::Failed);
			    });
			if (const std::optional<std::string> Server = Args.Get("server"))
			{
				UVellmarkCrashCollectorLibrary::SetServerAddress(FString(*Server));
			}
			// The handler posts only payloads that carry a user.
			UVellmarkCrashCollectorLibrary::SetUserId(FString(Args.Get("user").value_or("GenericUser")));
			UVellmarkCrashCollectorLibrary::SetCrashCollectorEnabled(true);
			if (!UVellmarkCrashCollectorLibrary::IsCrashCollectorEnabled())
			{
				return Fail("telemetry: the crash collector stayed off (the Info.plist Boolean "
				            "\"VellmarkCrashCollector\" is true, or the crash reporter could not be enabled)");
			}
			FVellmarkAnalyticsDataHandler& Handler = *UVellmarkCrashCollectorLibrary::GetDataHandler();
			const FString Server = Handler.GetCurrentServer();
			UVellmarkCrashCollectorLibrary::SetCrashPostingEnabled(!Server.IsEmpty());
			// The collection runs from the core ticker once 5 s have passed.
			for (int Second = 0; Second < 5; ++Second)
			{
				FTicker::GetCoreTicker().Tick(1.0f);
			}
			const std::string Event = NewestCrashEvent(Handler);
			if (Event.empty())
			{
				return Fail("telemetry: no crashReport event was recorded");
			}
			// The event is the data; what became of it is said on stderr.
			std::printf("%s\n", Event.c_str());
			std::fflush(stdout);
			if (Server.IsEmpty())
			{
				std::fprintf(stderr, "No server configured: the event waits in the file cache.\n");
				return 0;
			}
			// With several addresses the one that answered its probe takes the post.
			const auto Where = [&]
			{ return HttpAddress::ForLog(Handler.GetCurrentServer().IsEmpty() ? Server : Handler.GetCurrentServer()); };
			const auto Start = std::chrono::steady_clock::now();
			while (FHttpModule::Get().NumActiveRequests() > 0 || !Handler.GetPendingPayloads().empty())
			{
				if (std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count() > TimeLimitSeconds)
				{
					std::fprintf(stderr, "trekwood: telemetry: no answer from %s within 30 s\n", *Where());
					return Exit::Limit;
				}
				// Quiet with the event still waiting: given up only once a post of it has been answered, or the
				// handler has no server left. Until then a probe or the post timer is still to come.
				if (FHttpModule::Get().NumActiveRequests() == 0 && !Handler.GetPendingPayloads().empty() &&
				    (Handler.GetPayloadPostsStarted() > 0 || Handler.GetCurrentServer().IsEmpty()))
				{
					return Fail("telemetry: " + Where().ToStdString() + " did not take the event; it waits in the "
					            "file cache");
				}
				FGameThreadTaskQueue::Get().ProcessPending();
				FTicker::GetCoreTicker().Tick(0.005f);
				std::this_thread::sleep_for(std::chrono::milliseconds(5));
			}
			std::fprintf(stderr, "Posted to %s\n", *Where());
			return 0;
		}
	} // namespace

	int RunTelemetry(const FParsedArgs& Args)
	{
		if (Args.Has("help"))
		{
			PrintHelpText(Usage);
			return 0;
		}
		const std::vector<std::string>& Words = Args.Positional();
		if (Words.size() != 1 || (Words[0] != "crash" && Words[0] != "collect"))
		{
			throw FUsageError(std::string("telemetry: say 'crash' or 'collect'\n") + Usage);
		}
		const bool bCrash = Words[0] == "crash";
		if (bCrash && (Args.Has("server") || Args.Has("user")))
		{
			throw FUsageError("telemetry: --server and --user belong to 'collect'");
		}
		if (!bCrash && Args.Has("signal"))
		{
			throw FUsageError("telemetry: --signal belongs to 'crash'");
		}
		if (const std::optional<std::string> Bundle = Args.Get("bundle"))
		{
			FMainBundle::SetBundleDir(FString(*Bundle));
		}
		return bCrash ? RunCrash(Args) : RunCollect(Args);
	}
}
