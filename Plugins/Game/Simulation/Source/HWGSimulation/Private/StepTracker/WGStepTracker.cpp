/*
 * Answers questions about a walk along a trail of landmarks: how far it has come, which landmarks
 * lie behind it and what they unlock. Init loads the trail table and installs it, with the
 * distances derived from it, as state that all trackers share. The tracker then registers with its
 * data source, whose deliveries replace CachedData in DataChanged, and the getters combine that
 * cache with the table. Table distances are in miles and walked distances in metres, so
 * conversions happen where the two meet.
 */
#include "StepTracker/WGStepTracker.h"

#include "Misc/FileHelper.h"
#include "Misc/MessageDialog.h"
#include "Misc/Paths.h"

namespace
{
	struct FDerivedTrail
	{
		FSTDerivedTrailInfo Info;
		// By landmark row index.
		TArray<FSTDerivedLandmarkInfo> Landmarks;
	};

	// The static is shared by all trackers, so installing a table changes the answers of trackers
	// created earlier too.
	FDerivedTrail& DerivedTrail()
	{
		static FDerivedTrail Trail;
		return Trail;
	}

	FSTLandmarkID TrailStart()
	{
		return GetStepTrackerDB().FindTrail(0).Start;
	}

	// Every walk along the trail visits at most this many landmarks, so a loop of landmarks ends too.
	size_t WalkBound()
	{
		return GetStepTrackerDB().Landmarks.size();
	}

	float SegmentMetres(const FSTLandmark& Row)
	{
		return Row.Distance.Value * MetresPerMile;
	}

	// Walks the trail from its start for Metres, calling Reached with every landmark reached, the first one
	// included (the walk starts there); returns the last landmark reached.
	template <typename FunctorType>
	FSTLandmarkID WalkTrail(float Metres, FunctorType&& Reached)
	{
		const DBStepTracker& Db = GetStepTrackerDB();
		FSTLandmarkID Current = TrailStart();
		if (Db.Landmarks.empty())
		{
			return Current;
		}
		Reached(Db.FindLandmark(Current.Index));
		for (size_t Step = 0; Step < WalkBound(); ++Step)
		{
			const FSTLandmark& Row = Db.FindLandmark(Current.Index);
			const float Segment = SegmentMetres(Row);
			// The last landmark names itself as Next. A walk that exactly equals a segment still
			// reaches the next landmark: with segments of 100 and 200 metres, 300 metres reaches
			// the third landmark, while 299 leaves 199 after the first segment and stops at the
			// second.
			if (Row.Next == Current || Metres < Segment)
			{
				break;
			}
			Metres -= Segment;
			Current = Row.Next;
			Reached(Db.FindLandmark(Current.Index));
		}
		return Current;
	}

	// A distance to walk to: the given one, or the walked one when negative (or not a number).
	float WalkDistance(FMeters AtDistance, const FStepTrackerData& Cached)
	{
		// NaN fails this comparison and takes the cached distance. WalkTrail relies on that,
		// because NaN is never less than a segment and would carry the walk on to the end of the
		// trail.
		if (AtDistance.Value >= 0.0f)
		{
			return AtDistance.Value;
		}
		return Cached.totals.totalDistance.Value >= 0.0f ? Cached.totals.totalDistance.Value : 0.0f;
	}
} // namespace

const FSTDerivedTrailInfo& GetStepTrackerDerivedTrail()
{
	return DerivedTrail().Info;
}

// Follows Next from the trail's start and gives a landmark the miles walked before it. Rows with 2
// and 3 miles followed by a final row get 0, 2 and 5. Rows the walk does not visit keep their
// default entry, so OutLandmarks can be indexed by table row.
void ComputeStepTrackerTrail(const DBStepTracker& Db, int32 TrailRow, FSTDerivedTrailInfo& OutTrail,
                             TArray<FSTDerivedLandmarkInfo>& OutLandmarks)
{
	OutTrail.landmarkOrder.clear();
	OutLandmarks.assign(Db.Landmarks.size(), FSTDerivedLandmarkInfo{});
	FSTLandmarkID Current = Db.FindTrail(TrailRow).Start;
	float Sum = 0.0f;
	// The order never grows past the number of table rows, which ends a looping chain and keeps an
	// empty table from being looked up at all.
	while (OutTrail.landmarkOrder.size() < Db.Landmarks.size())
	{
		OutTrail.landmarkOrder.push_back(Current);
		if (Current.Index >= 0 && static_cast<size_t>(Current.Index) < OutLandmarks.size())
		{
			OutLandmarks[static_cast<size_t>(Current.Index)].Distance = Sum;
		}
		const FSTLandmark& Row = Db.FindLandmark(Current.Index);
		if (Row.Next == Current)
		{
			break;
		}
		Sum += Row.Distance.Value;
		Current = Row.Next;
	}
}

