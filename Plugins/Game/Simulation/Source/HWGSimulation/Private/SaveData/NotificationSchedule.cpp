/*
 * Works out which notifications fall between two UTC times. DebugGetNotifications steps each
 * notification group's start date through its repeats, and at each firing AddGroupNotification
 * picks at most one row, trying one-offs before recurring ones. TryAddNotification tests the row's
 * condition, fills in the texts that suit its action and appends a candidate. The candidates are
 * then cut to one per local day by priority, and last trimmed to the requested span. Local time
 * drives the calendar and UTC is what an instance stores, so both travel together through the
 * calls.
 */
#include "SaveData/NotificationSchedule.h"

#include "GameDB/DatabaseTexts.h"
#include "GameDB/GameDB.h"
#include "GameFramework/World.h"
#include "GameInstance/WGGameInstance.h"
#include "LiveContent/ContractScheduling.h"
#include "LiveContent/FishingSchedules.h"
#include "LiveContent/LiveContentTime.h"
#include "NotificationStepTracker.h"
#include "SaveData/ProfileStatsInterface.h"
#include "Simulation/SimChallengePeriods.h"
#include "Simulation/SimRandom.h"
#include "Simulation/SimRunState.h"

#include <algorithm>

namespace
{
	// FDateTime counts in ticks of 100 nanoseconds: 10,000,000 a second times 86,400 seconds gives
	// the day, times 3,600 the hour.
	constexpr int64 TicksPerDay = 864'000'000'000;
	constexpr int64 TicksPerHour = 36'000'000'000;

	FTimespan LocalOffset()
	{
		return FDateTime::Now() - FDateTime::UtcNow();
	}

	// Returns the tick count of local midnight, not a day number. Two results can be compared
	// directly as days, but a difference has to be divided by TicksPerDay; that division is exact
	// because both are whole multiples of it.
	int64 DayOf(const FDateTime& Local)
	{
		return Local.GetTicks() - Local.GetTicks() % TicksPerDay;
	}

	int64 LocalDayOfUtc(const FDateTime& Utc, FTimespan Offset)
	{
		return DayOf(Utc + Offset);
	}

	FText DatabaseText(const std::string& Key)
	{
		return GetDatabaseText(FString(Key));
	}

	// Works for any row type with these two columns; it is used with notification, scenario type,
	// contract and fishing event rows. It overwrites both texts, so replacing a single one has to
	// come afterwards.
	template <typename TRow>
	void SetNotificationTexts(FNotificationInstance& Instance, const TRow& Row)
	{
		Instance.Title = DatabaseText(Row.NotificationTitle);
		Instance.Description = DatabaseText(Row.NotificationDescription);
	}

	// Null when there is no owner, no world, or a game instance of another class. Each caller
	// copes with null in its own way: the step tracker counts as disabled, step progress keeps its
	// default values, and a dilemma keeps just the row's texts.
	UWGGameInstance* GameInstanceOf(const FWGStatsContext& Context)
	{
		const UWorld* World = Context.Owner != nullptr ? Context.Owner->GetWorld() : nullptr;
		return World != nullptr ? dynamic_cast<UWGGameInstance*>(World->GetGameInstance()) : nullptr;
	}

	bool IsStepTrackerEnabled(const FWGStatsContext& Context)
	{
		UWGGameInstance* Instance = GameInstanceOf(Context);
		bool bIsActive = false;
		if (Instance != nullptr)
		{
			Instance->IsHealthKitActive(bIsActive);
		}
		return bIsActive;
	}

	// True as soon as one affordable item is found that the player does not own. The cost belongs
	// to the item's type, so a type that is too dear is skipped whole: with 5 tokens, a type
	// costing 10 is passed over and one costing 5 is searched.
	bool CanSpendGalleryTokens(const FWGStatsContext& Context)
	{
		const GameDB& Db = *Context.GameDB;
		const FSavedProfile& Profile = *Context.Profile;
		if (Profile.GalleryTokens == 0)
		{
			return false;
		}
		for (size_t Type = 0; Type < Db.GalleryItemTypes.size(); ++Type)
		{
			if (uint32(Db.GalleryItemTypes[Type].UnlockCost) > Profile.GalleryTokens)
			{
				continue;
			}
			for (size_t Item = 0; Item < Db.GalleryItems.size(); ++Item)
			{
				const GalleryItemsRow& Row = Db.GalleryItems[Item];
				if (uint32(Row.Type) != Type || Row.UnlockedByDefault)
				{
					continue;
				}
				const auto Entry = std::find_if(Profile.GalleryItems.begin(), Profile.GalleryItems.end(),
				                                [&](const FGalleryItemInfo& Info) {
					                                return uint32(Info.ItemID.GetIndex()) == Item;
				                                });
				// An item without an entry in the profile was never bought, and an entry counts as
				// owned just in the states New and Seen. Any other state still leaves something to
				// spend tokens on.
				if (Entry == Profile.GalleryItems.end() ||
				    (Entry->State != EAchievementVisualState::New && Entry->State != EAchievementVisualState::Seen))
				{
					return true;
				}
			}
		}
		return false;
	}

