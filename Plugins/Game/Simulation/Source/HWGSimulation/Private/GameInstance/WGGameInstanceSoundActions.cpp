// The sound shortcuts of the game instance: a value becomes the text its bank knows it by, and one Blueprint event
// carries it to the content, which drives the sound bridge. Native code never calls the sound engine from here.

#include "GameInstanceContentSupport.h"
#include "GameInstance/SoundActions.h"
#include "GameInstance/WGGameInstance.h"

#include <cmath>

namespace
{
	// Entries are looked up by the numeric value of EAumbraTags, so TREKWOOD_AUMBRA_TAGS has to
	// list the tags in the enum's order. Each entry is the tag's own identifier turned to text, so
	// renaming a tag also changes the text sent to the content.
	constexpr const char* AumbraTagTexts[] = {
#define TREKWOOD_AUMBRA_TAG_TEXT(Name) #Name,
	    TREKWOOD_AUMBRA_TAGS(TREKWOOD_AUMBRA_TAG_TEXT)
#undef TREKWOOD_AUMBRA_TAG_TEXT
	};

	// The volume variables by EVolumeTypes value; Master's is also that of any value past the end.
	constexpr const char* VolumeVariableNames[] = {
	    "$master_volume", "WG_GP_MUSIC_Volume", "WG_GP_SFX_Volume", "WG_GP_AMB_Volume", "WG_GP_FOL_Volume", "WG_GP_UI_Volume",
	};

	// Below Low gives Low, above High gives High, and not a number gives High.
	float ClampOrHigh(float Value, float Low, float High)
	{
		// Tested first because both comparisons below are false for not-a-number, which would then
		// pass through unclamped.
		if (std::isnan(Value))
		{
			return High;
		}
		// With a range of 0 to 100, 130 gives 100, -5 gives 0 and 42 stays 42.
		return Value < Low ? Low : (Value > High ? High : Value);
	}

	// The game instance to raise a sound event on, or null after a warning naming the shortcut.
	UWGGameInstance* SoundTarget(const UObject* WorldObject, const char* Shortcut)
	{
		// The event goes to the instance reached from the caller's world object, not to the object
		// the shortcut was called on.
		UWGGameInstance* Game = GameInstanceOfWorld(WorldObject);
		if (!Game)
		{
			UE_LOG(LogWGGameInstance, Warning, "%s: the world object reaches no game instance of the game; no sound event raised",
			       Shortcut);
		}
		return Game;
	}

	// One body serves the five action enums: the enum type of Action selects the matching
	// GetSoundActionGuid at compile time, so a new action enum needs its own version of that
	// function.
	template <typename TAction>
	void StartAction(TAction Action, const UObject* WorldObject, const char* Shortcut)
	{
		if (UWGGameInstance* Game = SoundTarget(WorldObject, Shortcut))
		{
			Game->StartAumbraAction(FString(GetSoundActionGuid(Action)));
		}
	}
} // namespace

const char* GetVolumeVariableName(EVolumeTypes VolumeType)
{
	// The unsigned cast turns a negative value into a very large one, so the single upper bound
	// test below covers both ends.
	const auto Index = static_cast<uint32>(VolumeType);
	// The table has six entries: 5 gives WG_GP_UI_Volume, while 6 fails the test and falls back to
	// entry 0.
	return VolumeVariableNames[Index < std::size(VolumeVariableNames) ? Index : 0];
}

const char* GetAumbraTagText(EAumbraTags Tag)
{
	const auto Index = static_cast<uint32>(Tag);
	// A value past the table gives empty text rather than null, so callers can build an FString
	// from it directly.
	return Index < std::size(AumbraTagTexts) ? AumbraTagTexts[Index] : "";
}

const char* GetAumbraNotificationSetText(EAumbraNotificationSets NotificationSet)
{
	// A single set has a text of its own; any other value gives empty text.
	return NotificationSet == EAumbraNotificationSets::Container_Notification_Set ? "Container Notification Set" : "";
}

