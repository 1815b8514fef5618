/*
 * Reads compiled TZif zone files into an ascending list of offset changes and converts between UTC
 * and local time with it. Find checks a zone name, loads the file from the zone directory and
 * hands its bytes to FromTZif, the one parser here. GetLocal answers with the override set through
 * SetLocal, or else with a device zone worked out once from TZ, /etc/localtime or UTC.
 * GetUtcOffset searches the list of changes, and ToUtc inverts the conversion by trying the
 * offsets it reports. FScopedLocalTimeZone installs an override for its lifetime and then puts the
 * earlier one back.
 */
#include "Misc/TimeZone.h"

#include "Misc/FatalError.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <sstream>

namespace
{
const FDateTime UnixEpoch(1970, 1, 1);

// The caller must have checked that At + Width lies within Bytes.
int64 ReadBE(const std::string& Bytes, size_t At, int32 Width)
{
	uint64 Value = 0;
	for (int32 Index = 0; Index < Width; ++Index)
	{
		Value = (Value << 8) | static_cast<uint8>(Bytes[At + Index]);
	}
	if (Width == 4)
	{
		// Narrowing to 32 bits first keeps the sign: FF FF B9 B0 reads as -18000, not 4294949296.
		return static_cast<int32>(static_cast<uint32>(Value));
	}
	return static_cast<int64>(Value);
}

// The name is appended to the zone directory, so a leading slash or ".." is refused, while an
// inner slash as in "Europe/Paris" is allowed.
bool IsSafeZoneName(const std::string& Name)
{
	if (Name.empty() || Name.front() == '/' || Name.find("..") != std::string::npos)
	{
		return false;
	}
	return std::all_of(Name.begin(), Name.end(),
	                   [](char C) { return std::isalnum(static_cast<unsigned char>(C)) || C == '/' || C == '_' ||
		                                   C == '-' || C == '+'; });
}

std::string ZoneDir()
{
	const char* Dir = std::getenv("TZDIR");
	// An empty TZDIR counts as unset, so Result has at least one character when back() is called.
	std::string Result = Dir && *Dir ? Dir : "/usr/share/zoneinfo";
	if (Result.back() != '/')
	{
		Result += '/';
	}
	return Result;
}

bool ReadWholeFile(const std::string& Path, std::string& Out)
{
	std::ifstream File(Path, std::ios::binary);
	if (!File)
	{
		return false;
	}
	std::ostringstream Buffer;
	Buffer << File.rdbuf();
	Out = Buffer.str();
	return true;
}

// Guards GLocalOverride, where null means that the device's zone applies.
std::mutex GLocalMutex;
std::shared_ptr<const FTimeZone> GLocalOverride;
} // namespace