	// Compares the period of the join date with the period of the firing, not with that of the
	// present moment. A notification planned for a later period therefore fails here even if the
	// player has joined the running one.
	bool HasJoinedThisPeriod(const FWGStatsContext& Context, const FDateTime& Utc)
	{
		const GameDB& Db = *Context.GameDB;
		const FSimRunState& Run = *Context.RunState;
		if (Run.CommunityGoalTeam == 0 || Run.CommunityGoalConfiguration >= Db.CommunityChallengePeriodSettings.size())
		{
			return false;
		}
		const CommunityChallengePeriodSettingsRow& Row = Db.CommunityChallengePeriodSettings[Run.CommunityGoalConfiguration];
		return GetChallengePeriodNumber(Row, Run.CommunityGoalJoinDate) ==
		       GetChallengePeriodNumber(Row, DateTimeToSeconds2020(Utc));
	}

	// OutJourney is reset to the null scenario type first, so it names a journey just when
	// HasUnplayedJourney found one. A condition value without a case passes, as None does.
	bool CheckNotificationCondition(const FWGStatsContext& Context, ENotificationCondition Condition,
	                                const FDateTime& Local, const FDateTime& Utc, FScenarioType_ID& OutJourney)
	{
		OutJourney = FScenarioType_ID(Context.GameDB->GlobalNulls.ScenarioType);
		switch (Condition)
		{
		case ENotificationCondition::CanSpendGalleryTokens: return CanSpendGalleryTokens(Context);
		case ENotificationCondition::JoinedZID: return HasJoinedThisPeriod(Context, Utc);
		case ENotificationCondition::HasUnplayedJourney:
			OutJourney = FindUnplayedJourney(Context, Local);
			return OutJourney.GetIndex() != Context.GameDB->GlobalNulls.ScenarioType;
		case ENotificationCondition::StepTrackerEnabled: return IsStepTrackerEnabled(Context);
		case ENotificationCondition::StepTrackerDilemmasEnabled:
			return IsStepTrackerEnabled(Context) &&
			       UWGGameInstance::GetLocalDeviceSetting(ESettingsSections::General,
			                                              ESettingsKeys::VAVDilemmasEnabled, FString(), Context.Owner)
			           .ToBool();
		case ENotificationCondition::None: break;
		}
		return true;
	}

	// The description is a pattern with named arguments. Without a game instance it is still
	// formatted, with an empty location and a day count of 1. The steps come from the saved walk,
	// while the days are counted up to the firing time.
	bool FillStepProgress(const FWGStatsContext& Context, const NotificationsRow& Row, const FDateTime& Utc,
	                      FTimespan Offset, FNotificationInstance& Instance)
	{
		const FStepTrackerSaveData& Walk = Context.Profile->StepTrackerData;
		FText Pattern = DatabaseText(Row.NotificationDescription);
		FText LocationPrevious;
		int32 Num0 = 1;
		if (UWGGameInstance* Owner = GameInstanceOf(Context))
		{
			int32 Landmark = 0;
			Owner->GetCurrentStepLocation(Walk.TotalDistance, Landmark);
			int32 Next = 0;
			LocationPrevious = GetStepLandmarkShortTitle(Landmark, Next);
			if (Next == Landmark)
			{
				// The trail's last landmark: the finished walk's text, counting its days inclusive.
				Pattern = DatabaseText(Context.GameDB->GlobalNotificationSettings.VAVCompleteStepProgressDescription);
				Num0 = int32((LocalDayOfUtc(Walk.RecentLocationDate, Offset) - LocalDayOfUtc(Walk.StartDate, Offset)) /
				             TicksPerDay) + 1;
			}
			else
			{
				// Days since the latest landmark, by local calendar day: reached on the 14th and
				// fired on the 17th gives 3, whatever the hours. The finished walk above adds one
				// instead, so the 10th to the 14th gives 5.
				Num0 = int32((LocalDayOfUtc(Utc, Offset) - LocalDayOfUtc(Walk.RecentLocationDate, Offset)) / TicksPerDay);
			}
		}
		FFormatNamedArguments Arguments;
		Arguments.emplace("LocationPrevious", LocationPrevious);
		Arguments.emplace("Num0", Num0);
		Arguments.emplace("Num1", Walk.TotalSteps);
		Instance.Description = FText::Format(FTextFormat(Pattern), Arguments);
		return true;
	}

