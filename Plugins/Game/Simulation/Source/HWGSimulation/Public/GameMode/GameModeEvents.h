#pragma once

// The content's side of the game mode: one virtual per event the game mode raises, each with a default body that
// does nothing (and answers false or an empty text where the event returns one). The engine shell's content, the
// tests and the headless runner override what they show. All of it comes from GameModeEvents.inc.

#include "Core/Containers.h"
#include "Core/String.h"
#include "GameMode/GameModeTypes.h"
#include "LiveContent/FishingMinigameConfig.h"
#include "Minigames/HuntingMinigame.h"
#include "Simulation/GameState.h"

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>

/** How an event parameter is passed: scalars by value, everything else by const reference. */
template <typename T>
using TGameModeEventArg = std::conditional_t<std::is_scalar_v<T>, T, const T&>;

// Drops the leading comma of a P(...) list expanded as ", a, b".
#define GM_EVENT_REST_(First, ...) __VA_ARGS__
#define GM_EVENT_REST(...) GM_EVENT_REST_(__VA_ARGS__)

class FWGGameModeEvents
{
public:
	virtual ~FWGGameModeEvents() = default;

#define P(Type, Name) , [[maybe_unused]] TGameModeEventArg<Type> Name
#define GM_EVENT(Result, Name, Params)                                                                                 \
	virtual Result Name(GM_EVENT_REST(0 Params)) { return Result(); }
#include "GameMode/GameModeEvents.inc"
#undef GM_EVENT
#undef P
};

struct FGameModeEventParamInfo
{
	std::string_view Name;
	std::string_view Type; // as reflected
};

struct FGameModeEventInfo
{
	std::string_view Name;
	std::string_view Result; // "void" for the events that answer nothing
	const FGameModeEventParamInfo* Params = nullptr;
	uint32 ParamCount = 0;
};

/** Every event, in the table's order (by name). */
const FGameModeEventInfo* GetGameModeEventInfos(uint32& OutCount);
/** The event named Name, or nullptr. */
const FGameModeEventInfo* FindGameModeEventInfo(std::string_view Name);

// One event as a JSON line: {"kind":"blueprint","Event":"...",<parameter>:<value>...}. Row handles are their row
// index, enums their value, names and texts their strings, floats with enough digits to read back bit for bit.
namespace GameModeJson
{
	void Append(std::string& Out, bool Value);
	void Append(std::string& Out, int64 Value);
	void Append(std::string& Out, uint64 Value);
	void Append(std::string& Out, float Value);
	void Append(std::string& Out, std::string_view Text);
	void Append(std::string& Out, const FString& Text);
	void Append(std::string& Out, const FName& Name);
	void Append(std::string& Out, const FText& Text);
	void Append(std::string& Out, const FTimespan& Span);
	void Append(std::string& Out, const FUpdateInventory& Value);
	void Append(std::string& Out, const FSkillCheckResult& Value);
	void Append(std::string& Out, const FUpdateStat& Value);
	void Append(std::string& Out, const FRouteChallengeInfo& Value);
	void Append(std::string& Out, const FOxenCounts& Value);
	void Append(std::string& Out, const FWagonDamage& Value);
	void Append(std::string& Out, const FSimChangeRecord& Value);
	void Append(std::string& Out, const FWGFishingMinigameConfig& Value);
	void Append(std::string& Out, const FWGHuntingMinigameConfig& Value);

	template <typename T>
	void Append(std::string& Out, const T& Value)
	    requires(std::is_integral_v<T> || std::is_enum_v<T> || requires { Value.GetIndex(); })
	{
		if constexpr (std::is_enum_v<T>)
		{
			Append(Out, int64(std::underlying_type_t<T>(Value)));
		}
		else if constexpr (std::is_integral_v<T>)
		{
			if constexpr (std::is_signed_v<T>)
			{
				Append(Out, int64(Value));
			}
			else
			{
				Append(Out, uint64(Value));
			}
		}
		else
		{
			Append(Out, int64(Value.GetIndex()));
		}
	}

