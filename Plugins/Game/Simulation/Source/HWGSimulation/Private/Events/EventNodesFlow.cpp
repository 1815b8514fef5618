// Event flow nodes: the included scripts.

#include "EventNodeReaders.h"

#include "GameDB/GameDBLookups.h"

#include <cstring>

bool ReadIncludeEventNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node)
{
	const FEventJson* Event = FindEventMember(Object, "Event");
	if (Event == nullptr)
	{
		Context.Fail("IncludeEvent has no Event field");
		return false;
	}
	FIncludeEventNode Record;
	if (!Event->IsString() || std::strlen(Event->GetString()) != Event->GetStringLength() ||
	    !FindGeneratedEventScriptsRowIndex(*Context.Db, Event->GetString(), Record.Event))
	{
		Context.Fail("Node IncludeEvent failure to read Event name");
		return false;
	}
	Node.Set(Record);
	return true;
}
