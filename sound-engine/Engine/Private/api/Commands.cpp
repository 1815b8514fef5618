// The command bodies, run by the update thread when it applies a committed batch, and the dispatch from the
// command table.

#include "api/AumbraEngine.h"

#include "Globals.h"
#include "Names.h"
#include "ObjectDatabase.h"
#include "SoundBank.h"
#include "control/Action.h"
#include "media/MediaCache.h"

namespace aumbra
{
	namespace
	{
		constexpr Result NoObject = 0x80000005;

		PropertyValue FloatValue(float Value)
		{
			PropertyValue Made;
			Made.MakeFloat(Value);
			return Made;
		}

		PropertyValue NameValue(const char* Text)
		{
			PropertyValue Made;
			Made.MakeName(Text);
			return Made;
		}

		// Banks of these two kinds have their media put in the cache by AddBankNow and released
		// from it by RemoveBank, so both must use the same test.
		bool CarriesMedia(uint32_t Kind)
		{
			return Kind == Key::BankKindPreload || Kind == Key::BankKindPredecode;
		}
	} // namespace

	// One Run per command kind, each the body its table row names.
	struct CommandRunner
	{
		static Result Run(AumbraEngine&, const std::monostate&) { return 0; }
// Each table row becomes one Run overload that returns the row's body, so the body must be a
// single expression convertible to Result. The cast to void covers rows whose body does not use C.
#define AUMBRA_COMMAND_RUN(Kind, Fields, ...)                                                                       \
	static Result Run(AumbraEngine& E, const Command::Kind& C)                                                      \
	{                                                                                                               \
		(void)C;                                                                                                    \
		return __VA_ARGS__;                                                                                         \
	}
		AUMBRA_ENGINE_COMMANDS(AUMBRA_COMMAND_RUN)
#undef AUMBRA_COMMAND_RUN
	};

	// Runs the commands in the order they were queued. The type of each record picks the Run
	// overload at compile time, so a new command kind without a table row fails to build.
	void AumbraEngine::RunBatch(CommandBatch& Batch)
	{
		for (const AumbraEngineCommand& Queued : Batch.Commands)
		{
			// A command's result has no one to go to: failures stay inside the update step.
			std::visit([this](const auto& Record) { (void)CommandRunner::Run(*this, Record); }, Queued);
		}
	}

	// Loads the bank file, hands the bank to AddBankNow and files the result under BankId, for
	// success as well as failure. On success BankMap ties the caller's BankId to the bank's own
	// id, which UnloadBankNow needs to find it again.
	Result AumbraEngine::LoadBankNow(uint32_t BankId, const char* Path)
	{
		auto Bank = MakeEngineObject<SoundBank>();
		Result Outcome = Bank->Load(Path);
		if (Outcome == 0)
		{
			Outcome = AddBankNow(Bank);
		}
		{
			// The lock covers just the write to the result map, so neither the load above nor the
			// logging below holds it.
			std::lock_guard<std::mutex> Lock(BankLoadResultMutex);
			BankLoadResults[BankId] = Outcome;
		}
		if (Outcome != 0)
		{
			LogEngineError("LoadBankNow", __LINE__, "Failed to load bank %s with code : 0x%x", Path, Outcome);
			return Outcome;
		}
		BankMap[BankId] = Bank->GetId();
		return 0;
	}

