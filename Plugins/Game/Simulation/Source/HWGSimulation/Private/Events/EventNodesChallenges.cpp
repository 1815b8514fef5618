// Challenge and live-content nodes: route challenges, the rescue clock, gold fever and community goals.

#include "EventNodeReaders.h"

// Each node here is one macro call: its name, the record it fills, then one entry for each member.
// SetTimeTillRescue and ModifyGoldFeverProgress fill the same FValueUpdateNode, so a change to
// that record reaches both, yet their rules differ: the first refuses a node without "Value", the
// second reads it even when absent. Neither requires "UpdateType", so a script without it keeps
// the value the record starts with. Where a member is a ValueSet, its parse function is wrapped in
// ParseEventValueSet. Messages are spelled out for each node, so a renamed member needs its key
// and its messages changed together.
TREKWOOD_EVENT_MEMBER_NODE(UpdateRouteChallengeText, FUpdateRouteChallengeTextNode,
                           TREKWOOD_EVENT_MEMBER(FormatText, "Description", FUpdateRouteChallengeTextNode, Description)
                               .Required()
                               .Fails("Node UpdateRouteChallengeText failed to read field: Description"),
                           TREKWOOD_EVENT_MEMBER(FormatText, "ProgressText", FUpdateRouteChallengeTextNode,
                                                 ProgressText)
                               .Required()
                               .Fails("Node UpdateRouteChallengeText failed to read field: ProgressText"))

TREKWOOD_EVENT_MEMBER_NODE(UpdateRouteChallengeStatus, FStatusNode,
                           TREKWOOD_EVENT_MEMBER(ValueSet, "Status", FStatusNode, Status)
                               .ParsedBy(&ParseEventValueSet<&ParseRouteChallengeState>)
                               .Required("UpdateRouteChallengeStatus: has no Status field")
                               .NotStringFails("UpdateRouteChallengeStatus: Status is not a string")
                               .Fails("UpdateRouteChallengeStatus: Status is not valid"))

TREKWOOD_EVENT_MEMBER_NODE(SetOnChallengeButtonPressed, FSetOnChallengeButtonPressedNode,
                           TREKWOOD_EVENT_MEMBER(Link, "OnPressed", FSetOnChallengeButtonPressedNode, OnPressed)
                               .Required("SetOnChallengeButtonPressed has no OnPressed field")
                               .Fails("Node SetOnChallengeButtonPressed failure to read OnPressed"))

TREKWOOD_EVENT_MEMBER_NODE(SetChallengeSuccessDisplay, FSetChallengeSuccessDisplayNode,
                           TREKWOOD_EVENT_MEMBER(Expression, "SurvivorsCommited", FSetChallengeSuccessDisplayNode,
                                                 SurvivorsCommited)
                               .Required("SetChallengeSuccessDisplay has no SurvivorsCommited field")
                               .Fails("Node SetChallengeSuccessDisplay failure to read SurvivorsCommited"),
                           TREKWOOD_EVENT_MEMBER(Expression, "SuccessChance", FSetChallengeSuccessDisplayNode,
                                                 SuccessChance)
                               .Required("SetChallengeSuccessDisplay has no SuccessChance field")
                               .Fails("Node SetChallengeSuccessDisplay failure to read SuccessChance"))

TREKWOOD_EVENT_MEMBER_NODE(SetTimeTillRescue, FValueUpdateNode,
                           TREKWOOD_EVENT_MEMBER(Expression, "Value", FValueUpdateNode, Value)
                               .Required("SetTimeTillRescue has no 'Value' field")
                               .Fails("SetTimeTillRescue failure to read 'Value'"),
                           TREKWOOD_EVENT_MEMBER(ValueSet, "UpdateType", FValueUpdateNode, UpdateType)
                               .ParsedBy(&ParseEventValueSet<&ParseUpdateValue>)
                               .NotStringFails("SetTimeTillRescue expected string for 'UpdateType'")
                               .Fails("SetTimeTillRescue failure to read 'UpdateType'"))

TREKWOOD_EVENT_MEMBER_NODE(ModifyGoldFeverProgress, FValueUpdateNode,
                           TREKWOOD_EVENT_MEMBER(Expression, "Value", FValueUpdateNode, Value)
                               .ReadWhenAbsent()
                               .Fails("ModifyGoldFeverProgress: failure to read 'Value'"),
                           TREKWOOD_EVENT_MEMBER(ValueSet, "UpdateType", FValueUpdateNode, UpdateType)
                               .ParsedBy(&ParseEventValueSet<&ParseUpdateValue>)
                               .NotStringFails("ModifyGoldFeverProgress: expected string for 'UpdateType'")
                               .Fails("ModifyGoldFeverProgress: failure to read 'UpdateType'"))

// SetGoldFeverChecksEnabled reports with ModifyGoldFeverProgress's name, as it always has.
TREKWOOD_EVENT_MEMBER_NODE(SetGoldFeverChecksEnabled, FSetGoldFeverChecksEnabledNode,
                           TREKWOOD_EVENT_MEMBER(Expression, "Enabled", FSetGoldFeverChecksEnabledNode, Enabled)
                               .ReadWhenAbsent()
                               .Fails("ModifyGoldFeverProgress: failure to read 'Enabled'"))

TREKWOOD_EVENT_MEMBER_NODE(AddCommunityGoalProgress, FAddCommunityGoalProgressNode,
                           TREKWOOD_EVENT_MEMBER(Expression, "CommunityProgress", FAddCommunityGoalProgressNode,
                                                 CommunityProgress)
                               .ReadWhenAbsent()
                               .Fails("AddCommunityGoalProgress: failure to read 'CommunityProgress'"),
                           TREKWOOD_EVENT_MEMBER(Expression, "PersonalProgress", FAddCommunityGoalProgressNode,
                                                 PersonalProgress)
                               .ReadWhenAbsent()
                               .Fails("AddCommunityGoalProgress: failure to read 'PersonalProgress'"))
