#pragma once

// Lets the host learn when particular sound objects start or stop. The host registers a notification set by its
// name; the set's bank description names the watched objects and which notifications they raise. Deliveries run
// on the manager's own thread, "AumbraNotificationThread", so the update thread never runs host code.

#include "EngineThread.h"
#include "Globals.h"
#include "Names.h"
#include "ObjectBase.h"
#include "Results.h"

#include <atomic>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace aumbra
{
	class ObjectDatabase;
	class ObjectDescription;

	namespace NotificationType
	{
		inline constexpr int32_t Start = 1;
		inline constexpr int32_t Stop = 2;
	} // namespace NotificationType

	namespace NotificationKey
	{
		inline constexpr uint32_t SetType = 0x67FA10EB;
		inline constexpr uint32_t DefinitionType = 0x21B939CF;
		inline constexpr uint32_t Definitions = 0xA197B1BA;
		inline constexpr uint32_t WatchedObjects = 0x108A1060;
		inline constexpr uint32_t Kind = 0x3BAE0AA7;
		inline constexpr uint32_t KindStart = 0x9F79558F;
		inline constexpr uint32_t KindStop = 0xB95616B6;
	} // namespace NotificationKey

	namespace NotificationResults
	{
		inline constexpr Result NotRunning = 0x80000003;
		inline constexpr Result ThreadNotStarted = 0x80000005;
		inline constexpr Result DescriptionIncomplete = 0x80000006;
		inline constexpr Result NotADefinition = 0x80250001;
	} // namespace NotificationResults

	// What a delivery shows the host of the object concerned.
	class NotificationContent
	{
	public:
		virtual ~NotificationContent() = default;
		virtual const char* GetText() const = 0;
	};

	class NotificationEvent : public EngineObject, public NotificationContent
	{
	public:
		// A null text leaves the event's text empty.
		explicit NotificationEvent(const char* InText);
		static std::shared_ptr<NotificationEvent> Create(const char* Text);

		EngineObjectDeleteFunction GetDeleter() const override { return &DeleteEngineObject<NotificationEvent>; }
		const char* GetText() const override { return Text.c_str(); }

	private:
		std::string Text;
	};

	using NotificationEventPtr = std::shared_ptr<NotificationEvent>;

	// Called on the notification thread with the set name, the type, the event (valid during the call) and the
	// registration's user pointer. It runs under the manager's delivery lock: it must hand the data on and must not
	// post notifications itself.
	using NotificationCallback = void (*)(const char* SetName, int32_t Type, const NotificationContent* Event,
	                                      void* UserData);

	struct NotificationSubscription
	{
		uint64_t RegistrationId = 0;
		int32_t Type = 0;

		friend bool operator==(const NotificationSubscription&, const NotificationSubscription&) = default;
	};

	class NotificationManager : public EngineRunnable
	{
	public:
		static constexpr int32_t StateOff = 0;
		static constexpr int32_t StateRunning = 2;
		static constexpr int32_t StateStopping = 3;
		static constexpr int32_t StateStopped = 4;
		static constexpr int32_t StateFailed = -1;

		// Descriptions come from Database, or from the engine's object database when it is null.
		explicit NotificationManager(ObjectDatabase* Database = nullptr);
		~NotificationManager() override;
		NotificationManager(const NotificationManager&) = delete;
		NotificationManager& operator=(const NotificationManager&) = delete;

		// Starts the thread on first use, then subscribes the set's watched objects. A set no description has
		// registers nothing and is not an error.
		Result RegisterSet(uint64_t RegistrationId, const char* SetName, NotificationCallback Callback, void* UserData);
		Result UnregisterSetById(uint64_t RegistrationId);
		// Removes every registration of that set with that callback.
		Result UnregisterSet(const char* SetName, NotificationCallback Callback);
		// The object's (registration, type) pairs, or null when it has none.
		const std::vector<NotificationSubscription>* FindSubscriptions(NameId ObjectId) const;
		// Queues one delivery for the notification thread.
		Result Post(uint64_t RegistrationId, int32_t Type, NotificationEventPtr Event);
		Result Stop();

		void ThreadMain() override;

		int32_t GetState() const { return State.load(); }
		size_t GetRegistrationCount() const { return Registrations.size(); }

	private:
		struct Registration
		{
			NameId SetId = 0;
			std::string SetName;
			NotificationCallback Callback = nullptr;
			void* UserData = nullptr;
		};
		struct Delivery
		{
			NotificationCallback Callback = nullptr;
			std::string SetName;
			int32_t Type = 0;
			NotificationEventPtr Event;
			void* UserData = nullptr;
		};

		ObjectDatabase* GetDatabase() const;
		Result StartThread();
		Result Subscribe(uint64_t RegistrationId, const ObjectDescription& Set);
		Result DefinitionType(const ObjectDescription& Definition, int32_t& OutType) const;
		void Rebuild();

		std::atomic<int32_t> State{StateOff};
		std::unordered_map<NameId, std::vector<NotificationSubscription>> Subscriptions;
		// Ordered by id, so that a rebuild subscribes the registrations in the same order every time.
		std::map<uint64_t, Registration> Registrations;
		std::deque<Delivery> Pending;
		std::mutex DeliveryMutex;
		std::unique_ptr<EngineEvent> Event;
		std::unique_ptr<EngineThread> Thread;
		ObjectDatabase* Database;
	};

	// The engine's notification manager, made at start-up before anything but the log sink.
	inline EngineGlobal<NotificationManager> GNotificationManager;
} // namespace aumbra