	// Registers a loaded bank and brings the media cache in line with it. A bank with the same id
	// may be there already, so the old media has to be considered as well as the new.
	Result AumbraEngine::AddBankNow(const SoundBankPtr& Bank)
	{
		ObjectDatabase* Database = GObjectDatabase.Get();
		if (!Database)
		{
			return EngineResult::NotInitialised;
		}
		const uint32_t Id = Bank->GetId();
		std::shared_ptr<std::vector<NameId>> OldMedia;
		if (const SoundBankPtr Loaded = Database->FindBank(Id); Loaded && CarriesMedia(Loaded->GetKind()))
		{
			// The old list must be taken before AddBank: the same call with the same id is used
			// further down to read the new bank's media.
			Database->CollectBankMedia(Id, OldMedia);
		}
		bool bBusesChanged = false;
		const Result Added = Database->AddBank(Bank, bBusesChanged);
		// The document is let go whether or not the add succeeded. The bank's kind and decode step
		// are still read from the bank after this.
		Bank->ReleaseDocument();
		if (Added != 0)
		{
			return Added;
		}
		if (bBusesChanged)
		{
			// Changed buses must be reloaded in each scene first. The two driver events then set
			// the current route and layout values on the root emitters again.
			for (const auto& [SceneId, Scene] : Scenes)
			{
				Scene->ReloadBuses();
			}
			OnDriverChange(OutputRouteEvent);
			OnDriverChange(OutputLayoutEvent);
			return 0;
		}
		MediaCache* Cache = GMediaCache.Get();
		if (!Cache)
		{
			return 0;
		}
		// OldMedia stays null unless a media-carrying bank with this id was loaded before. A media
		// item that is in both the old and the new list is released here and then loaded again
		// below.
		if (OldMedia)
		{
			for (const NameId Media : *OldMedia)
			{
				Cache->Release(Media, true);
			}
		}
		std::shared_ptr<std::vector<NameId>> NewMedia;
		if (CarriesMedia(Bank->GetKind()) && Database->CollectBankMedia(Id, NewMedia) == 0 && NewMedia)
		{
			const MediaBankInfo Info{Bank->GetKind(), Bank->GetDecodeStep()};
			for (const NameId Media : *NewMedia)
			{
				// Media without a description in the database is skipped and does not fail the
				// add.
				if (const ObjectDescription* Description = Database->FindMediaDescription(Media))
				{
					Cache->LoadForBank(*Description, Info);
				}
			}
		}
		return 0;
	}

	Result AumbraEngine::UnloadBankNow(uint32_t BankId)
	{
		const auto Found = BankMap.find(BankId);
		if (Found == BankMap.end())
		{
			return EngineResult::BadArgument;
		}
		// The BankMap entry goes after the database has dropped the bank. When RemoveBank fails
		// the entry stays, so the same BankId can be used to try again.
		if (const Result Removed = RemoveBank(Found->second); Removed != 0)
		{
			return Removed;
		}
		BankMap.erase(Found);
		return 0;
	}

	Result AumbraEngine::RemoveBank(uint32_t Id)
	{
		ObjectDatabase* Database = GObjectDatabase.Get();
		// A missing database and an unknown id both leave Bank null and end as NoBank.
		const SoundBankPtr Bank = Database ? Database->FindBank(Id) : nullptr;
		if (!Bank)
		{
			return EngineResult::NoBank;
		}
		// The media list is read from the database by bank id, so it has to be collected and
		// released before the bank is removed there.
		if (CarriesMedia(Bank->GetKind()) && GMediaCache)
		{
			std::shared_ptr<std::vector<NameId>> Media;
			if (Database->CollectBankMedia(Id, Media) == 0 && Media)
			{
				for (const NameId Item : *Media)
				{
					GMediaCache.Get()->Release(Item, true);
				}
			}
		}
		return Database->RemoveBank(Id);
	}

	// Builds a scene and gives it the preset table and the driver's current route and layout
	// values. It needs a driver, because those values come from it. The scene enters Scenes as the
	// last step, so an earlier failure leaves the map as it was.
	SoundScenePtr AumbraEngine::CreateSceneNow(uint64_t SceneId, uint64_t RootEmitterId)
	{
		if (!Driver)
		{
			return nullptr;
		}
		SoundScenePtr Scene = SoundScene::Create(SceneId, RootEmitterId, Format);
		if (!Scene)
		{
			return nullptr;
		}
		const EmitterPtr Root = Scene->GetRootEmitter();
		if (!Root)
		{
			return nullptr;
		}
		Root->SetScene(Scene);
		Scene->SetPresetTable(PresetTable);
		uint32_t Id = UnknownRouteCode;
		uint32_t Value = UnknownRouteCode;
		if (Driver->GetRouteReport(Id, Value) == 0)
		{
			ApplyDriverValue(Scene, Id, Value);
		}
		// Id and Value are reused for the layout. A report that returns nonzero is left out, and
		// the scene is still created.
		if (Driver->GetLayoutReport(Id, Value) == 0)
		{
			ApplyDriverValue(Scene, Id, Value);
		}
		// A scene already stored under this id is replaced in the map.
		Scenes[SceneId] = Scene;
		return Scene;
	}