std::shared_ptr<const FTimeZone> FTimeZone::FromTZif(const FString& Name, const std::string& Bytes, FString* OutError)
{
	auto Fail = [OutError, &Name](const char* Why) -> std::shared_ptr<const FTimeZone>
	{
		if (OutError)
		{
			*OutError = FString::Printf("time zone %s: %s", *Name, Why);
		}
		return nullptr;
	};
	constexpr size_t HeaderSize = 44;
	if (Bytes.size() < HeaderSize || Bytes.compare(0, 4, "TZif") != 0)
	{
		return Fail("not a zone file");
	}
	struct FCounts
	{
		int64 IsUt, IsStd, Leap, Time, Type, Char;
	};
	auto ReadCounts = [&Bytes](size_t At)
	{
		return FCounts{ReadBE(Bytes, At + 20, 4), ReadBE(Bytes, At + 24, 4), ReadBE(Bytes, At + 28, 4),
		               ReadBE(Bytes, At + 32, 4), ReadBE(Bytes, At + 36, 4), ReadBE(Bytes, At + 40, 4)};
	};
	// Bytes of data after a header: with 2 changes, 2 types, 8 characters and nothing else, 4-byte
	// times give 8 + 2 + 12 + 8 = 30.
	auto BlockSize = [](const FCounts& C, int64 TimeWidth)
	{ return C.Time * TimeWidth + C.Time + C.Type * 6 + C.Char + C.Leap * (TimeWidth + 4) + C.IsStd + C.IsUt; };

	FCounts Counts = ReadCounts(0);
	if (Counts.Time < 0 || Counts.Type <= 0 || Counts.Char < 0 || Counts.Leap < 0 || Counts.IsStd < 0 ||
	    Counts.IsUt < 0)
	{
		return Fail("bad counts");
	}
	size_t Block = HeaderSize;
	int32 TimeWidth = 4;
	const int64 Version1Size = BlockSize(Counts, 4);
	// From version 2 on, the 32-bit block is followed by a second header and the same kind of data
	// with 64-bit times. The first block is only measured, to find that header.
	if (Bytes[4] >= '2')
	{
		const size_t Second = HeaderSize + static_cast<size_t>(Version1Size);
		if (Bytes.size() < Second + HeaderSize || Bytes.compare(Second, 4, "TZif") != 0)
		{
			return Fail("truncated");
		}
		Counts = ReadCounts(Second);
		if (Counts.Time < 0 || Counts.Type <= 0 || Counts.Char < 0 || Counts.Leap < 0)
		{
			return Fail("bad counts");
		}
		Block = Second + HeaderSize;
		TimeWidth = 8;
	}
	if (static_cast<int64>(Bytes.size() - Block) < BlockSize(Counts, TimeWidth))
	{
		return Fail("truncated");
	}
	// The change times come first, then one type index byte for each change, then the 6-byte type
	// records, whose first four bytes are the UTC offset in seconds.
	const size_t TypesAt = Block + Counts.Time * TimeWidth + Counts.Time;
	TArray<int32> Offsets;
	for (int64 Type = 0; Type < Counts.Type; ++Type)
	{
		Offsets.push_back(static_cast<int32>(ReadBE(Bytes, TypesAt + Type * 6, 4)));
	}
	auto Zone = std::make_shared<FTimeZone>();
	Zone->Name = Name;
	// Instants before the first change use type 0, which exists because a type count of zero was
	// refused above.
	Zone->InitialOffset = Offsets[0];
	for (int64 Index = 0; Index < Counts.Time; ++Index)
	{
		const int64 When = ReadBE(Bytes, Block + Index * TimeWidth, TimeWidth);
		const uint8 Type = static_cast<uint8>(Bytes[Block + Counts.Time * TimeWidth + Index]);
		if (Type >= Offsets.size())
		{
			return Fail("bad type index");
		}
		// GetUtcOffset does a binary search, so the times must be strictly ascending.
		if (!Zone->Transitions.empty() && When <= Zone->Transitions.back().UnixTime)
		{
			return Fail("changes out of order");
		}
		Zone->Transitions.push_back({When, Offsets[Type]});
	}
	return Zone;
}

std::shared_ptr<const FTimeZone> FTimeZone::Find(const FString& Name, FString* OutError)
{
	const std::string Text = *Name;
	if (!IsSafeZoneName(Text))
	{
		if (OutError)
		{
			*OutError = FString::Printf("time zone name \"%s\" is not a zone name", *Name);
		}
		return nullptr;
	}
	// Answered without a file, so UTC works where no zone files are installed.
	if (Text == "UTC")
	{
		return Utc();
	}
	std::string Bytes;
	if (!ReadWholeFile(ZoneDir() + Text, Bytes))
	{
		if (OutError)
		{
			*OutError = FString::Printf("time zone %s: no zone file", *Name);
		}
		return nullptr;
	}
	return FromTZif(Name, Bytes, OutError);
}

std::shared_ptr<const FTimeZone> FTimeZone::Utc()
{
	static const std::shared_ptr<const FTimeZone> Zone = []
	{
		auto Made = std::make_shared<FTimeZone>();
		Made->Name = "UTC";
		return Made;
	}();
	return Zone;
}

