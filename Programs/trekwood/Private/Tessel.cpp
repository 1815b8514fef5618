// `trekwood tessel services` asks the remote configuration service for this client's service list, as the game does
// at start-up; `trekwood tessel asset NAME FILE` then downloads one asset into FILE beside its ETag file. The base
// address is the game configuration's [Vellmark] key named by --key.

#include "Tessel.h"

#include "Core/Async.h"
#include "Core/Ticker.h"
#include "Core/Utf8.h"
#include "Http/Http.h"
#include "Misc/ConfigCacheIni.h"
#include "OutputFile.h"
#include "TesselAddress.h"
#include "TesselClient.h"

#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <optional>
#include <thread>

namespace Trekwood
{
	namespace
	{
		constexpr const char* Usage =
		    "Usage: trekwood tessel services [--key KEY] [--client ID]\n"
		    "       trekwood tessel asset NAME FILE [--key KEY] [--client ID] [--no-etag-check]\n"
		    "\n"
		    "services prints the service list of this client's data centre, one 'name = address' a line.\n"
		    "asset fetches that list, then downloads the asset NAME into FILE (its ETag beside it, in FILE.etag) and\n"
		    "says whether FILE was written, left unchanged (the service answered 304, or --no-etag-check found it\n"
		    "present) or the download failed. FILE - is standard output: the asset is fetched whole and no ETag\n"
		    "is kept. An asset larger than 64 MiB, or an answer of the service over its bound, fails.\n"
		    "The service's base address is key KEY (default Oru) of the game configuration's [Vellmark] section:\n"
		    "Config/Game.ini of the user folder ($TREKWOOD_USER_DIR, else ~/.local/share/trekwood/) over\n"
		    "Config/DefaultGame.ini of the project folder ($TREKWOOD_PROJECT_DIR, else the checkout, which holds\n"
		    "none). The client id is --client, else [Vellmark] ClientId there.\n"
		    "The example needs a service first, such as the stand-in: python3\n"
		    "Plugins/Platform/VellmarkTessel/Tests/tessel_stub.py RULES.json LOG.jsonl (RULES.json holding {})\n"
		    "prints its port; put [Vellmark] and Oru=http://127.0.0.1:PORT/ in the user folder's Config/Game.ini.\n"
		    "Text of the service's printed here has its control characters and invalid UTF-8 shown as \\xNN.\n";

		constexpr double TimeLimitSeconds = 30.0;

		// Runs frames until the chain reports; none when it has not within the limit.
		std::optional<bool> Wait(const std::optional<bool>& Outcome)
		{
			const auto Start = std::chrono::steady_clock::now();
			while (!Outcome)
			{
				if (std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count() > TimeLimitSeconds)
				{
					return std::nullopt;
				}
				FGameThreadTaskQueue::Get().ProcessPending();
				FTicker::GetCoreTicker().Tick(0.005f);
				std::this_thread::sleep_for(std::chrono::milliseconds(5));
			}
			return Outcome;
		}

		// The asset on standard output, through the program's one writer of outputs.
		class FStandardOutputAsset : public FTesselClient::IAssetOutput
		{
		public:
			explicit FStandardOutputAsset(FOutputFile& InOutput)
			    : Output(InOutput)
			{
			}
			bool Write(const uint8* Data, size_t Size, FString& OutError) override
			{
				if (!Output.Write(Data, Size))
				{
					OutError = FString(Output.Error());
					return false;
				}
				return true;
			}
			bool Close(bool bWhole, FString& OutError) override
			{
				if (!bWhole)
				{
					Output.Discard();
					return false;
				}
				if (!Output.Close())
				{
					OutError = FString(Output.Error());
					return false;
				}
				return true;
			}

		private:
			FOutputFile& Output;
		};

		// The client's reason as the command says it, its first letter lower-cased after the command's "tessel: ".
		std::string Reason(const FTesselClient& Client)
		{
			std::string Text = Client.GetLastFailureReason().ToStdString();
			if (!Text.empty() && Text[0] >= 'A' && Text[0] <= 'Z' && (Text.size() < 2 || Text[1] < 'A' || Text[1] > 'Z'))
			{
				Text[0] = static_cast<char>(Text[0] - 'A' + 'a');
			}
			return Text.empty() ? std::string("no reason given") : Text;
		}

		// Device and inode and change time: whether the file was replaced (downloads always replace it whole).
		std::optional<std::tuple<dev_t, ino_t, long, long>> Identity(const std::string& Path)
		{
			struct stat Info{};
			if (::stat(Path.c_str(), &Info) != 0)
			{
				return std::nullopt;
			}
			return std::make_tuple(Info.st_dev, Info.st_ino, static_cast<long>(Info.st_mtim.tv_sec),
			                       static_cast<long>(Info.st_mtim.tv_nsec));
		}
	}