	Result AumbraEngine::DestroySceneNow(uint64_t SceneId)
	{
		return Scenes.erase(SceneId) ? 0 : EngineResult::BadArgument;
	}

	EmitterPtr AumbraEngine::CreateEmitterNow(uint32_t Kind, uint64_t EmitterId, const char* TemplateName,
	                                          uint64_t SceneId, const char* Label)
	{
		ObjectDescriptionPtr Template;
		// The template is optional: without a name or a database, Template stays null and is
		// passed on like that.
		if (TemplateName && GObjectDatabase)
		{
			Template = GObjectDatabase.Get()->GetEmitterTemplateDescription(HashName(TemplateName));
		}
		EmitterPtr Made = CreateEmitterOfKind(Kind, EmitterId, Label, Template);
		if (!Made)
		{
			return nullptr;
		}
		const auto Found = Scenes.find(SceneId);
		// An unknown scene, an empty entry and a refused AddEmitter all give null. The emitter
		// learns its scene after the scene has accepted it.
		if (Found == Scenes.end() || !Found->second || Found->second->AddEmitter(Made) != 0)
		{
			return nullptr;
		}
		Made->SetScene(Found->second);
		return Made;
	}

	// Asks one scene after another until one destroys the emitter. If all refuse, the caller gets
	// the code of the last scene asked; with no scenes at all it gets NoSceneHasEmitter.
	Result AumbraEngine::DestroyEmitterNow(uint64_t EmitterId)
	{
		Result Last = EngineResult::NoSceneHasEmitter;
		for (const auto& [Id, Scene] : Scenes)
		{
			if ((Last = Scene->DestroyEmitter(EmitterId)) == 0)
			{
				return 0;
			}
		}
		return Last;
	}

	std::shared_ptr<Listener> AumbraEngine::CreateListenerNow(uint64_t ListenerId, uint64_t SceneId)
	{
		const auto Found = Scenes.find(SceneId);
		if (Found == Scenes.end() || !Found->second)
		{
			return nullptr;
		}
		std::shared_ptr<Listener> Made = Listener::Create(ListenerId);
		return Made && Found->second->AddListener(Made) == 0 ? Made : nullptr;
	}

	Result AumbraEngine::DestroyListenerNow(uint64_t ListenerId)
	{
		Result Last = SceneResult::NoSuchListener;
		for (const auto& [Id, Scene] : Scenes)
		{
			if ((Last = Scene->RemoveListener(ListenerId)) == 0)
			{
				return 0;
			}
		}
		return Last;
	}

	// Calls Work on the emitter in the first scene that has it, before returning. Work gets a
	// plain reference, so it must not keep it beyond the call.
	Result AumbraEngine::WithEmitter(uint64_t EmitterId, const std::function<void(Emitter&)>& Work)
	{
		for (const auto& [Id, Scene] : Scenes)
		{
			if (Emitter* Found = Scene->FindEmitterRaw(EmitterId))
			{
				Work(*Found);
				return 0;
			}
		}
		return EngineResult::NoSceneHasEmitter;
	}

	Result AumbraEngine::WithListener(uint64_t ListenerId, const std::function<void(Listener&)>& Work)
	{
		for (const auto& [Id, Scene] : Scenes)
		{
			// The shared pointer keeps the listener alive while Work runs, even if Work takes it
			// out of the scene.
			if (const std::shared_ptr<Listener> Found = Scene->FindListener(ListenerId);
			    Found && Found->GetId() == ListenerId)
			{
				Work(*Found);
				return 0;
			}
		}
		return SceneResult::NoSuchListener;
	}

	// Work runs at once and its result is passed through. Without a manager Work is not called.
	Result AumbraEngine::WithNotifications(const std::function<Result(NotificationManager&)>& Work)
	{
		NotificationManager* Manager = GNotificationManager.Get();
		return Manager ? Work(*Manager) : EngineResult::NotInitialised;
	}