void InstallStepTrackerDatabase(DBStepTracker&& Db)
{
	// The move comes first and the derivation reads the installed table, since Db no longer holds
	// the rows afterwards. Both must change together, because derived entries are found by the row
	// index of this table.
	GetStepTrackerDB() = std::move(Db);
	ComputeStepTrackerTrail(GetStepTrackerDB(), 0, DerivedTrail().Info, DerivedTrail().Landmarks);
}

UWGStepTracker::UWGStepTracker()
{
	// The largest date marks that no data has arrived; IsReady tests for exactly this value, and
	// the getters that compare with the present see a walk not yet begun.
	CachedData.startDate = FDateTime::MaxValue();
}

UWGStepTracker* UWGStepTracker::CreateWGStepTracker(const TScriptInterface<IWGStepTrackerDataSourceInterface>& Source,
                                                    UObject* Outer)
{
	UWGStepTracker* Tracker = NewObject<UWGStepTracker>(Outer);
	Tracker->Init(Source);
	return Tracker;
}

void UWGStepTracker::Init(const TScriptInterface<IWGStepTrackerDataSourceInterface>& Source)
{
	const FString Path = FPaths::ProjectContentDir() + StepTrackerDBRelativePath;
	FString Text;
	if (FFileHelper::LoadFileToString(Text, Path))
	{
		// Loading into a local keeps a table that fails to parse from touching the installed one.
		DBStepTracker Loaded;
		if (LoadStepTrackerDatabase(Loaded, *Text))
		{
			InstallStepTrackerDatabase(std::move(Loaded));
		}
		else
		{
			FMessageDialog::Open(EAppMsgType::Ok,
			                     FText::FromString("Failed to load the database 'DBStepTracker/StepTrackerDB.json'.\n"
			                                       "Please make sure the database and the generated loading code is up "
			                                       "to date."));
		}
	}
	DataSource = Source;
	UObject* SourceObject = DataSource.GetObject();
	if (!SourceObject)
	{
		// Nothing to observe: the tracker answers from the database alone.
		return;
	}
	// The observer and the resolver are registered before monitoring starts, because starting it
	// can lead the source to a conflict or a later permission change that needs them.
	StepTrackerAuthorisationChanged OnAuthorisation;
	OnAuthorisation.BindDynamic(this, &UWGStepTracker::AuthorisationChanged);
	IWGStepTrackerDataSourceInterface::Execute_StartAuthorisationObserving(SourceObject, OnAuthorisation);
	StepTrackerConflictResolver Resolver;
	Resolver.BindDynamic(this, &UWGStepTracker::OnRecievedConflict);
	IWGStepTrackerDataSourceInterface::Execute_SetConflictResolver(SourceObject, Resolver);
	MonitorAndQueryDataIfAllowed();
}

bool UWGStepTracker::IsAvailable() const
{
	return IWGStepTrackerDataSourceInterface::Execute_IsAvailable(DataSource.GetObject());
}

bool UWGStepTracker::IsAuthorised() const
{
	return IWGStepTrackerDataSourceInterface::Execute_IsAuthorised(DataSource.GetObject());
}

bool UWGStepTracker::IsReady() const
{
	return CachedData.startDate != FDateTime::MaxValue();
}

void UWGStepTracker::RequestAuthorization()
{
	IWGStepTrackerDataSourceInterface::Execute_RequestAuthorization(DataSource.GetObject());
}