std::shared_ptr<const FTimeZone> FTimeZone::GetLocal()
{
	{
		// The lock covers only the override and is released before the device's zone is looked up
		// from files.
		std::lock_guard Lock(GLocalMutex);
		if (GLocalOverride)
		{
			return GLocalOverride;
		}
	}
	// Worked out on the first call that finds no override; later changes to TZ or /etc/localtime
	// are not noticed.
	static const std::shared_ptr<const FTimeZone> Device = []() -> std::shared_ptr<const FTimeZone>
	{
		if (const char* Tz = std::getenv("TZ"); Tz && *Tz)
		{
			// A leading colon is dropped. A value that is not a zone name, such as a rule
			// containing commas, fails in Find and falls through to /etc/localtime.
			if (auto Zone = Find(Tz[0] == ':' ? Tz + 1 : Tz))
			{
				return Zone;
			}
		}
		std::string Bytes;
		if (ReadWholeFile("/etc/localtime", Bytes))
		{
			if (auto Zone = FromTZif("localtime", Bytes))
			{
				return Zone;
			}
		}
		return Utc();
	}();
	return Device;
}

// Returns the override that was in place, possibly null, so the caller can restore it; passing
// null removes the override.
std::shared_ptr<const FTimeZone> FTimeZone::SetLocal(std::shared_ptr<const FTimeZone> Zone)
{
	std::lock_guard Lock(GLocalMutex);
	std::swap(GLocalOverride, Zone);
	return Zone;
}

FTimespan FTimeZone::GetUtcOffset(FDateTime Utc) const
{
	// Whole seconds toward negative infinity, so an instant a fraction before a change keeps the old offset.
	const int64 Ticks = (Utc - UnixEpoch).GetTicks();
	// Plain division truncates toward zero: half a second before 1970 would give 0, where this
	// gives -1.
	const int64 Seconds = Ticks >= 0 ? Ticks / ETimespan::TicksPerSecond
	                                 : -((-Ticks + ETimespan::TicksPerSecond - 1) / ETimespan::TicksPerSecond);
	// Finds the first change later than Seconds, so the one before it is in force. With changes at
	// 100 and 200, second 99 gets InitialOffset and second 100 already gets the first change's
	// offset.
	auto After = std::upper_bound(Transitions.begin(), Transitions.end(), Seconds,
	                              [](int64 Value, const FTransition& T) { return Value < T.UnixTime; });
	const int32 Offset = After == Transitions.begin() ? InitialOffset : std::prev(After)->Offset;
	return FTimespan(Offset * ETimespan::TicksPerSecond);
}

// A local time can occur twice or not at all around a change, so the offsets a day either side are
// tried and one is accepted only if it converts back to Local. When 03:00 at +2 goes back to 02:00
// at +1, 02:30 takes +2, the earlier instant.
FDateTime FTimeZone::ToUtc(FDateTime Local) const
{
	const FTimespan Day(ETimespan::TicksPerDay);
	const FTimespan Before = GetUtcOffset(Local - Day);
	const FTimespan After = GetUtcOffset(Local + Day);
	for (const FTimespan Candidate : {Before, After})
	{
		if (ToLocal(Local - Candidate) == Local)
		{
			return Local - Candidate;
		}
	}
	// Local falls in a gap. When 02:00 at +1 jumps to 03:00 at +2, 02:30 keeps +1 and becomes
	// 01:30 UTC, which shows as 03:30.
	return Local - Before;
}

FScopedLocalTimeZone::FScopedLocalTimeZone(const FString& ZoneName)
{
	FString Error;
	Current = FTimeZone::Find(ZoneName, &Error);
	if (!Current)
	{
		LowLevelFatalError("%s", *Error);
	}
	Previous = FTimeZone::SetLocal(Current);
}

// Scopes must end in the reverse order of their creation, or an outer zone is put back too early.
FScopedLocalTimeZone::~FScopedLocalTimeZone()
{
	FTimeZone::SetLocal(Previous);
}
