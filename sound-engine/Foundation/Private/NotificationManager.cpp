/*
 * Lets callers register for named notification sets and delivers posted events to their callbacks
 * on a separate thread. Registering resolves the set in the object database and files a
 * subscription under each watched object's id; Post then queues a delivery for a registration and
 * wakes the thread. Registrations and subscriptions are used without a lock here, while the
 * delivery queue is shared with the thread under DeliveryMutex. The first registration starts the
 * thread, and Stop brings the state back to off so that it can be started again.
 */
#include "NotificationManager.h"

#include "ObjectDatabase.h"
#include "ObjectDescription.h"
#include "PropertyValue.h"

namespace aumbra
{
	using namespace NotificationResults;

	namespace
	{
		// Out can be trusted by the caller only when this returns true; a null value or one that
		// is no name gives false.
		bool GetName(const PropertyValue* Value, NameId& Out)
		{
			return Value && Value->IsName() && Value->GetUInt(Out);
		}
	} // namespace

	NotificationEvent::NotificationEvent(const char* InText)
	    : Text(InText ? InText : "")
	{
	}

	std::shared_ptr<NotificationEvent> NotificationEvent::Create(const char* Text)
	{
		return MakeEngineObject<NotificationEvent>(Text);
	}

	NotificationManager::NotificationManager(ObjectDatabase* InDatabase)
	    : Database(InDatabase)
	{
	}

	NotificationManager::~NotificationManager()
	{
		// The thread has to be gone before the queue is cleared below without the lock.
		if (State.load() != StateOff)
		{
			Stop();
		}
		// Deliveries not yet sent are dropped with the manager.
		Pending.clear();
		Registrations.clear();
		Subscriptions.clear();
	}

	ObjectDatabase* NotificationManager::GetDatabase() const
	{
		return Database ? Database : GObjectDatabase.Get();
	}

	Result NotificationManager::StartThread()
	{
		Event = std::make_unique<EngineEvent>();
		Thread = std::make_unique<EngineThread>("AumbraNotificationThread");
		// The state is set before the start because ThreadMain leaves its loop as soon as it sees
		// any other value.
		State.store(StateRunning);
		if (Thread->Start(this) != 0)
		{
			State.store(StateFailed);
			return ThreadNotStarted;
		}
		return 0;
	}

	// Returns 0 without registering when the thread is not running, the name is null or the set is
	// unknown or malformed. The registration is stored last, so a set whose subscriptions fail
	// leaves no entry.
	Result NotificationManager::RegisterSet(uint64_t RegistrationId, const char* SetName, NotificationCallback Callback,
	                                        void* UserData)
	{
		if (State.load() == StateOff)
		{
			if (const Result Started = StartThread(); Started != 0)
			{
				return Started;
			}
		}
		if (State.load() != StateRunning || !SetName)
		{
			return 0;
		}
		ObjectDatabase* Descriptions = GetDatabase();
		const ObjectDescription* Set =
		    Descriptions ? Descriptions->FindNotificationSetByName(HashName(SetName)) : nullptr;
		NameId Type = 0;
		NameId SetId = 0;
		if (!Set || !GetName(Set->FindKey(DescriptionKey::Type), Type) || Type != NotificationKey::SetType ||
		    !GetName(Set->FindKey(DescriptionKey::Id), SetId))
		{
			return 0;
		}
		if (const Result Subscribed = Subscribe(RegistrationId, *Set); Subscribed != 0)
		{
			return Subscribed;
		}
		Registrations[RegistrationId] = Registration{SetId, SetName, Callback, UserData};
		return 0;
	}

	// Missing fields are reported as DescriptionIncomplete before the type is judged; a complete
	// description of another type or kind gives NotADefinition.
	Result NotificationManager::DefinitionType(const ObjectDescription& Definition, int32_t& OutType) const
	{
		NameId Type = 0;
		if (!GetName(Definition.FindKey(DescriptionKey::Type), Type))
		{
			return DescriptionIncomplete;
		}
		const PropertyValue* Settings = Definition.FindKey(DescriptionKey::Settings);
		NameId Kind = 0;
		if (!Settings || !Settings->IsMap() || !GetName(Settings->FindChild(NotificationKey::Kind), Kind))
		{
			return DescriptionIncomplete;
		}
		if (Type != NotificationKey::DefinitionType)
		{
			return NotADefinition;
		}
		switch (Kind)
		{
			case NotificationKey::KindStart:
				OutType = NotificationType::Start;
				return 0;
			case NotificationKey::KindStop:
				OutType = NotificationType::Stop;
				return 0;
			default:
				return NotADefinition;
		}
	}