	template <typename T, typename A>
	void Append(std::string& Out, const std::vector<T, A>& Values)
	{
		Out += '[';
		for (size_t I = 0; I < Values.size(); ++I)
		{
			Out += I == 0 ? "" : ",";
			Append(Out, Values[I]);
		}
		Out += ']';
	}

	template <typename T, typename L, typename A>
	void Append(std::string& Out, const std::set<T, L, A>& Values)
	{
		Out += '[';
		bool bFirst = true;
		for (const T& Value : Values)
		{
			Out += bFirst ? "" : ",";
			bFirst = false;
			Append(Out, Value);
		}
		Out += ']';
	}

	/** Adds ,"Name":value to an object being written. */
	template <typename T>
	void Field(std::string& Out, std::string_view Name, const T& Value)
	{
		Out += ",\"";
		Out += Name;
		Out += "\":";
		Append(Out, Value);
	}
}

// The recording host walks each event's parameters as a sequence (Type, Name)(Type, Name)...() : each step emits one
// parameter and hands over to its twin, and the empty () at the end stops it.
#define GM_EVENT_SIG_A(...) __VA_OPT__(GM_EVENT_SIG_PAIR(__VA_ARGS__) GM_EVENT_SIG_B)
#define GM_EVENT_SIG_B(...) __VA_OPT__(GM_EVENT_SIG_PAIR(__VA_ARGS__) GM_EVENT_SIG_A)
#define GM_EVENT_SIG_PAIR(Type, Name) , TGameModeEventArg<Type> Name
#define GM_EVENT_FIELD_A(...) __VA_OPT__(GM_EVENT_FIELD_PAIR(__VA_ARGS__) GM_EVENT_FIELD_B)
#define GM_EVENT_FIELD_B(...) __VA_OPT__(GM_EVENT_FIELD_PAIR(__VA_ARGS__) GM_EVENT_FIELD_A)
#define GM_EVENT_FIELD_PAIR(Type, Name) , TGameModeEventField<TGameModeEventArg<Type>>{#Name, Name}
#define GM_EVENT_NAME_A(...) __VA_OPT__(GM_EVENT_NAME_PAIR(__VA_ARGS__) GM_EVENT_NAME_B)
#define GM_EVENT_NAME_B(...) __VA_OPT__(GM_EVENT_NAME_PAIR(__VA_ARGS__) GM_EVENT_NAME_A)
#define GM_EVENT_NAME_PAIR(Type, Name) , Name

/** One parameter of an event being recorded. */
template <typename T>
struct TGameModeEventField
{
	std::string_view Name;
	T Value;

	void AppendTo(std::string& Out) const { GameModeJson::Field(Out, Name, Value); }
};

/**
 * A host that writes every event it receives as one JSON line to Write and otherwise answers as Base does; Base is
 * the game-mode core or anything with the event virtuals. A scripted host derives from it and calls its override
 * before it answers, so the line comes first.
 */
template <typename Base>
class TRecordingGameModeHost : public Base
{
public:
	using Base::Base;

	/** Receives each line, without its newline. */
	std::function<void(const std::string&)> Write;

#define P(Type, Name) (Type, Name)
#define GM_EVENT(Result, Name, Params)                                                                                 \
	Result Name(GM_EVENT_REST(0 GM_EVENT_SIG_A Params())) override                                                     \
	{                                                                                                                  \
		Record(#Name GM_EVENT_FIELD_A Params());                                                                       \
		return Base::Name(GM_EVENT_REST(0 GM_EVENT_NAME_A Params()));                                                  \
	}
#include "GameMode/GameModeEvents.inc"
#undef GM_EVENT
#undef P

private:
	template <typename... FFields>
	void Record(std::string_view Name, const FFields&... Fields)
	{
		if (!Write)
		{
			return;
		}
		Line.clear();
		Line += "{\"kind\":\"blueprint\",\"Event\":\"";
		Line += Name;
		Line += '"';
		(Fields.AppendTo(Line), ...);
		Line += '}';
		Write(Line);
	}

	std::string Line;
};
