// `trekwood check`: starts the game instance over the content folder as the app does, its fatal error a failed check.

#include "Check.h"

#include "GameInstance/WGGameInstance.h"
#include "Misc/App.h"
#include "Misc/FatalError.h"
#include "Misc/Paths.h"
#include "Modules/ModuleManager.h"

#include <cstdio>
#include <filesystem>

// At global scope, where the modules define their link symbols.
static void LinkBundleFactsModule()
{
	LINK_STATIC_MODULE(VellmarkBundleUtils);
}

namespace Trekwood
{
	bool CheckGameInstance(FCheckContext& Context, std::string& Error)
	{
		// A content folder made for another check (its database named by --db, its database naming no scripts) does
		// not start: the game-database and event-script steps tell what the game would do with it.
		// Its start-up would stop at the first fault of the database or the scripts, which their steps name.
		if (!Context.LoadedGameDB || !Context.LoadedEvents)
		{
			std::printf("Game instance: not checked (the %s did not load)\n",
			            Context.LoadedGameDB ? "event scripts" : "game database");
			return true;
		}
		std::error_code Missing;
		if (!std::filesystem::is_directory(Context.ContentDir + "Events", Missing) ||
		    !std::filesystem::is_regular_file(Context.ContentDir + "DB/GameDB.json", Missing))
		{
			std::printf("Game instance: not started (the content folder has no DB/GameDB.json or no Events folder)\n");
			return true;
		}
		// The edition flags are the bundle's answers, as on the device.
		LinkBundleFactsModule();
		FModuleManager::Get().LoadModule("VellmarkBundleUtils");
		FPaths::SetProjectContentDir(FString(Context.ContentDir));
		auto Instance = std::make_unique<UWGGameInstance>();
		bool bStarted = false;
		{
			FScopedFatalErrorHandler Throw([](const FString& Message) { throw FFatalErrorException(*Message); });
			try
			{
				Instance->Init();
				bStarted = true;
			}
			catch (const FFatalErrorException& Fatal)
			{
				Error = std::string("game instance: ") + Fatal.what();
			}
		}
		if (bStarted)
		{
			size_t Includes = 0;
			for (const auto& Script : Instance->GameDB.GeneratedEventScripts)
			{
				Includes += Script.Name.rfind("Include/", 0) == 0 ? 1 : 0;
			}
			std::printf("Game instance: database loaded, %zu event scripts loaded (%zu include scripts), PId %s, "
			            "gold %s, .bne bundle %s, cheats %s\n",
			            Instance->EventDatabase.Events.size(), Includes, *GetVellmarkPId(),
			            UWGGameInstance::IsGold() ? "yes" : "no", UWGGameInstance::IsBneBundle() ? "yes" : "no",
			            FApp::GetEnableCheats() ? "on" : "off");
			Instance->Shutdown();
		}
		return bStarted;
	}
} // namespace Trekwood