	// Pairs every usable definition with every watched object: two definitions and three objects
	// make six subscriptions, two under each object id. Unusable definitions are skipped, not
	// treated as errors.
	Result NotificationManager::Subscribe(uint64_t RegistrationId, const ObjectDescription& Set)
	{
		const PropertyValue* Settings = Set.FindKey(DescriptionKey::Settings);
		const PropertyArray* Definitions = nullptr;
		if (!Settings || !Settings->IsMap() || !Settings->FindChild(NotificationKey::Definitions) ||
		    !Settings->FindChild(NotificationKey::Definitions)->GetArray(Definitions))
		{
			return DescriptionIncomplete;
		}
		ObjectDatabase* Descriptions = GetDatabase();
		std::vector<NotificationSubscription> Pairs;
		for (const PropertyValuePtr& Element : *Definitions)
		{
			NameId DefinitionId = 0;
			if (!Element || !Element->IsMap() || !GetName(Element->FindChild(DescriptionKey::Id), DefinitionId))
			{
				continue;
			}
			const auto Definition =
			    Descriptions ? Descriptions->FindDescription(NotificationKey::DefinitionType, DefinitionId) : nullptr;
			int32_t Type = 0;
			if (!Definition || DefinitionType(*Definition, Type) != 0)
			{
				continue;
			}
			Pairs.push_back({RegistrationId, Type});
		}
		// Without usable definitions there is nothing to file, so the list of watched objects is
		// not even required.
		if (Pairs.empty())
		{
			return 0;
		}
		const PropertyArray* Watched = nullptr;
		if (!Settings->FindChild(NotificationKey::WatchedObjects) ||
		    !Settings->FindChild(NotificationKey::WatchedObjects)->GetArray(Watched))
		{
			return DescriptionIncomplete;
		}
		for (const PropertyValuePtr& Object : *Watched)
		{
			NameId ObjectId = 0;
			if (GetName(Object.get(), ObjectId))
			{
				std::vector<NotificationSubscription>& List = Subscriptions[ObjectId];
				List.insert(List.end(), Pairs.begin(), Pairs.end());
			}
		}
		return 0;
	}

	// Subscriptions are not removed one by one; the whole map is derived again from the
	// registrations that remain.
	void NotificationManager::Rebuild()
	{
		Subscriptions.clear();
		// RegisterSet writes to Registrations, so the loop runs over a copy.
		const std::map<uint64_t, Registration> Remaining = Registrations;
		for (const auto& [Id, Each] : Remaining)
		{
			RegisterSet(Id, Each.SetName.c_str(), Each.Callback, Each.UserData);
		}
	}

	Result NotificationManager::UnregisterSetById(uint64_t RegistrationId)
	{
		if (Registrations.erase(RegistrationId) != 0)
		{
			Rebuild();
		}
		return 0;
	}

	// Name and callback must both match, and every such registration goes, whatever its user data.
	Result NotificationManager::UnregisterSet(const char* SetName, NotificationCallback Callback)
	{
		if (!SetName)
		{
			return 0;
		}
		const size_t Removed =
		    std::erase_if(Registrations, [&](const auto& Entry)
		                  { return Entry.second.SetName == SetName && Entry.second.Callback == Callback; });
		if (Removed != 0)
		{
			Rebuild();
		}
		return 0;
	}

	// The pointer leads into the map and must not be kept across a registration or removal, since
	// Rebuild clears the map.
	const std::vector<NotificationSubscription>* NotificationManager::FindSubscriptions(NameId ObjectId) const
	{
		const auto Found = Subscriptions.find(ObjectId);
		return Found == Subscriptions.end() ? nullptr : &Found->second;
	}

	Result NotificationManager::Post(uint64_t RegistrationId, int32_t Type, NotificationEventPtr DeliveredEvent)
	{
		const auto Found = Registrations.find(RegistrationId);
		// Without a running thread a delivery would wait for ever; it is not queued.
		if (Found == Registrations.end() || State.load() != StateRunning)
		{
			return 0;
		}
		// The delivery copies the callback, name and user data, so it no longer depends on the
		// registration once queued.
		const Registration& Target = Found->second;
		{
			std::lock_guard Lock(DeliveryMutex);
			Pending.push_back(
			    Delivery{Target.Callback, Target.SetName, Type, std::move(DeliveredEvent), Target.UserData});
		}
		if (Event->Signal() != 0)
		{
			std::lock_guard Lock(DeliveryMutex);
			Pending.pop_back();
		}
		return 0;
	}

	void NotificationManager::ThreadMain()
	{
		while (State.load() == StateRunning)
		{
			// One wake handles at most one delivery, matching the one signal that Post gives per
			// entry.
			Event->Wait();
			std::lock_guard Lock(DeliveryMutex);
			if (!Pending.empty())
			{
				// Next refers to the entry inside the queue, so the entry is removed only after
				// the callback has returned.
				const Delivery& Next = Pending.front();
				if (Next.Callback)
				{
					Next.Callback(Next.SetName.c_str(), Next.Type, Next.Event.get(), Next.UserData);
				}
				Pending.pop_front();
			}
		}
	}

	Result NotificationManager::Stop()
	{
		if (State.load() == StateOff)
		{
			return NotRunning;
		}
		if (Thread)
		{
			// The state changes before the signal, so the woken thread finds its loop condition
			// false. It may still deliver one waiting entry on the way out.
			State.store(StateStopping);
			Event->Signal();
			Thread.reset();
			State.store(StateStopped);
		}
		// Nothing is left to deliver them, and a later thread must not find them ahead of its own signals.
		{
			std::lock_guard Lock(DeliveryMutex);
			Pending.clear();
		}
		// The thread waits on this event, so it is released only after the thread.
		Event.reset();
		State.store(StateOff);
		return 0;
	}
} // namespace aumbra