void UWGGameInstance::StartAumbraMusicAction(EAumbraActions_Music Action, const UObject* WorldObject)
{
	StartAction(Action, WorldObject, "StartAumbraMusicAction");
}

void UWGGameInstance::StartAumbraUIAction(EAumbraActions_UI Action, const UObject* WorldObject)
{
	StartAction(Action, WorldObject, "StartAumbraUIAction");
}

void UWGGameInstance::StartAumbraSfxAction(EAumbraActions_Sfx Action, const UObject* WorldObject)
{
	StartAction(Action, WorldObject, "StartAumbraSfxAction");
}

void UWGGameInstance::StartAumbraFoleyAction(EAumbraActions_Foley Action, const UObject* WorldObject)
{
	StartAction(Action, WorldObject, "StartAumbraFoleyAction");
}

void UWGGameInstance::StartAumbraAmbientAction(EAumbraActions_Ambient Action, const UObject* WorldObject)
{
	StartAction(Action, WorldObject, "StartAumbraAmbientAction");
}

void UWGGameInstance::SetAumbraVolume(EVolumeTypes VolumeType, float VolumeValue, const UObject* WorldObject)
{
	if (UWGGameInstance* Game = SoundTarget(WorldObject, "SetAumbraVolume"))
	{
		// Volumes run from 0 to 100. Not-a-number becomes 100, and an unknown volume type sets the
		// master volume, because of the fallbacks in the two helpers.
		Game->SetAumbraVariable(FString(GetVolumeVariableName(VolumeType)), ClampOrHigh(VolumeValue, 0.0f, 100.0f));
	}
}

void UWGGameInstance::SetAumbraTimeOfDay(float Hour24, const UObject* WorldObject)
{
	if (UWGGameInstance* Game = SoundTarget(WorldObject, "SetAumbraTimeOfDay"))
	{
		// The hour is clamped, not wrapped: 25 becomes 24 rather than 1, and -1 becomes 0 rather
		// than 23.
		Game->SetAumbraVariable(FString(TimeOfDayVariableName), ClampOrHigh(Hour24, 0.0f, 24.0f));
	}
}

void UWGGameInstance::AddAumbraTag(EAumbraTags Tag, const UObject* WorldObject)
{
	if (UWGGameInstance* Game = SoundTarget(WorldObject, "AddAumbraTag"))
	{
		// A tag outside the table still raises the event, with empty text.
		Game->AddAumbraTagImpl(FString(GetAumbraTagText(Tag)));
	}
}

void UWGGameInstance::RemoveAumbraTag(EAumbraTags Tag, const UObject* WorldObject)
{
	if (UWGGameInstance* Game = SoundTarget(WorldObject, "RemoveAumbraTag"))
	{
		// Uses the same text lookup as AddAumbraTag, so a tag is removed under the exact text it
		// was added with.
		Game->RemoveAumbraTagImpl(FString(GetAumbraTagText(Tag)));
	}
}

void UWGGameInstance::RemoveAllAumbraTags(const UObject* WorldObject)
{
	if (UWGGameInstance* Game = SoundTarget(WorldObject, "RemoveAllAumbraTags"))
	{
		Game->RemoveAllAumbraTagsImpl();
	}
}

void UWGGameInstance::RegisterAumbraNotificationSet(EAumbraNotificationSets NotificationSet, const UObject* WorldObject)
{
	if (UWGGameInstance* Game = SoundTarget(WorldObject, "RegisterAumbraNotificationSet"))
	{
		// Registering and unregistering both take their text from GetAumbraNotificationSetText,
		// which keeps the pair matched.
		Game->RegisterAumbraNotificationSetImpl(FString(GetAumbraNotificationSetText(NotificationSet)));
	}
}

void UWGGameInstance::UnregisterAumbraNotificationSet(EAumbraNotificationSets NotificationSet,
                                                      const UObject* WorldObject)
{
	if (UWGGameInstance* Game = SoundTarget(WorldObject, "UnregisterAumbraNotificationSet"))
	{
		Game->UnregisterAumbraNotificationSetImpl(FString(GetAumbraNotificationSetText(NotificationSet)));
	}
}
