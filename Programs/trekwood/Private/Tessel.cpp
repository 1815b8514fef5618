// `trekwood tessel services` asks the remote configuration service for this client's service list, as the game does
// at start-up; `trekwood tessel asset NAME FILE` then downloads one asset into FILE beside its ETag file. The base
// address is the game configuration's [Vellmark] key named by --key.

#include "Tessel.h"

#include "Core/Async.h"
#include "Core/Ticker.h"
#include "Http/Http.h"
#include "Misc/ConfigCacheIni.h"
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
		    "asset fetches that list, then downloads the asset NAME into FILE (its ETag beside it, in FILE.etag)\n"
		    "and says whether FILE was written, left unchanged (the service answered 304, or --no-etag-check\n"
		    "found it present) or the download failed.\n"
		    "The service's base address is key KEY (default Oru) of the game configuration's [Vellmark] section:\n"
		    "Config/Game.ini of the user folder ($TREKWOOD_USER_DIR, else ~/.local/share/trekwood/) over\n"
		    "Config/DefaultGame.ini of the project folder ($TREKWOOD_PROJECT_DIR, else the checkout, which holds\n"
		    "none). The client id is --client, else [Vellmark] ClientId there.\n";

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
		const bool bServices = Positional.size() == 1 && Positional[0] == "services";
		const bool bAsset = Positional.size() == 3 && Positional[0] == "asset";
		if (!bServices && !bAsset)
		{
			throw FUsageError(std::string("tessel: say 'services' or 'asset NAME FILE'\n") + Usage);
		}
		if (bServices && Args.Has("no-etag-check"))
		{
			throw FUsageError("tessel: --no-etag-check belongs to 'asset'");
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
			return Fail("tessel: nothing started: no usable network, or [Vellmark] " + Key.ToStdString() +
			            " is not configured");
		}
		const std::optional<bool> Listed = Wait(Outcome);
		if (!Listed)
		{
			std::fprintf(stderr, "trekwood: tessel: the service list did not arrive within 30 s\n");
			return Exit::Limit;
		}
		if (!*Listed)
		{
			return Fail("tessel: the service list could not be fetched");
		}
		if (bServices)
		{
			for (const auto& [Name, Address] : Client->GetServices())
			{
				std::printf("%s = %s\n", *Name, *Address);
			}
			return 0;
		}

		const std::string& AssetName = Positional[1];
		const std::string& File = Positional[2];
		const auto Before = Identity(File);
		Outcome.reset();
		const FGuid Fetch = Client->RequestAsset(FString(File), FString(AssetName), Args.Has("no-etag-check"));
		if (!Fetch.IsValid())
		{
			return Fail("tessel: the download could not start (no \"tessel\" service over https in the list)");
		}
		const std::optional<bool> Fetched = Wait(Outcome);
		if (!Fetched)
		{
			std::fprintf(stderr, "trekwood: tessel: the asset did not arrive within 30 s\n");
			return Exit::Limit;
		}
		if (!*Fetched)
		{
			return Fail("tessel: downloading " + AssetName + " failed; " + File + " is as it was");
		}
		const auto After = Identity(File);
		std::printf("%s: %s\n", File.c_str(), Before && Before == After ? "unchanged" : "written");
		return 0;
	}
}
