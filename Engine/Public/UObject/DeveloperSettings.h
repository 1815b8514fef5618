#pragma once

// Developer settings: objects whose fields load from one section of a configuration branch. A settings class names
// its branch and section and lists its fields once, in DescribeConfig; loading reads every listed key that is
// present (a missing or unreadable key keeps the field's default, an unreadable one with a warning), and saving writes
// every listed field to the user's configuration.
//
//   class USimulationSettings : public UDeveloperSettings
//   {
//   public:
//       USimulationSettings() : UDeveloperSettings(GGameIni, "/Script/HWGSimulation.SimulationSettings") {}
//       FString DebugDatabase;
//       float PlaySpeed = 1.0f;
//   protected:
//       void DescribeConfig(FConfigPropertyBinder& Binder) override
//       {
//           Binder.Property("DebugDatabase", DebugDatabase);
//           Binder.Property("PlaySpeed", PlaySpeed);
//       }
//   };
//   const USimulationSettings* Settings = GetDefault<USimulationSettings>();
//
// A field type needs LexToString and LexTryParseString overloads; lists and sets of such types are lists of ini
// values.

#include "Logging/LogMacros.h"
#include "Misc/ConfigCacheIni.h"
#include "UObject/Object.h"

class FConfigPropertyBinder
{
public:
	enum class EMode
	{
		Load,
		Save,
	};

	FConfigPropertyBinder(EMode InMode, FConfigCacheIni& InConfig, FString InBranch, FString InSection)
	    : Mode(InMode)
	    , Config(InConfig)
	    , Branch(std::move(InBranch))
	    , Section(std::move(InSection))
	{
	}

	template <typename T>
	void Property(const char* Key, T& Value)
	{
		if (Mode == EMode::Save)
		{
			Config.SetString(Section, Key, LexToString(Value), Branch);
			return;
		}
		FString Text;
		if (!Config.GetString(Section, Key, Text, Branch))
		{
			return;
		}
		T Parsed{};
		if (LexTryParseString(Parsed, Text))
		{
			Value = std::move(Parsed);
		}
		else
		{
			UE_LOG(LogConfig, Warning, "[%s] %s=%s in %s cannot be read; keeping the default", *Section, Key, *Text,
			       *Branch);
		}
	}

	template <typename T>
	void Property(const char* Key, TArray<T>& Values)
	{
		if (Mode == EMode::Save)
		{
			TArray<FString> Texts;
			for (const T& Value : Values)
			{
				Texts.push_back(LexToString(Value));
			}
			Config.SetArray(Section, Key, Texts, Branch);
			return;
		}
		FConfigFile Merged = Config.GetBranchCopy(Branch);
		if (!Merged.HasKey(Section, Key))
		{
			return;
		}
		TArray<FString> Texts;
		Merged.GetArray(Section, Key, Texts);
		TArray<T> Parsed;
		for (const FString& Text : Texts)
		{
			T Item{};
			if (!LexTryParseString(Item, Text))
			{
				UE_LOG(LogConfig, Warning, "[%s] %s=%s in %s cannot be read; keeping the default", *Section, Key, *Text,
				       *Branch);
				return;
			}
			Parsed.push_back(std::move(Item));
		}
		Values = std::move(Parsed);
	}

	// A set is written and read as the list of its members.
	template <typename T>
	void Property(const char* Key, TSet<T>& Values)
	{
		TArray<T> List(Values.begin(), Values.end());
		Property(Key, List);
		if (Mode == EMode::Load)
		{
			Values = TSet<T>(List.begin(), List.end());
		}
	}

	EMode GetMode() const { return Mode; }

private:
	EMode Mode;
	FConfigCacheIni& Config;
	FString Branch;
	FString Section;
};

class UDeveloperSettings : public UObject
{
public:
	UDeveloperSettings(FString InConfigBranch, FString InSectionName)
	    : ConfigBranch(std::move(InConfigBranch))
	    , SectionName(std::move(InSectionName))
	{
	}

	const FString& GetConfigBranch() const { return ConfigBranch; }
	const FString& GetSectionName() const { return SectionName; }
	virtual FName GetContainerName() const { return FName("Project"); }
	virtual FName GetCategoryName() const { return FName("Game"); }

	// Loads from GConfig (or Config).
	void LoadConfig() { LoadConfig(FConfigCacheIni::Get()); }
	void LoadConfig(FConfigCacheIni& Config);
	// Writes every field to the user's configuration and flushes the branch; false when the write failed.
	bool SaveConfig() { return SaveConfig(FConfigCacheIni::Get()); }
	bool SaveConfig(FConfigCacheIni& Config);

	void PostInitProperties() override { LoadConfig(); }

protected:
	virtual void DescribeConfig(FConfigPropertyBinder& Binder) = 0;

private:
	FString ConfigBranch;
	FString SectionName;
};
