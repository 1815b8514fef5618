// River crossing nodes: the outcome links of a ford or a caulked crossing, and the outcome a script may force.

#include "EventNodeReaders.h"

#include "GameDB/GameDBEnums.h"
#include "GameDB/GameDBLookups.h"

#include <cstring>

namespace
{
	// One body serves both crossings. Links[i] is the JSON name of the link stored through the
	// member pointer Fields[i], so the two arrays must be in the same order. They are taken as
	// references to arrays of four, so a list of another length does not compile. FromString turns
	// an outcome name into its number and differs for the two kinds of crossing.
	template <typename TRecord>
	bool ReadRiverCrossing(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node,
	                       const char* const (&Links)[4], uint32 TRecord::*const (&Fields)[4],
	                       bool (*FromString)(const char*, int32&), const char* Message)
	{
		TRecord Record;
		// The links are read in the order given and the first failure ends the reading, so later
		// links and OverrideValue are not looked at.
		for (int Link = 0; Link < 4; ++Link)
		{
			if (!ReadEventNodeLink(Context, Object, Links[Link], Record.*Fields[Link]))
			{
				// The links read before the failing one stay in the node.
				Node.Set(Record);
				// The same message serves all four links and does not say which one failed.
				Context.Fail(Message);
				return false;
			}
		}
		// A forced outcome that cannot be read leaves the crossing to chance; the author is told, as the name is
		// most likely misspelt.
		if (const FEventJson* Override = FindEventMember(Object, "OverrideValue"))
		{
			// The parsed number goes into this local first and reaches the record after FromString
			// has returned true, so a failed parse cannot leave a stray value there.
			int32 Value = 0;
			if (IsCleanEventString(Context, *Override) &&
			    FromString(Override->GetString(), Value))
			{
				// The flag is set together with the value, so that a forced outcome numbered 0 can
				// be told from no forced outcome.
				Record.bHasOverride = 1;
				Record.OverrideValue = static_cast<uint32>(Value);
			}
			else
			{
				// This is a warning and not a failure: control goes on to Node.Set with
				// bHasOverride untouched. The name is quoted just when the member is a string, as
				// GetString needs one.
				Context.Warn(Override->IsString()
				                 ? "OverrideValue \"" +
				                       std::string(Override->GetString(), Override->GetStringLength()) +
				                       "\" names no outcome and is ignored"
				                 : std::string("OverrideValue is no string and is ignored"));
			}
		}
		// All four links are valid here, whether or not an override was accepted.
		Node.Set(Record);
		return true;
	}
} // namespace

bool ReadRiverFordNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node)
{
	// The names pair with Fields by position: index 2 is StuckNext in both lists. Reordering one
	// list alone would send an outcome to the wrong link without any error.
	static constexpr const char* Links[4] = {"SuccessNext", "TipOverNext", "StuckNext", "WashAwayNext"};
	static constexpr uint32 FRiverFordNode::*Fields[4] = {&FRiverFordNode::SuccessNext, &FRiverFordNode::TipOverNext,
	                                                      &FRiverFordNode::StuckNext, &FRiverFordNode::WashAwayNext};
	return ReadRiverCrossing<FRiverFordNode>(Context, Object, Node, Links, Fields, &ERiverFordOutcomesFromString,
	                                         "Failure to read node links on RiverFord");
}

bool ReadRiverCaulkNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node)
{
	// The first link is named as for a ford, but the other three are outcomes of a caulked
	// crossing. They must match the order of Fields below, just as in ReadRiverFordNode.
	static constexpr const char* Links[4] = {"SuccessNext", "OverturnNext", "SweepAwayNext", "SinkNext"};
	static constexpr uint32 FRiverCaulkNode::*Fields[4] = {&FRiverCaulkNode::SuccessNext,
	                                                       &FRiverCaulkNode::OverturnNext,
	                                                       &FRiverCaulkNode::SweepAwayNext, &FRiverCaulkNode::SinkNext};
	// The outcome parser has to belong to this record type: a ford's parser has the same signature
	// and would compile here, but it would judge OverrideValue by the wrong names.
	return ReadRiverCrossing<FRiverCaulkNode>(Context, Object, Node, Links, Fields, &ERiverCaulkOutcomesFromString,
	                                          "Failure to read node links on RiverCaulk");
}

// This macro takes the member specs in place, so these nodes need no named table and no separate
// reader line. A node that must check one member against another, or fill a default first, needs a
// function instead.
TREKWOOD_EVENT_MEMBER_NODE(RiverSelectTravelType, FRiverSelectTravelTypeNode,
                           TREKWOOD_EVENT_MEMBER(ValueSet, "TravelType", FRiverSelectTravelTypeNode, TravelType)
                               .ParsedBy(&ParseEventValueSet<&ParseRiverTravelType>)
                               .Fails("RiverSelectTravelType TravelType is not valid"))

TREKWOOD_EVENT_MEMBER_NODE(RiverSetPelts, FRiverSetPeltsNode,
                           TREKWOOD_EVENT_MEMBER(Expression, "Value", FRiverSetPeltsNode, Value)
                               .ReadWhenAbsent()
                               .Fails("Failed to create function for value of river set pelts"))

TREKWOOD_EVENT_MEMBER_NODE(DecorateRiverCross, FDecorateRiverCrossNode,
                           TREKWOOD_EVENT_MEMBER(Row, "RiverCrossingDB", FDecorateRiverCrossNode, RiverCrossingDB)
                               .In(&FindRiverCrossingsRowIndex)
                               .Required("DecorateRiverCross has no RiverCrossingDB field")
                               .Fails("Node DecorateRiverCross failure to read RiverCrossingDB name"))

TREKWOOD_EVENT_MEMBER_NODE(RaftBegin, FRaftBeginNode,
                           TREKWOOD_EVENT_MEMBER(LocalVariable, "VariableName", FRaftBeginNode, VariableName)
                               .Required()
                               .Fails("RaftBegin failed to read VariableName"),
                           TREKWOOD_EVENT_MEMBER(LocalVariable, "ScoreVariableName", FRaftBeginNode, ScoreVariableName)
                               .Required()
                               .Fails("RaftBegin failed to read ScoreVariableName"),
                           TREKWOOD_EVENT_MEMBER(Row, "Raft", FRaftBeginNode, Raft)
                               .In(&FindRaftsRowIndex)
                               .Required("RaftBegin: Raft is not a string")
                               .NotStringFails("RaftBegin: Raft is not a string")
                               .Fails("RaftBegin: Raft is not valid"),
                           TREKWOOD_EVENT_MEMBER(Flag, "RunAsStandalone", FRaftBeginNode, RunAsStandalone))