	// A row text of "None" is a placeholder for the dilemma's title. The row's texts are set first
	// because that call writes both fields; a row with its own title but a description of "None"
	// then has just the description replaced. Returning false drops the notification, which
	// happens when no step tracker is bound or no dilemma is open.
	bool FillStepDilemma(const FWGStatsContext& Context, const NotificationsRow& Row, const FDateTime& Local,
	                     FNotificationInstance& Instance)
	{
		const bool bOwnTitle = !FString(Row.NotificationTitle).Equals("None", ESearchCase::IgnoreCase);
		const bool bOwnDescription = !FString(Row.NotificationDescription).Equals("None", ESearchCase::IgnoreCase);
		if (bOwnTitle || bOwnDescription)
		{
			SetNotificationTexts(Instance, Row);
		}
		UWGGameInstance* GameInstance = GameInstanceOf(Context);
		if (GameInstance == nullptr)
		{
			return true;
		}
		if (!GameInstance->GetStepTracker.IsBound())
		{
			return false;
		}
		FText DilemmaTitle;
		if (!GetOpenStepDilemmaTitle(GameInstance->GetStepTracker.Execute(), Local, DilemmaTitle))
		{
			return false;
		}
		if (FString(Row.NotificationTitle).Equals("None", ESearchCase::CaseSensitive))
		{
			Instance.Title = DilemmaTitle;
		}
		if (FString(Row.NotificationDescription).Equals("None", ESearchCase::CaseSensitive))
		{
			Instance.Description = DilemmaTitle;
		}
		return true;
	}

	// Appends to Candidates only on success. False means that this row has nothing to show at this
	// time, and the caller goes on to the next row of the group.
	bool TryAddNotification(const FWGStatsContext& Context, uint32 Notification, const FDateTime& Local,
	                        const FDateTime& Utc, FTimespan Offset, TArray<FNotificationInstance>& Candidates,
	                        int32 Priority)
	{
		const GameDB& Db = *Context.GameDB;
		if (Notification >= Db.Notifications.size())
		{
			return false;
		}
		const NotificationsRow& Row = Db.Notifications[Notification];
		FScenarioType_ID Journey;
		if (!CheckNotificationCondition(Context, ENotificationCondition(Row.Condition), Local, Utc, Journey))
		{
			return false;
		}
		FNotificationInstance Instance;
		Instance.DisplayTimeUTC = Utc;
		Instance.NotificationID = FNotification_ID(int32(Notification));
		Instance.Action = ENotificationAction(Row.Action);
		Instance.Journey = Journey;
		Instance.Priority = Priority;
		switch (Instance.Action)
		{
		// The cast to unsigned turns a negative index into a huge one, so a single comparison
		// rejects both ends. This also catches a row that shows a journey without having the
		// condition that picks one.
		case ENotificationAction::ShowJourney:
			if (uint32(Journey.GetIndex()) >= Db.ScenarioTypes.size())
			{
				return false;
			}
			SetNotificationTexts(Instance, Db.ScenarioTypes[uint32(Journey.GetIndex())]);
			break;
		// The window starts and ends at the firing time, so just the contracts scheduled at that
		// moment are asked for, and the first one supplies the texts. The braces are needed
		// because a later case label may not jump past the initialisation of Contracts.
		case ENotificationAction::ShowContract:
		{
			const TArray<FWGContractSchedulingInfo> Contracts = CollectScheduledContracts(Db, Utc, Utc, true);
			if (Contracts.empty() || uint32(Contracts[0].Contract.GetIndex()) >= Db.Contracts.size())
			{
				return false;
			}
			SetNotificationTexts(Instance, Db.Contracts[uint32(Contracts[0].Contract.GetIndex())]);
			break;
		}
		case ENotificationAction::ShowFishing:
		{
			// Fishing events run on the device's local time, as the fishing clock does.
			FWGFishingConfigEventInfo Event;
			if (!FindFishingEventAtTime(Db, Local, Event) ||
			    uint32(Event.EventDB.GetIndex()) >= Db.FishingConfigEvents.size())
			{
				return false;
			}
			SetNotificationTexts(Instance, Db.FishingConfigEvents[uint32(Event.EventDB.GetIndex())]);
			break;
		}
		case ENotificationAction::ShowStepProgress:
			SetNotificationTexts(Instance, Row);
			FillStepProgress(Context, Row, Utc, Offset, Instance);
			break;
		case ENotificationAction::ShowStepDilema:
			if (!FillStepDilemma(Context, Row, Local, Instance))
			{
				return false;
			}
			break;
		default: SetNotificationTexts(Instance, Row); break;
		}
		Candidates.push_back(std::move(Instance));
		return true;
	}