	Result AumbraEngine::WithTrackedActions(const std::function<Result(TrackedActionRegistry&)>& Work)
	{
		TrackedActionRegistry* Registry = GTrackedActionRegistry.Get();
		return Registry ? Work(*Registry) : EngineResult::NotInitialised;
	}

	Result AumbraEngine::RemoveAllTagsNow(uint64_t EmitterId)
	{
		// The largest id stands for every emitter in every scene. That form returns 0 even when
		// there are no scenes, while a single unknown id is an error.
		if (EmitterId == UINT64_MAX)
		{
			for (const auto& [Id, Scene] : Scenes)
			{
				Scene->RemoveAllTags();
			}
			return 0;
		}
		return WithEmitter(EmitterId, [](Emitter& Found) { Found.RemoveAllTags(); });
	}

	// Requests are counted here and acted on by Update. It looks at resumes before it runs the
	// batches and at suspensions at its end, so a suspension counted by a batch takes effect in
	// the same step and a resume in the next one.
	Result AumbraEngine::CountSuspendRequest()
	{
		++PendingSuspendRequests;
		return 0;
	}

	Result AumbraEngine::CountResumeRequest()
	{
		++PendingResumeRequests;
		return 0;
	}

	Result AumbraEngine::DriverCommandNow()
	{
		return Driver ? Driver->DriverCommand() : EngineResult::NoDriver;
	}

	Result AumbraEngine::SetAlternateSessionCategoryNow(bool bAlternate)
	{
		return Driver ? Driver->SetAlternateSessionCategory(bAlternate) : EngineResult::NoDriver;
	}

	namespace
	{
		// The named action's description and a new action of it; the failure code of the start bodies otherwise.
		Result MakeAction(const char* ActionName, uint64_t InstanceId, ObjectDescriptionPtr& OutDescription, ActionPtr& Out)
		{
			// Without a database the description is null, so the caller sees the same code as for
			// an unknown action name.
			OutDescription = GObjectDatabase ? GObjectDatabase.Get()->GetActionDescription(HashName(ActionName)) : nullptr;
			if (!OutDescription)
			{
				return EngineResult::NoActionDescription;
			}
			Out = Action::Create(OutDescription, InstanceId);
			return Out ? 0 : EngineResult::ActionNotMade;
		}
	} // namespace

	// The action is made before the emitter is looked for, so with both a bad name and a bad
	// emitter id the name's failure is reported.
	Result AumbraEngine::StartActionNow(uint64_t InstanceId, const char* ActionName, uint64_t EmitterId)
	{
		ObjectDescriptionPtr Description;
		ActionPtr Made;
		if (const Result Failed = MakeAction(ActionName, InstanceId, Description, Made); Failed != 0)
		{
			return Failed;
		}
		for (const auto& [Id, Scene] : Scenes)
		{
			if (Emitter* Found = Scene->FindEmitterRaw(EmitterId))
			{
				Found->PostAction(Made);
				Found->OnActionPosted();
				return 0;
			}
		}
		return EngineResult::NoSceneHasEmitter;
	}

	Result AumbraEngine::StartActionAtPositionNow(uint64_t InstanceId, const char* ActionName, uint64_t SceneId,
	                                              float X, float Y, float Z)
	{
		ObjectDescriptionPtr Description;
		ActionPtr Made;
		if (const Result Failed = MakeAction(ActionName, InstanceId, Description, Made); Failed != 0)
		{
			return Failed;
		}
		// The action already exists at this point, so an unknown action name leaves no transient
		// emitter behind in the scene. The emitter gets a fresh id and neither template nor label.
		const EmitterPtr Transient = CreateEmitterNow(uint32_t(EmitterKind::Transient), NewInstanceId(), nullptr,
		                                              SceneId, nullptr);
		if (!Transient)
		{
			return EngineResult::TransientNotMade;
		}
		Transient->PostAction(Made);
		Transient->SetPosition(X, Y, Z);
		return 0;
	}

