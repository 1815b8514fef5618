// `trekwood particles describe ASSET` lists a UI particle asset as the plug-in reads it, so that an author can see
// what a hand-written file means: each field with its value, marked when it is the default, and each property's
// value over a particle's life at the two ends and the middle of its random range.

#include "Particles.h"

#include "Materials/MaterialInterface.h"
#include "Widget/UIParticleAssetFile.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <map>

namespace Trekwood
{
	namespace
	{
		constexpr const char* Usage =
		    "Usage: trekwood particles describe ASSET [--content DIR]\n"
		    "\n"
		    "Reads ASSET, a UI particle file (an emitter asset, or a particle asset when its name ends in\n"
		    "\".effect.json\"), with its references resolved inside the content folder, and prints each field as\n"
		    "\"<Field> = <value>\", followed by \" (default)\" when a new asset has the same value.\n"
		    "Below each property, one line per time t of 0, 0.5 and 1 (t stands for the life percent, the life\n"
		    "time and the emit time alike): \"  t <t>: <value> | <value> | <value>\" for random factors 0, 0.5 and\n"
		    "1, a number, \"(x, y)\" or \"(r, g, b, a)\" by the property's type.\n"
		    "\n"
		    "Usage: trekwood particles simulate ASSET --frames N --fps F --seed S [--size WxH] [--multithread]\n"
		    "\n"
		    "Drives one root of the emitter asset ASSET for N frames of 1/F s on a clock that moves by the frame\n"
		    "time, with random seed S, on a widget of WxH (default 200x200). For each second of simulated time it\n"
		    "prints the live particles per depth, the particles spawned and finished (their life and their\n"
		    "children's over) and the pool's capacity, and at the end a hash of every node. --multithread splits\n"
		    "large levels over four workers; the hash is the same.\n"
		    "\n"
		    "ASSET '-' reads standard input, as an emitter asset; its references resolve in the content folder as\n"
		    "every asset's do.\n";

		std::string Number(float Value)
		{
			char Buffer[32];
			const auto Result = std::to_chars(Buffer, Buffer + sizeof(Buffer), Value);
			return std::string(Buffer, Result.ptr);
		}

		std::string Evaluate(const FUIParticleProperty& Property, float Time, float Factor)
		{
			switch (Property.Type)
			{
			case EUIParticlePropertyType::Vector2D:
			case EUIParticlePropertyType::Vector2DRange:
			{
				const FVector2D Value = Property.GetVector2D(Time, Time, Time, Factor, Factor);
				return "(" + Number(Value.X) + ", " + Number(Value.Y) + ")";
			}
			case EUIParticlePropertyType::LinearColorCurve:
			case EUIParticlePropertyType::LinearColorCurveRange:
			{
				const FLinearColor Value = Property.GetLinearColor(Time, Time, Time, Factor, Factor, Factor, Factor);
				return "(" + Number(Value.R) + ", " + Number(Value.G) + ", " + Number(Value.B) + ", " +
				       Number(Value.A) + ")";
			}
			default:
				return Number(Property.GetFloat(Time, Time, Time, Factor));
			}
		}

		void PrintFields(const TArray<FUIParticleFieldText>& Fields)
		{
			for (const FUIParticleFieldText& Field : Fields)
			{
				std::printf("%s = %s%s\n", *Field.Name, *Field.Value, Field.bDefault ? " (default)" : "");
				if (!Field.Property)
				{
					continue;
				}
				for (const float Time : {0.0f, 0.5f, 1.0f})
				{
					std::printf("  t %s: %s | %s | %s\n", Number(Time).c_str(),
					            Evaluate(*Field.Property, Time, 0.0f).c_str(),
					            Evaluate(*Field.Property, Time, 0.5f).c_str(),
					            Evaluate(*Field.Property, Time, 1.0f).c_str());
				}
			}
		}
	} // namespace

	UObject* LoadParticleAssetArgument(FUIParticleAssetLibrary& Library, const std::string& File, FString& Error)
	{
		if (File != "-")
		{
			return Library.LoadFile(FString(File), Error);
		}
		// Standard input has no name to tell its kind by: it holds an emitter asset, as a plain ".json" does.
		std::string Text;
		std::string Why;
		if (!ReadInputFile(File, Text, Why))
		{
			Error = FString(Why);
			return nullptr;
		}
		UObject* Asset = Library.LoadEmitterFromString(Text, FString(File), Error);
		// The library names what it read by its absolute path: standard input keeps the name it was given.
		std::error_code Ec;
		const std::string Absolute = std::filesystem::absolute(File, Ec).string();
		std::string Said = Error.ToStdString();
		if (!Asset && !Ec && Said.compare(0, Absolute.size() + 1, Absolute + ":") == 0)
		{
			Error = FString(File + Said.substr(Absolute.size()));
		}
		return Asset;
	}