	int RunTessel(const FParsedArgs& Args)
	{
		if (Args.Has("help"))
		{
			PrintHelpText(Usage);
			return 0;
		}
		const std::vector<std::string>& Positional = Args.Positional();
		const bool bServices = !Positional.empty() && Positional[0] == "services";
		const bool bAsset = !Positional.empty() && Positional[0] == "asset";
		if (!bServices && !bAsset)
		{
			throw FUsageError("tessel: say 'services' or 'asset NAME FILE'");
		}
		ExpectPositionals(Args, bAsset ? 3 : 1,
		                  Positional.size() == 1 ? "asset needs the asset's NAME and the FILE to keep it in"
		                                         : "asset needs the FILE to keep " + Positional[1] + " in");
		if (bServices && Args.Has("no-etag-check"))
		{
			throw FUsageError("tessel: --no-etag-check belongs to 'asset'");
		}
		const bool bToStandardOutput = bAsset && NamesStandardOutput(Positional[2]);
		if (bToStandardOutput && Args.Has("no-etag-check"))
		{
			throw FUsageError("tessel: --no-etag-check keeps a FILE that is present, and standard output keeps no "
			                  "asset or ETag: give a file name");
		}
		const FString Key(Args.Get("key").value_or("Oru"));
		FString ClientId(Args.Get("client").value_or(""));
		if (ClientId.IsEmpty())
		{
			FConfigCacheIni::Get().GetString("Vellmark", "ClientId", ClientId, GGameIni);
		}
		// An empty id would still ask, for no client, and fail with no reason.
		if (ClientId.IsEmpty())
		{
			throw FUsageError("tessel: no client id: give --client ID, or set ClientId in the [Vellmark] section of "
			                  "Config/Game.ini in the user folder");
		}
		// The client refuses such a name too; saying so first keeps every request from going out.
		if (bAsset && TesselAddress::HasDotSegment(FString(Positional[1])))
		{
			return Fail("tessel: the asset name '" + Positional[1] + "' has a '.' or '..' segment, which would ask for "
			            "something outside the service's assets");
		}

		FHttpModule::Get();
		auto Client = std::make_shared<FTesselClient>();
		std::optional<bool> Outcome;
		Client->OnCompletion.BindLambda([&Outcome](const FGuid&, bool bSuccess) { Outcome = bSuccess; });

		const FGuid Lookup = Client->InitializeAPI(Key, ClientId);
		if (!Lookup.IsValid())
		{
			return Fail("tessel: nothing started: " + Reason(*Client));
		}
		const std::optional<bool> Listed = Wait(Outcome);
		if (!Listed)
		{
			std::fprintf(stderr, "trekwood: tessel: the service list did not arrive within 30 s\n");
			return Exit::Limit;
		}
		if (!*Listed)
		{
			return Fail("tessel: the service list could not be fetched: " + Reason(*Client));
		}
		if (bServices)
		{
			for (const auto& [Name, Address] : Client->GetServices())
			{
				std::printf("%s = %s\n", Utf8::Escaped(Name.View()).c_str(), Utf8::Escaped(Address.View()).c_str());
			}
			return 0;
		}

		const std::string& AssetName = Positional[1];
		const std::string& File = Positional[2];
		const auto Before = bToStandardOutput ? std::nullopt : Identity(File);
		Outcome.reset();
		FOutputFile Output;
		if (bToStandardOutput)
		{
			// Whatever the command says goes to stderr, so it must not wait in stdout's buffer behind the asset.
			std::fflush(stdout);
			Output.Open(File);
		}
		const FGuid Fetch = bToStandardOutput
		                        ? Client->RequestAssetInto(FString(AssetName), std::make_shared<FStandardOutputAsset>(Output))
		                        : Client->RequestAsset(FString(File), FString(AssetName), Args.Has("no-etag-check"));
		if (!Fetch.IsValid())
		{
			return Fail("tessel: the download could not start: " + Reason(*Client));
		}
		const std::optional<bool> Fetched = Wait(Outcome);
		if (!Fetched)
		{
			std::fprintf(stderr, "trekwood: tessel: the asset did not arrive within 30 s\n");
			return Exit::Limit;
		}
		if (!*Fetched)
		{
			const std::string Said = "tessel: downloading " + AssetName + " failed: " + Reason(*Client);
			if (bToStandardOutput)
			{
				// What reached standard output before the failure cannot be taken back.
				return Client->WasLastFailureAWrite() ? FailContent(Said) : Fail(Said);
			}
			return Client->WasLastFailureAWrite() ? FailContent(Said + "; " + File + " is as it was")
			                                      : Fail(Said + "; " + File + " is as it was");
		}
		if (bToStandardOutput)
		{
			std::fprintf(ReportStreamFor(File), "%s: written\n", File.c_str());
			return 0;
		}
		const auto After = Identity(File);
		std::printf("%s: %s\n", File.c_str(), Before && Before == After ? "unchanged" : "written");
		return 0;
	}
}