void UWGStepTracker::MonitorAndQueryDataIfAllowed()
{
	UObject* SourceObject = DataSource.GetObject();
	// Init and each successful authorisation both come here, so the flag keeps the observer from
	// being registered and the query from being sent twice.
	if (!SourceObject || bMonitoring || !IWGStepTrackerDataSourceInterface::Execute_IsAuthorised(SourceObject))
	{
		return;
	}
	bMonitoring = true;
	StepTrackerDataChanged OnData;
	OnData.BindDynamic(this, &UWGStepTracker::DataChanged);
	IWGStepTrackerDataSourceInterface::Execute_StartDataObserving(SourceObject, OnData);
	IWGStepTrackerDataSourceInterface::Execute_QueryData(SourceObject, OnData);
}

void UWGStepTracker::AuthorisationChanged(bool Success)
{
	// Listeners hear that the request has finished even when it was refused; Success only decides
	// whether monitoring is tried.
	OnAuthorizationRequestFinished.Broadcast();
	if (Success)
	{
		MonitorAndQueryDataIfAllowed();
	}
}

void UWGStepTracker::DataChanged(const FStepTrackerData& Data)
{
	// The cache is replaced before the broadcast, so listeners that call the getters read the new
	// values.
	CachedData = Data;
	OnDataUpdated.Broadcast();
}

FStepTrackerData UWGStepTracker::GetStepTrackerData() const
{
	const FDateTime Now = FDateTime::UtcNow();
	// This covers both the initial marker and a start date ahead of the clock. The caller gets an
	// empty walk starting now that still carries the maximum distance.
	if (CachedData.startDate > Now)
	{
		FStepTrackerData Empty;
		Empty.totals.maxDistance = CachedData.totals.maxDistance;
		Empty.startDate = Now;
		return Empty;
	}
	return CachedData;
}

FMeters UWGStepTracker::GetTotalDistanceTravelled() const
{
	return CachedData.totals.totalDistance;
}

FMeters UWGStepTracker::GetLocationDistance(FSTLandmarkID location) const
{
	// The derived distance is in miles and is converted here. The trail argument is ignored by the
	// lookup, so a default one will do.
	return FMeters{GetDerivedLandmarkData({}, location).Distance * MetresPerMile};
}

FSTLandmarkID UWGStepTracker::GetFinalLocation() const
{
	const TArray<FSTLandmarkID>& Order = DerivedTrail().Info.landmarkOrder;
	return Order.empty() ? FSTLandmarkID{} : Order.back();
}

FSTLandmarkID UWGStepTracker::GetMostRecentLocation(FMeters atDistance) const
{
	// The landmark returned is the last one reached, not the nearest, and a negative distance asks
	// for the walk in the cache.
	return WalkTrail(WalkDistance(atDistance, CachedData), [](const FSTLandmark&) {});
}

const FSTDerivedTrailInfo& UWGStepTracker::GetDerivedTrailData(FSTTrailID Duzez) const
{
	(void)Duzez;
	return DerivedTrail().Info;
}

const FSTDerivedLandmarkInfo& UWGStepTracker::GetDerivedLandmarkData(FSTTrailID Duzez, FSTLandmarkID Landmark) const
{
	(void)Duzez;
	// A static entry gives the returned reference something that outlives the call when the index
	// lies outside the table.
	static const FSTDerivedLandmarkInfo OffTheTable;
	const TArray<FSTDerivedLandmarkInfo>& Landmarks = DerivedTrail().Landmarks;
	if (Landmark.Index < 0 || static_cast<size_t>(Landmark.Index) >= Landmarks.size())
	{
		return OffTheTable;
	}
	return Landmarks[static_cast<size_t>(Landmark.Index)];
}

TSet<FString> UWGStepTracker::GetUnlockedGuidebookAchievements(FMeters atDistance) const
{
	TSet<FString> Unlocked;
	// The trail's start is reported to the callback as well, so its achievement is unlocked at
	// distance zero.
	WalkTrail(WalkDistance(atDistance, CachedData),
	          [&](const FSTLandmark& Row)
	          {
		          if (!Row.GuidebookAchievement.IsEmpty())
		          {
			          Unlocked.insert(Row.GuidebookAchievement);
		          }
	          });
	return Unlocked;
}