	// Adds at most one candidate per firing. A one-off is marked in Displayed only after it was
	// added, so one whose condition fails stays available for a later firing. With one-offs 7 and
	// 9 in a group and 7 already displayed, the first firing adds 9 and the second falls through
	// to the recurring rows. Among those, table order decides which is tried first, and the
	// priority matters only later against other groups.
	bool AddGroupNotification(const FWGStatsContext& Context, uint32 Group, const FDateTime& Local,
	                          const FDateTime& Utc, FTimespan Offset, TArray<FNotificationInstance>& Candidates,
	                          TSet<uint32>& Displayed)
	{
		const GameDB& Db = *Context.GameDB;
		for (const NotificationOneOffsRow& Row : Db.NotificationOneOffs)
		{
			const uint32 Notification = uint32(Row.Notification);
			if (uint32(Row.Group) == Group && Displayed.count(Notification) == 0 &&
			    TryAddNotification(Context, Notification, Local, Utc, Offset, Candidates, 0))
			{
				Displayed.insert(Notification);
				return true;
			}
		}
		for (const NotificationRecurringsRow& Row : Db.NotificationRecurrings)
		{
			if (uint32(Row.Group) == Group &&
			    TryAddNotification(Context, uint32(Row.Notification), Local, Utc, Offset, Candidates, Row.Priority))
			{
				return true;
			}
		}
		return false;
	}
}

// Gives the first firing in local time whichever clock the row uses: with an offset of two hours,
// a UTC start of 17:00 becomes 19:00, while a local start of 17:00 stays. On false the output
// parameters are left untouched.
bool ParseNotificationDate(const NotificationGroupsRow& Group, FDateTime& OutFirstLocal, EEventFrequency& OutFrequency,
                           int32& OutPeriod)
{
	FDateTime Start;
	if (!ParseLiveContentDate(Group.StartDate, Start))
	{
		return false;
	}
	OutFirstLocal = Group.IsUTC ? Start + LocalOffset() : Start;
	OutFrequency = ToEventFrequency(Group.Frequency);
	OutPeriod = Group.FrequencyPeriod;
	return true;
}

// Picks one journey at random among those that are unlocked and unplayed, or returns the null
// scenario type if there is none. The seed is the hour of LocalDate, so asking again for the same
// firing with unchanged progress gives the same journey.
FScenarioType_ID FindUnplayedJourney(const FWGStatsContext& Context, const FDateTime& LocalDate)
{
	const GameDB& Db = *Context.GameDB;
	const FSimRunState& Run = *Context.RunState;
	FSimRandom Random(uint32(LocalDate.GetTicks() / TicksPerHour));
	int32 Count = 0;
	FScenarioType_ID Choice(Db.GlobalNulls.ScenarioType);
	for (size_t Type = 0; Type < Db.ScenarioTypes.size(); ++Type)
	{
		const ScenarioTypesRow& Row = Db.ScenarioTypes[Type];
		if (Row.IsHidden || Row.NotificationDescription == "None" || Run.ScenarioTypesComplete.count(uint32(Type)) != 0)
		{
			continue;
		}
		const FString Name(Row.Name);
		const TArray<FString>& Saved = *Context.ActiveScenarios;
		// A saved game in progress or any recorded statistics count as played. Saved games are
		// matched by the type's name, completed types by its row number.
		if (std::find(Saved.begin(), Saved.end(), Name) != Saved.end() ||
		    ProfileStats::FindScenarioTypeStats(*Context.Profile, uint32(Type), Db) != nullptr)
		{
			continue;
		}
		bool bUnlocked = false;
		for (size_t Scenario = 0; Scenario < Db.Scenarios.size() && !bUnlocked; ++Scenario)
		{
			bUnlocked = uint32(Db.Scenarios[Scenario].Type) == Type &&
			            (Db.Scenarios[Scenario].bIsUnlocked || Run.ScenariosUnlocked.count(uint32(Scenario)) != 0);
		}
		if (bUnlocked)
		{
			// Picks evenly in one pass without collecting a list: the newest candidate replaces
			// the choice with a chance of 1 in Count. With three candidates the first survives
			// with 1/2 times 2/3, which is 1/3, the same as the others.
			++Count;
			if (Random.RandomRange(1, Count) == 1)
			{
				Choice = FScenarioType_ID(int32(Type));
			}
		}
	}
	return Choice;
}

