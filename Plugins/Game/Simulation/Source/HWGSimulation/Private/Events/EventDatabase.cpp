#include "Events/EventDatabase.h"

#include "Events/EventFunctionCodes.h"

FEventDatabase::FEventDatabase()
{
	// Integer 0 at index 0 and Integer 1 at index 2: a function index left 0 is false, 2 is true.
	FunctionCode = {static_cast<uint32>(EEventFunctionCode::Integer), 0, static_cast<uint32>(EEventFunctionCode::Integer),
	                1};
	// Node 0 belongs to no script, so a link of 0 means none.
	Nodes.emplace_back();
	Strings.emplace_back();
}

uint64 FEventDatabase::FindEventIndex(uint32 EventId) const
{
	// A complete load stores event k at position k.
	if (EventId < Events.size() && Events[EventId].Id == EventId)
	{
		return EventId;
	}
	for (size_t Index = 0; Index < Events.size(); ++Index)
	{
		if (Events[Index].Id == EventId)
		{
			return Index;
		}
	}
	return NoEvent;
}

uint32 InternEventString(FEventDatabase& Database, const char* Text)
{
	if (Text == nullptr || *Text == '\0')
	{
		return 0;
	}
	// Most texts are met again (positions, keys of texts): those are found without making a string.
	const std::string_view View(Text);
	if (const auto Found = Database.StringLookup.find(View); Found != Database.StringLookup.end())
	{
		return Found->second;
	}
	const uint32 Index = static_cast<uint32>(Database.Strings.size());
	Database.StringLookup.emplace(std::string(View), Index);
	Database.Strings.emplace_back(View);
	return Index;
}

void ClearEventScriptCaches(FEventDatabase& Database)
{
	Database.IncludeTexts.clear();
	Database.StringLookup.clear();
	Database.LoadCaches.reset();
}
