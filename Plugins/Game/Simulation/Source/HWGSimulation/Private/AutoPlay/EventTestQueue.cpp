/*
 * Builds and hands out the work list for automated event tests and reports which event nodes they
 * missed. BuildEventTestQueue turns name patterns into one test per event and debug profile,
 * RunNextEventTest makes one of them current, and RecordEventTestResult compares the visited nodes
 * with those CollectReachableEventNodes finds. VisitedNodes links the steps: its keys are the
 * events already taken up, its values the nodes seen in play. ResetEventTestQueue has to come
 * before a rebuild, because building skips every event that still has a key.
 */
#include "AutoPlay/EventTestQueue.h"

#include "Events/EventDatabase.h"
#include "GameDB/GameDB.h"
#include "Misc/FileManager.h"

#include <algorithm>

// One queue for the whole process, created on first use, so its contents outlast level changes.
FEventTestQueue& FEventTestQueue::Get()
{
	static FEventTestQueue Queue;
	return Queue;
}

// An empty pattern list matches nothing here; callers that read empty as "everything" test for
// that themselves.
bool MatchesAnyEventTestPattern(const FString& Name, const TArray<FString>& Patterns)
{
	return std::any_of(Patterns.begin(), Patterns.end(),
	                   [&](const FString& Pattern) { return IFileManager::MatchesWildcard(Name, Pattern); });
}

// Without event patterns the tests come from the category and quest start tables, otherwise from
// the script names. Clears the pending tests but not VisitedNodes. If no profile matches, events
// are still marked but get no tests.
void BuildEventTestQueue(FEventTestQueue& Queue, const GameDB& Db, const FEventDatabase& Events)
{
	Queue.bQueueBuilt = true;
	Queue.TestItems.clear();
	TArray<uint32> Profiles;
	for (uint32 Row = 0; Row < Db.DebugProfiles.size(); ++Row)
	{
		if (Queue.ProfilesToUse.empty() ||
		    MatchesAnyEventTestPattern(FString(Db.DebugProfiles[Row].Name), Queue.ProfilesToUse))
		{
			Profiles.push_back(Row);
		}
	}
	if (Queue.EventsToTest.empty())
	{
		for (const EventCategoryEventsRow& Row : Db.EventCategoryEvents)
		{
			AddEventTest(Queue, Db, Events, uint32(Row.EventToPlay), Profiles, false);
		}
		for (const QuestStartEventsRow& Row : Db.QuestStartEvents)
		{
			AddEventTest(Queue, Db, Events, uint32(Row.StartEvent), Profiles, false);
		}
		return;
	}
	for (uint32 Row = 0; Row < Db.GeneratedEventScripts.size(); ++Row)
	{
		// The row number of a script serves as its event id.
		if (MatchesAnyEventTestPattern(FString(Db.GeneratedEventScripts[Row].Name), Queue.EventsToTest))
		{
			AddEventTest(Queue, Db, Events, Row, Profiles, false);
		}
	}
}

// Queues an event once per profile. An event that belongs to a quest is tested through the quest's
// start event instead, so this calls itself with bViaQuest set, which stops a second redirection.
void AddEventTest(FEventTestQueue& Queue, const GameDB& Db, const FEventDatabase& Events, uint32 EventId,
                  const TArray<uint32>& Profiles, bool bViaQuest)
{
	if (Queue.VisitedNodes.contains(EventId))
	{
		return;
	}
	const uint32 NoQuest = uint32(Db.GlobalNulls.Quest);
	uint32 Quest = NoQuest;
	// An event the database lacks keeps NoQuest and is queued as a standalone event.
	if (const uint64 Index = Events.FindEventIndex(EventId); Index != FEventDatabase::NoEvent)
	{
		Quest = Events.Events[size_t(Index)].Quest;
	}
	if (!bViaQuest && Quest != NoQuest)
	{
		const auto Start = std::find_if(Db.QuestStartEvents.begin(), Db.QuestStartEvents.end(),
		                                [&](const QuestStartEventsRow& Row) { return uint32(Row.Quest) == Quest; });
		// A quest without a start event cannot be entered, so the event gets neither a test nor a
		// key and stays out of the report.
		if (Start == Db.QuestStartEvents.end())
		{
			return;
		}
		AddEventTest(Queue, Db, Events, uint32(Start->StartEvent), Profiles, true);
		// Marked without tests of its own: if events 12 and 13 share start event 10, both add keys
		// but the tests for 10 are queued once. For the start event itself the key already exists
		// and this does nothing.
		Queue.VisitedNodes.try_emplace(EventId);
		return;
	}
	Queue.VisitedNodes.try_emplace(EventId);
	for (const uint32 Profile : Profiles)
	{
		Queue.TestItems.push_back({Quest, {EventId}, Profile, {}});
	}
}