	int RunParticles(const FParsedArgs& Args)
	{
		if (Args.Has("help"))
		{
			PrintHelpText(Usage);
			return 0;
		}
		const std::vector<std::string>& Positional = Args.Positional();
		if (!Positional.empty() && Positional[0] == "simulate")
		{
			return RunParticlesSimulate(Args);
		}
		if (Positional.empty() || Positional[0] != "describe")
		{
			throw FUsageError(Positional.empty() ? "give a job: describe ASSET or simulate ASSET"
			                                     : "unknown job '" + Positional[0] + "' (describe, simulate)");
		}
		if (Positional.size() != 2)
		{
			throw FUsageError("describe takes one asset file");
		}
		const FString File(Positional[1]);
		if (Positional[1] != "-" && (GetUIParticleAssetKind(File) == EUIParticleAssetKind::Texture ||
		                             GetUIParticleAssetKind(File) == EUIParticleAssetKind::Unknown))
		{
			throw FUsageError("'" + Positional[1] + "' is no UI particle asset file (.json)");
		}
		FUIParticleAssetLibrary Library(FString(ResolveContentDir(Args)));
		FString Error;
		UObject* Asset = LoadParticleAssetArgument(Library, Positional[1], Error);
		if (!Asset)
		{
			return FailContent(Error.ToStdString());
		}
		if (const UUIParticleEmitterAsset* Emitter = Cast<UUIParticleEmitterAsset>(Asset))
		{
			std::printf("Emitter asset %s\n", *File);
			PrintFields(DescribeUIParticleEmitterAsset(*Emitter, Library));
		}
		else if (const UUIParticleAsset* Effect = Cast<UUIParticleAsset>(Asset))
		{
			std::printf("Particle asset %s\n", *File);
			PrintFields(DescribeUIParticleAsset(*Effect, Library));
		}
		else
		{
			const UMaterialInterface* Material = Cast<UMaterialInterface>(Asset);
			std::printf("Material %s\n", *File);
			for (const auto& [Name, Value] : Material->GetScalarParameterDefaults())
			{
				std::printf("%s = %s\n", *Name.ToString(), Number(Value).c_str());
			}
		}
		return 0;
	}

	bool CheckUIParticles(FCheckContext& Context, std::string& Error)
	{
		const std::filesystem::path Folder = std::filesystem::path(Context.ContentDir) / "UIParticles";
		std::vector<std::filesystem::path> Files;
		std::error_code Ec;
		if (!std::filesystem::exists(Folder, Ec) && !Ec)
		{
			std::printf("UI particles: none (no UIParticles folder)\n");
			return true;
		}
		if (std::filesystem::is_directory(Folder, Ec))
		{
			for (const auto& Entry : std::filesystem::recursive_directory_iterator(Folder, Ec))
			{
				if (Entry.is_regular_file() &&
				    GetUIParticleAssetKind(FString(Entry.path().string())) != EUIParticleAssetKind::Unknown)
				{
					Files.push_back(Entry.path());
				}
			}
		}
		if (Ec)
		{
			Error = "cannot list " + Folder.string() + ": " + Ec.message();
			return false;
		}
		std::sort(Files.begin(), Files.end());
		FUIParticleAssetLibrary Library{FString(Context.ContentDir)};
		std::map<EUIParticleAssetKind, int32> Counts;
		// Every file that does not load is named once, not only the first; one that does not load only because a
		// file it refers to does not is told beside the faults, naming that file.
		std::map<std::string, std::string> Broken; // reference path -> the loader's reason
		std::vector<std::pair<std::string, std::string>> Blocked; // file -> the broken file it refers to
		const std::filesystem::path Root = std::filesystem::absolute(Context.ContentDir, Ec).lexically_normal();
		for (const std::filesystem::path& File : Files)
		{
			FString Problem;
			FString Faulty;
			if (Library.LoadFile(FString(File.string()), Problem, &Faulty))
			{
				++Counts[GetUIParticleAssetKind(FString(File.string()))];
				continue;
			}
			const std::string Own =
			    std::filesystem::absolute(File, Ec).lexically_normal().lexically_relative(Root).generic_string();
			const std::string About = Faulty.IsEmpty() ? Own : Faulty.ToStdString();
			Broken.emplace(About, Problem.ToStdString());
			if (About != Own)
			{
				Blocked.emplace_back(Own, About);
			}
		}
		if (!Broken.empty())
		{
			std::printf("UI particles: %zu of %zu files do not load\n", Broken.size() + Blocked.size(), Files.size());
			for (const auto& [File, Cause] : Blocked)
			{
				std::printf("  %s: not loaded: it refers to %s, which does not load\n", File.c_str(), Cause.c_str());
			}
			for (const auto& [File, Problem] : Broken)
			{
				Error += Problem + "\n";
			}
			return false;
		}
		std::printf("UI particles: %d emitter assets, %d particle assets, %d materials, %d textures under "
		            "UIParticles/\n",
		            Counts[EUIParticleAssetKind::Emitter], Counts[EUIParticleAssetKind::Effect],
		            Counts[EUIParticleAssetKind::Material], Counts[EUIParticleAssetKind::Texture]);
		return true;
	}
} // namespace Trekwood