namespace ProfileStats
{
	void DebugGetNotifications(const FWGStatsContext& Context, const FDateTime& FromUTC, const FDateTime& ToUTC,
	                           TArray<FNotificationInstance>& Notifications, EDebugNotificationConditionOverride)
	{
		Notifications.clear();
		if (!Context.IsComplete())
		{
			return;
		}
		const GameDB& Db = *Context.GameDB;
		const FTimespan Offset = LocalOffset();
		// The span is widened to whole local days so that each day's winner is chosen from all of
		// its firings. Asked for 10:00 to 12:00, a firing at 08:00 with priority 0 still beats one
		// at 11:00 with priority 2; the trim at the end then drops it and the day yields nothing.
		const FDateTime Lo(LocalDayOfUtc(FromUTC, Offset));
		const FDateTime Hi(LocalDayOfUtc(ToUTC, Offset) + TicksPerDay);
		// A working copy, shared by all groups of this call, so a one-off is added once at most
		// and the profile stays unchanged.
		TSet<uint32> Displayed = Context.Profile->DisplayedOneOffNotifications;
		TArray<FNotificationInstance> Candidates;
		for (size_t Group = 0; Group < Db.NotificationGroups.size(); ++Group)
		{
			FDateTime D;
			EEventFrequency Frequency{};
			int32 Period = 0;
			// Even though this firing is trimmed later, it can use up a one-off in Displayed, and
			// groups further down then pass over that one-off.
			if (!ParseNotificationDate(Db.NotificationGroups[Group], D, Frequency, Period))
			{
				// Past the span: the firing takes a day slot nobody asked for and never reaches the result.
				AddGroupNotification(Context, uint32(Group), Hi, Hi - Offset, Offset, Candidates, Displayed);
				continue;
			}
			// A step that does not move the date (a frequency outside the four) fires once.
			bool bRepeats = true;
			const auto Advance = [&](const FDateTime& Date) {
				const FDateTime Next = AdvanceDateByPeriod(Date, Frequency, Period);
				bRepeats = Next > Date;
				return Next;
			};
			// Skips the firings before the span without trying any notification. A start on day 1
			// with a step of 7 days and Lo on day 20 moves over 8 and 15 and stops at 22.
			while (D < Lo && bRepeats)
			{
				D = Advance(D);
			}
			if (D < Lo)
			{
				continue;
			}
			while (D <= Hi)
			{
				AddGroupNotification(Context, uint32(Group), D, D - Offset, Offset, Candidates, Displayed);
				if (!bRepeats)
				{
					break;
				}
				D = Advance(D);
				if (!bRepeats)
				{
					break;
				}
			}
		}
		const auto DayOfCandidate = [Offset](const FNotificationInstance& Instance) {
			return LocalDayOfUtc(Instance.DisplayTimeUTC, Offset);
		};
		// The lowest priority number wins its day, and one-offs enter with 0. The sort has to be
		// stable: on a tie the candidate added first stays in front, which favours the earlier
		// group.
		std::stable_sort(Candidates.begin(), Candidates.end(),
		                 [&](const FNotificationInstance& A, const FNotificationInstance& B) {
			                 const int64 DayA = DayOfCandidate(A);
			                 const int64 DayB = DayOfCandidate(B);
			                 return DayA != DayB ? DayA < DayB : A.Priority < B.Priority;
		                 });
		TArray<FNotificationInstance> Kept;
		// The list is ordered by day, so comparing with the last one kept is enough to take just
		// the first candidate of each day.
		for (FNotificationInstance& Candidate : Candidates)
		{
			if (Kept.empty() || DayOfCandidate(Kept.back()) != DayOfCandidate(Candidate))
			{
				Kept.push_back(std::move(Candidate));
			}
		}
		std::stable_sort(Kept.begin(), Kept.end(), [](const FNotificationInstance& A, const FNotificationInstance& B) {
			return A.DisplayTimeUTC < B.DisplayTimeUTC;
		});
		for (FNotificationInstance& Instance : Kept)
		{
			if (FromUTC <= Instance.DisplayTimeUTC && Instance.DisplayTimeUTC <= ToUTC)
			{
				Notifications.push_back(std::move(Instance));
			}
		}
	}
}