// Walks the node graph from the event's start node, following every outcome link whatever its
// condition. An unknown event gives an empty set.
TSet<uint32> CollectReachableEventNodes(const FEventDatabase& Events, uint32 EventId)
{
	TSet<uint32> Reached;
	TArray<uint32> Stack;
	auto Visit = [&](uint32 Node) {
		// Node 0 means no link. A node is stacked just when newly inserted, so loops in the graph
		// end.
		if (Node != 0 && Node < Events.Nodes.size() && Reached.insert(Node).second)
		{
			Stack.push_back(Node);
		}
	};
	if (const uint64 Index = Events.FindEventIndex(EventId); Index != FEventDatabase::NoEvent)
	{
		Visit(Events.Events[size_t(Index)].StartNode);
	}
	while (!Stack.empty())
	{
		const FEventNode& Node = Events.Nodes[Stack.back()];
		Stack.pop_back();
		// Next is followed for every type; the cases below add just the further links a type has.
		Visit(Node.Next);
		switch (Node.GetType())
		{
		case EEventNodeType::MenuSelect:
		{
			const FMenuSelectNode Menu = Node.Get<FMenuSelectNode>();
			for (uint32 Option = 0; Option < Menu.OptionCount; ++Option)
			{
				// Widened before the addition so that the sum does not wrap, then checked against
				// the table's end.
				if (const size_t At = size_t(Menu.FirstOption) + Option; At < Events.MenuOptions.size())
				{
					Visit(Events.MenuOptions[At].NextNode);
				}
			}
			break;
		}
		case EEventNodeType::IfElse:
			Visit(Node.Get<FIfElseNode>().SuccessNext);
			break;
		case EEventNodeType::RiverFord:
		{
			const FRiverFordNode Ford = Node.Get<FRiverFordNode>();
			for (const uint32 Link : {Ford.SuccessNext, Ford.TipOverNext, Ford.StuckNext, Ford.WashAwayNext})
			{
				Visit(Link);
			}
			break;
		}
		case EEventNodeType::RiverCaulk:
		{
			const FRiverCaulkNode Caulk = Node.Get<FRiverCaulkNode>();
			for (const uint32 Link : {Caulk.SuccessNext, Caulk.OverturnNext, Caulk.SweepAwayNext, Caulk.SinkNext})
			{
				Visit(Link);
			}
			break;
		}
		case EEventNodeType::SkillCheck:
			Visit(Node.Get<FSkillCheckNode>().OnFailed);
			break;
		case EEventNodeType::SetOnChallengeButtonPressed:
			Visit(Node.Get<FSetOnChallengeButtonPressedNode>().OnPressed);
			break;
		case EEventNodeType::EventVisualSpawnOnlyBranch:
			Visit(Node.Get<FEventVisualSpawnOnlyBranchNode>().EventVisualsOnlyPath);
			break;
		default:
			break;
		}
	}
	return Reached;
}

// Leaves TestItems alone, as the next build clears them.
void ResetEventTestQueue(FEventTestQueue& Queue)
{
	Queue.bQueueBuilt = false;
	Queue.VisitedNodes.clear();
	Queue.bTestRunning = false;
}

namespace
{
/** Names reach the run start byte by byte: a byte of 0x80 or more becomes "?". */
FString ToLaunchName(const std::string& Name)
{
	std::string Plain = Name;
	for (char& Byte : Plain)
	{
		// Plain char may be signed, where such a byte would compare as negative. A two-byte UTF-8
		// letter becomes two question marks.
		if (static_cast<unsigned char>(Byte) >= 0x80)
		{
			Byte = '?';
		}
	}
	return FString(Plain);
}
} // namespace

// Takes the newest test, so branches queued during a run are played before older work and the list
// stays short. An empty queue yields a default launch and leaves the queue's state as it was.
FEventTestLaunch RunNextEventTest(FEventTestQueue& Queue, const GameDB& Db, const FString& ReturnLevel)
{
	if (Queue.TestItems.empty())
	{
		return {};
	}
	FEventTestItem Test = std::move(Queue.TestItems.back());
	Queue.TestItems.pop_back();
	FEventTestLaunch Launch;
	// Rows outside the tables are left out of the launch instead of being indexed.
	if (Test.Profile < Db.DebugProfiles.size())
	{
		Launch.Profile = ToLaunchName(Db.DebugProfiles[Test.Profile].Name);
	}
	for (const uint32 Event : Test.Events)
	{
		if (Event < Db.GeneratedEventScripts.size())
		{
			Launch.Events.push_back(ToLaunchName(Db.GeneratedEventScripts[Event].Name));
		}
	}
	Queue.bTestRunning = true;
	// Back to the start, so that the test's recorded picks are replayed from the first menu.
	Queue.ChoiceCursor = 0;
	// Must follow the loops above, which still read Test.
	Queue.CurrentTest = std::move(Test);
	Queue.ReturnLevelName = ReturnLevel;
	return Launch;
}

TArray<FString> RecordEventTestResult(const FEventTestQueue& Queue, const GameDB& Db, const FEventDatabase& Events,
                                      uint32 EventId)
{
	// A lasting empty set, so that an event without a key can be bound by reference as well.
	static const TSet<uint32> None;
	const auto Found = Queue.VisitedNodes.find(EventId);
	const TSet<uint32>& Visited = Found == Queue.VisitedNodes.end() ? None : Found->second;
	const FString Script = EventId < Db.GeneratedEventScripts.size()
	                           ? FString(Db.GeneratedEventScripts[EventId].Name)
	                           : FString::Printf("event %u", EventId);
	TArray<FString> Lines;
	for (const uint32 Node : CollectReachableEventNodes(Events, EventId))
	{
		// Collected nodes lie within the node table, so indexing it below needs no further check.
		if (!Visited.contains(Node))
		{
			Lines.push_back(Script + ": " + EventNodeTypeName(Events.Nodes[Node].Type) + " (node " +
			                FString::FromInt(int32(Node)) + ")");
		}
	}
	return Lines;
}