// Adds up the tokens of landmarks beyond the claimed distance and up to the current one. With
// landmarks at 0, 100, 300 and 600 metres, a claim of 100 and a current distance of 300 pay for
// the one at 300 alone. Passing the last current distance as the next claim therefore pays no
// landmark twice.
int32 UWGStepTracker::GetGalleryTokensSinceOldDistance(FMeters PreviouslyClaimedDistance, FMeters CurrentDistance,
                                                       bool& IsNewLocation, FSTLandmarkID& NewLocation)
{
	IsNewLocation = false;
	int32 Tokens = 0;
	// Negated so that NaN is turned away along with negative distances; NewLocation then keeps the
	// caller's value.
	if (!(CurrentDistance.Value >= 0.0f))
	{
		return 0;
	}
	const DBStepTracker& Db = GetStepTrackerDB();
	float Reached = 0.0f;
	FSTLandmarkID Current = TrailStart();
	for (size_t Step = 0; Step < WalkBound(); ++Step)
	{
		// Set before the checks that end the loop, so it holds the last landmark reached even when
		// nothing new was earned.
		NewLocation = Current;
		const FSTLandmark& Row = Db.FindLandmark(Current.Index);
		if (Reached > PreviouslyClaimedDistance.Value)
		{
			Tokens += Row.GalleryTokens;
			IsNewLocation = true;
		}
		if (Row.Next == Current)
		{
			break;
		}
		Reached += SegmentMetres(Row);
		Current = Row.Next;
		if (Reached > CurrentDistance.Value)
		{
			break;
		}
	}
	if (Db.Landmarks.empty())
	{
		NewLocation = Current;
	}
	return Tokens;
}

void UWGStepTracker::RestartRun()
{
	if (UObject* SourceObject = DataSource.GetObject())
	{
		// The source may deliver the emptied walk during this call, so OnDataUpdated listeners can
		// run before the dilema state is reset.
		IWGStepTrackerDataSourceInterface::Execute_RestartRun(SourceObject);
		SaveDilemaState(FStepTrackerDilemaState());
	}
}

void UWGStepTracker::ResolveConflict(EStepTrackerConflictResolution Resolution)
{
	UObject* SourceObject = DataSource.GetObject();
	if (!SourceObject)
	{
		return;
	}
	// Taking the external walk abandons the local one, and the dilema state saved for it goes too.
	// Keeping the local walk leaves that state alone.
	if (Resolution == EStepTrackerConflictResolution::KeepExternal)
	{
		SaveDilemaState(FStepTrackerDilemaState());
	}
	IWGStepTrackerDataSourceInterface::Execute_ResolveConflict(SourceObject, Resolution);
}

void UWGStepTracker::OnRecievedConflict(const TScriptInterface<IWGStepTrackerDataSourceInterface>& Source,
                                        const FStepTrackerConflictData& LocalData,
                                        const FStepTrackerConflictData& ExternalData)
{
	// Only a conflict of this tracker's own source is handled here; another source is told at once
	// to keep its local walk, so that it is not left waiting.
	if (Source.GetObject() && Source.GetObject() == DataSource.GetObject())
	{
		OnConflictDetected(LocalData, ExternalData);
		return;
	}
	IWGStepTrackerDataSourceInterface::Execute_ResolveConflict(Source.GetObject(),
	                                                          EStepTrackerConflictResolution::KeepLocal);
}

void UWGStepTracker::OnConflictDetected(const FStepTrackerConflictData& LocalData,
                                        const FStepTrackerConflictData& ExternalData)
{
	(void)LocalData;
	(void)ExternalData;
	// The source holds back its sync checks until it gets an answer, so one has to be given even
	// though the two walks are not compared.
	IWGStepTrackerDataSourceInterface::Execute_ResolveConflict(DataSource.GetObject(),
	                                                          EStepTrackerConflictResolution::KeepLocal);
}

float UWGStepTracker::WalkedMiles() const
{
	// A start ahead of the clock, which includes the marker for missing data, counts as no walk.
	if (CachedData.startDate > FDateTime::UtcNow())
	{
		return 0.0f;
	}
	return CachedData.totals.totalDistance.Value * MilesPerMetre;
}