	Result AumbraEngine::StartTrackedActionNow(uint64_t InstanceId, const char* ActionName, uint64_t EmitterId,
	                                           uint64_t TrackId)
	{
		TrackedActionRegistry* Registry = GTrackedActionRegistry.Get();
		ObjectDescriptionPtr Description;
		ActionPtr Made;
		if (const Result Failed = MakeAction(ActionName, InstanceId, Description, Made); Failed != 0)
		{
			// The id reserved at the call goes again.
			if (Registry)
			{
				Registry->Release(TrackId);
			}
			return Failed;
		}
		for (const auto& [Id, Scene] : Scenes)
		{
			if (const EmitterPtr Found = Scene->FindEmitter(EmitterId))
			{
				Found->PostAction(Made);
				// The registry entry ties the track id to the emitter and the description.
				// OnActionPosted follows only if the entry was accepted, whereas StartActionNow
				// calls it after each post.
				const Result Added =
				    Registry ? Registry->Add({TrackId, Found, Description, GetMixingRate()}) : EngineResult::NotInitialised;
				if (Added == 0)
				{
					Found->OnActionPosted();
				}
				return Added;
			}
		}
		if (Registry)
		{
			Registry->Release(TrackId);
		}
		return EngineResult::NoSceneHasEmitter;
	}

	// Resolves the name hash to a parameter id, turns the given value into the one to store, and
	// sets it on the emitter. A lookup that fails leaves the emitter's value unchanged.
	Result AumbraEngine::SetParameterNow(uint32_t Kind, uint32_t NameHash, const PropertyValue& Value,
	                                     uint64_t EmitterId)
	{
		EmitterPtr Found;
		// The code from FindSceneObject is replaced here; the two flag bodies below pass it on
		// unchanged.
		if (FindSceneObject(EmitterId, Found) != 0)
		{
			return EngineResult::NoSceneHasEmitter;
		}
		ObjectDatabase* Database = GObjectDatabase.Get();
		NameId Parameter = 0;
		if (const Result Resolved = Database->ResolveParameterId(Kind, NameHash, Parameter); Resolved != 0)
		{
			return Resolved;
		}
		PropertyValue Stored;
		if (Kind == ParameterKindSwitch)
		{
			// A switch arrives as the hash of the value's name, and the database turns it into the
			// value that is stored for this parameter.
			uint32_t ValueName = 0;
			Value.GetUInt(ValueName);
			if (const Result Checked = Database->ResolveSwitchValue(Parameter, ValueName, Stored); Checked != 0)
			{
				return Checked;
			}
		}
		else
		{
			Stored.Assign(Value);
		}
		// When a Global emitter gets a parameter the driver watches, it becomes the driver's
		// source for parameters. The weak pointer means the driver does not keep the emitter
		// alive.
		if (Driver && Found->GetKind() == EmitterKind::Global)
		{
			for (const uint32_t Watched : Driver->GetWatchedParameters())
			{
				if (Watched == Parameter)
				{
					Driver->SetParameterSource(std::weak_ptr<ParameterSource>(Found));
					break;
				}
			}
		}
		return Found->SetParameterValue(Parameter, Stored);
	}

	// Gives the emitter from the first scene that has it. Out is untouched on failure.
	Result AumbraEngine::FindSceneObject(uint64_t EmitterId, EmitterPtr& Out) const
	{
		for (const auto& [Id, Scene] : Scenes)
		{
			if (EmitterPtr Found = Scene->FindEmitter(EmitterId))
			{
				Out = std::move(Found);
				return 0;
			}
		}
		return EngineResult::NoEmitterObject;
	}

	Result AumbraEngine::SetObjectFlagsNow(uint64_t EmitterId, uint32_t DescriptionId, uint64_t Mask)
	{
		EmitterPtr Found;
		if (const Result Looked = FindSceneObject(EmitterId, Found); Looked != 0)
		{
			return Looked;
		}
		return Found->SetFlags(DescriptionId, Mask);
	}

	Result AumbraEngine::ClearObjectFlagsNow(uint64_t EmitterId, uint32_t DescriptionId, uint64_t Mask)
	{
		EmitterPtr Found;
		if (const Result Looked = FindSceneObject(EmitterId, Found); Looked != 0)
		{
			return Looked;
		}
		return Found->ClearFlags(DescriptionId, Mask);
	}

	Result AumbraEngine::StopObjectsInScene(SoundScene& Scene, uint32_t Curve, float Seconds)
	{
		return Scene.StopObjects(Curve, Seconds);
	}
} // namespace aumbra
