/*
 * Connects the particle plugin to its host: console commands that set the two global switches, and
 * widget kinds through which fixtures create particle widgets. The commands live from
 * StartupModule to ShutdownModule, while the kinds register during static initialisation. The
 * level-of-detail switch is read when nodes resolve their assets, the threading switch when paint
 * data is prepared.
 */
#include "Widget/UIParticleModule.h"

#include "HAL/IConsoleManager.h"
#include "Misc/Paths.h"
#include "Modules/ModuleManager.h"
#include "UMG/WidgetFixture.h"
#include "Widget/UIParticleAssetFile.h"
#include "Widget/UIParticleUtility.h"
#include "Widget/UIParticleWidgets.h"

#include <algorithm>
#include <filesystem>
#include <type_traits>

// Negative means no replacement: ResolveLevelOfDetail then returns the asset itself.
int32 GUIParticleLOD = -1;
bool GUIParticleMultiThread = false;

namespace
{
	struct FUIParticleCommand
	{
		const char* Name;
		const char* Help;
		void (*Handler)(const TArray<FString>&);
	};

	const FUIParticleCommand UIParticleCommands[4] = {
	    {"uiparticle.SetUIParticleLOD", "Set UIParticle's LOD", &FUIParticleModule::SetUIParticleLOD},
	    {"uiparticle.GetUIParticleLOD", "Print UIParticle's LOD", &FUIParticleModule::GetUIParticleLOD},
	    {"uiparticle.SetMultiThread", "Set UIParticle's MultiThread", &FUIParticleModule::SetMultiThread},
	    {"uiparticle.GetMultiThread", "Print UIParticle's MultiThread", &FUIParticleModule::GetMultiThread},
	};
} // namespace

void FUIParticleModule::StartupModule()
{
	// Each command keeps its table index in ConsoleObjects, so the table, this count and that
	// array must grow together.
	for (int32 Index = 0; Index < 4; ++Index)
	{
		const FUIParticleCommand& Command = UIParticleCommands[Index];
		ConsoleObjects[Index] = IConsoleManager::Get().RegisterConsoleCommand(
		    Command.Name, Command.Help, FConsoleCommandWithArgsDelegate::CreateStatic(Command.Handler), ECVF_Default);
	}
}

void FUIParticleModule::ShutdownModule()
{
	for (IConsoleObject*& Object : ConsoleObjects)
	{
		if (Object)
		{
			IConsoleManager::Get().UnregisterConsoleObject(Object, true);
			// Cleared so that a second shutdown does not unregister the same object again.
			Object = nullptr;
		}
	}
}

void FUIParticleModule::SetUIParticleLOD(const TArray<FString>& Args)
{
	// With no argument or more than one the command leaves the level as it was.
	if (Args.size() == 1)
	{
		GUIParticleLOD = FCString::Strtoi(*Args[0], nullptr, 10);
	}
}

void FUIParticleModule::SetMultiThread(const TArray<FString>& Args)
{
	if (Args.size() == 1)
	{
		// Only the number 1 switches threading on; 0 and 2 both switch it off.
		GUIParticleMultiThread = FCString::Strtoi(*Args[0], nullptr, 10) == 1;
	}
}

// The help texts say these print the value, but the commands have always been silent; content may rely on that.
void FUIParticleModule::GetUIParticleLOD(const TArray<FString>& Args)
{
	(void)Args;
}

void FUIParticleModule::GetMultiThread(const TArray<FString>& Args)
{
	(void)Args;
}

namespace
{
	// The assets a fixture's particle widget plays, owned by the widget so that they live as long as it does.
	class UUIParticleFixtureAssets : public UObject
	{
	public:
		FUIParticleAssetLibrary Library{FPaths::ProjectContentDir()};
	};

	// "Asset": a file in the content folder, named as particle assets name each other ("UIParticles/Fountain.json").
	template <typename AssetType>
	AssetType* LoadFixtureAsset(UObject& Widget, const FFixtureValue& Value)
	{
		const std::string Relative = Value.AsString().ToStdString();
		const std::filesystem::path RelativePath(Relative);
		// The test goes by path component, so "UIParticles/../x.json" is refused while a file
		// named "a..b.json" passes.
		if (Relative.empty() || RelativePath.is_absolute() ||
		    std::any_of(RelativePath.begin(), RelativePath.end(), [](const auto& Part) { return Part == ".."; }))
		{
			Value.Fail("a particle asset is a path inside the content folder, without \"..\"");
		}
		// Made with the widget as its outer, and anew for each load, so widgets do not share a
		// library.
		UUIParticleFixtureAssets* Assets = NewObject<UUIParticleFixtureAssets>(&Widget);
		const FString File = Assets->Library.GetContentDir() + FString(Relative);
		FString Error;
		AssetType* Asset = nullptr;
		// The two loaders return different asset types; if constexpr compiles only the branch
		// whose result fits Asset.
		if constexpr (std::is_same_v<AssetType, UUIParticleEmitterAsset>)
		{
			Asset = Assets->Library.LoadEmitterFile(File, Error);
		}
		else
		{
			Asset = Assets->Library.LoadEffectFile(File, Error);
		}
		if (!Asset)
		{
			Value.Fail(Error.ToStdString());
		}
		return Asset;
	}

	// The setter's cast relies on the factory beside it: a target of this kind must have been made
	// as a WidgetType.
	template <typename WidgetType, typename AssetType>
	FWidgetKind ParticleWidgetKind(const char* Name)
	{
		return FWidgetKind{
		    Name,
		    [](UObject* Outer) { return NewObject<WidgetType>(Outer); },
		    {
		        {"Asset", [](UObject& Target, const FFixtureValue& Value)
		         { static_cast<WidgetType&>(Target).Asset = LoadFixtureAsset<AssetType>(Target, Value); }},
		        MakeWidgetProperty("bPlayParticle", &WidgetType::bPlayParticle),
		    },
		    {},
		    nullptr};
	}

	// The particle widgets as fixtures name them; they register with the module, like every module's kinds.
	const FWidgetKindRegistrar UIParticleKind(ParticleWidgetKind<UUIParticle, UUIParticleAsset>("UIParticle"));
	const FWidgetKindRegistrar
	    UIParticleEmitterKind(ParticleWidgetKind<UUIParticleEmitter, UUIParticleEmitterAsset>("UIParticleEmitter"));
} // namespace

IMPLEMENT_MODULE(FUIParticleModule, UIParticle)
