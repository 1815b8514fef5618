#pragma once

// The texts by which the sound banks know what the game's sound shortcuts name: an action's GUID text per value of
// the five action enums, the variable of each volume type, the gallery tags and the notification sets. Every table
// is constant data compiled into the program: a lookup is one bounds test and one index, with nothing built at
// start-up.

#include "Core/CoreTypes.h"
#include "GameDB/GameDBEnums.h"

#include <type_traits>

/** One sound action: its enum value's name and the GUID text its bank knows it by. */
struct FSoundActionRow
{
	const char* Name;
	const char* Guid;
};

template <typename TAction>
inline constexpr int32 SoundActionCount = 0;
template <>
inline constexpr int32 SoundActionCount<EAumbraActions_Ambient> = 51;
template <>
inline constexpr int32 SoundActionCount<EAumbraActions_Foley> = 93;
template <>
inline constexpr int32 SoundActionCount<EAumbraActions_Music> = 81;
template <>
inline constexpr int32 SoundActionCount<EAumbraActions_Sfx> = 4;
template <>
inline constexpr int32 SoundActionCount<EAumbraActions_UI> = 216;

// The generated tables (Schema/SoundActions): row i belongs to value i.
namespace SoundActionTables
{
	extern const FSoundActionRow Ambient[51];
	extern const FSoundActionRow Foley[93];
	extern const FSoundActionRow Music[81];
	extern const FSoundActionRow Sfx[4];
	extern const FSoundActionRow UI[216];
} // namespace SoundActionTables

template <typename TAction>
constexpr const FSoundActionRow* SoundActionRows()
{
	if constexpr (std::is_same_v<TAction, EAumbraActions_Ambient>)
	{
		return SoundActionTables::Ambient;
	}
	else if constexpr (std::is_same_v<TAction, EAumbraActions_Foley>)
	{
		return SoundActionTables::Foley;
	}
	else if constexpr (std::is_same_v<TAction, EAumbraActions_Music>)
	{
		return SoundActionTables::Music;
	}
	else if constexpr (std::is_same_v<TAction, EAumbraActions_Sfx>)
	{
		return SoundActionTables::Sfx;
	}
	else
	{
		static_assert(std::is_same_v<TAction, EAumbraActions_UI>, "not a sound-action enum");
		return SoundActionTables::UI;
	}
}

/** The GUID text of an action, "" for a value outside its table (the shortcut still raises its event). */
template <typename TAction>
const char* GetSoundActionGuid(TAction Action)
{
	const auto Index = static_cast<uint32>(Action);
	return Index < static_cast<uint32>(SoundActionCount<TAction>) ? SoundActionRows<TAction>()[Index].Guid : "";
}

/** The sound-engine variables the game sets. */
enum class EVolumeTypes : uint8
{
	Master = 0,
	Music = 1,
	Sfx = 2,
	Ambient = 3,
	Foley = 4,
	UI = 5,
};

inline constexpr const char* TimeOfDayVariableName = "WG_GP_TimeOfDay";

/** The variable of a volume type; Master and any value outside the enum give the master volume. */
const char* GetVolumeVariableName(EVolumeTypes VolumeType);

// The gallery's music tracks as sound tags; each value's name is its tag text. The list is the banks' own: five of its
// spellings differ from the gallery action names of EAumbraActions_Music, and each list keeps its own.
#define TREKWOOD_AUMBRA_TAGS(X)                                                                                        \
	X(WG_MUSIC_GALLERY_A_Whisper_Of_Winter)                                                                            \
	X(WG_MUSIC_GALLERY_Around_The_Campfire)                                                                            \
	X(WG_MUSIC_GALLERY_Aurum_Waves)                                                                                    \
	X(WG_MUSIC_GALLERY_California_Trail)                                                                               \
	X(WG_MUSIC_GALLERY_Horizon_Calling)                                                                                \
	X(WG_MUSIC_GALLERY_Marron_Skies)                                                                                   \
	X(WG_MUSIC_GALLERY_On_The_Land)                                                                                    \
	X(WG_MUSIC_GALLERY_On_Windswept_Plains)                                                                            \
	X(WG_MUSIC_GALLERY_Sunny_Day)                                                                                      \
	X(WG_MUSIC_GALLERY_The_Ballad_Of_Tobias_Marwick)                                                                   \
	X(WG_MUSIC_GALLERY_The_Hope_of_Tomorrow)                                                                           \
	X(WG_MUSIC_GALLERY_The_Lands_Pulse)                                                                                \
	X(WG_MUSIC_GALLERY_The_Long_Road)                                                                                  \
	X(WG_MUSIC_GALLERY_The_Trekwood)                                                                                   \
	X(WG_MUSIC_GALLERY_Trail_Of_The_Beyond)                                                                            \
	X(WG_MUSIC_GALLERY_Trails_End)                                                                                     \
	X(WG_MUSIC_GALLERY_Two_Thousand_Miles)                                                                             \
	X(WG_MUSIC_GALLERY_Under_The_Sun)                                                                                  \
	X(WG_MUSIC_GALLERY_Westward_Bound)                                                                                 \
	X(WG_MUSIC_GALLERY_Where_The_Heart_Is)                                                                             \
	X(WG_MUSIC_GALLERY_Winter_Approach)

enum class EAumbraTags : uint8
{
#define TREKWOOD_AUMBRA_TAG_VALUE(Name) Name,
	TREKWOOD_AUMBRA_TAGS(TREKWOOD_AUMBRA_TAG_VALUE)
#undef TREKWOOD_AUMBRA_TAG_VALUE
};

/** The tag text of a value, "" above the last. */
const char* GetAumbraTagText(EAumbraTags Tag);

enum class EAumbraNotificationSets : uint8
{
	Container_Notification_Set = 0,
};

/** "Container Notification Set" for its one value, "" for any other. */
const char* GetAumbraNotificationSetText(EAumbraNotificationSets NotificationSet);
