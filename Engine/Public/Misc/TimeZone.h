#pragma once

// Named time zones from the system's zone files (TZif, under TZDIR or /usr/share/zoneinfo), for the local time of
// any instant: a fixed clock's constant offset cannot show a change to or from summer time. Past the last listed
// change the zone keeps its last offset.

#include "Core/DateTime.h"

#include <memory>

class FTimeZone
{
public:
	// The zone of a tz name ("CET", "Europe/Zurich"). Null with a reason in OutError when the name is malformed
	// (empty, absolute, holding "..") or names no readable zone file.
	static std::shared_ptr<const FTimeZone> Find(const FString& Name, FString* OutError = nullptr);
	static std::shared_ptr<const FTimeZone> Utc();

	// The device's zone: what SetLocal installed, else the TZ variable's zone name, else /etc/localtime, else UTC.
	static std::shared_ptr<const FTimeZone> GetLocal();
	// Null goes back to the device's own zone. Returns what was set before (null: the device's own).
	static std::shared_ptr<const FTimeZone> SetLocal(std::shared_ptr<const FTimeZone> Zone);

	const FString& GetName() const { return Name; }
	FTimespan GetUtcOffset(FDateTime Utc) const;
	FDateTime ToLocal(FDateTime Utc) const { return Utc + GetUtcOffset(Utc); }
	// The instant whose local time is Local; a local time that a change skips over is read with the offset before
	// the change, and one that occurs twice gives the earlier instant.
	FDateTime ToUtc(FDateTime Local) const;

	// Builds a zone from TZif bytes; false with a reason when they are malformed.
	static std::shared_ptr<const FTimeZone> FromTZif(const FString& Name, const std::string& Bytes,
	                                                 FString* OutError = nullptr);

private:
	struct FTransition
	{
		int64 UnixTime = 0;
		int32 Offset = 0; // seconds east of UTC from this instant on
	};
	FString Name;
	int32 InitialOffset = 0;
	TArray<FTransition> Transitions;
};

// Makes Zone the device's zone for the guard's lifetime.
class FScopedLocalTimeZone
{
public:
	explicit FScopedLocalTimeZone(const FString& ZoneName);
	~FScopedLocalTimeZone();
	const FTimeZone& Zone() const { return *Current; }

private:
	std::shared_ptr<const FTimeZone> Current;
	std::shared_ptr<const FTimeZone> Previous;
};

// A clock at a set instant whose local time follows a zone (the device's zone when none is given).
class FZonedDateTimeClock : public IDateTimeClock
{
public:
	explicit FZonedDateTimeClock(FDateTime InUtc, std::shared_ptr<const FTimeZone> InZone = nullptr)
	    : Utc(InUtc)
	    , Zone(std::move(InZone))
	{
	}
	FDateTime UtcNow() const override { return Utc; }
	FDateTime Now() const override { return (Zone ? Zone : FTimeZone::GetLocal())->ToLocal(Utc); }
	void SetUtcNow(FDateTime NewUtc) { Utc = NewUtc; }
	void Advance(FTimespan Span) { Utc += Span; }

private:
	FDateTime Utc;
	std::shared_ptr<const FTimeZone> Zone;
};
