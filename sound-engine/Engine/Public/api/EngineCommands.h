/*
 * Turns engine calls into plain values that can be queued and carried out later. The table is
 * expanded once per product, each time with another row macro that keeps the columns it needs and
 * drops the rest. Rows that create or start something capture the new object's id, so the id is
 * settled before the body runs and later commands can already name it. Each body must yield a
 * Result, which is why the yes/no calls are mapped to 0 or NoObject. Row order fixes both the
 * variant index and the name index, so moving a row shifts both together.
 */
#pragma once

// The engine's command kinds as one table: each row names the kind, the values it captures and the body it runs on
// the update thread (E is the engine, C the command). The command records, the command variant, the kind names and
// the dispatch are all made from this table (AumbraEngine.h, Private/api/Commands.cpp).

#include "NotificationManager.h"

#include <cstdint>
#include <string>
#include <variant>

// Strips the parentheses round a row's field list. The list is wrapped so that the preprocessor
// takes it as one argument, even if a field's type were to contain a comma. Written directly
// before the wrapped list, the macro is called with it: AUMBRA_UNPAREN (uint32_t BankId;
// std::string Path;) leaves uint32_t BankId; std::string Path; as member declarations. Without it
// the parentheses would end up inside the struct and not compile.
#define AUMBRA_UNPAREN(...) __VA_ARGS__

// AUMBRA_ROW(Kind, (captured fields;), body expression giving a Result)
#define AUMBRA_ENGINE_COMMANDS(AUMBRA_ROW)                                                                                   \
	AUMBRA_ROW(LoadBank, (uint32_t BankId; std::string Path;), E.LoadBankNow(C.BankId, C.Path.c_str()))                      \
	AUMBRA_ROW(UnloadBank, (uint32_t BankId;), E.UnloadBankNow(C.BankId))                                                    \
	AUMBRA_ROW(CreateScene, (uint64_t SceneId; uint64_t RootId;), E.CreateSceneNow(C.SceneId, C.RootId) ? 0 : NoObject)       \
	AUMBRA_ROW(DestroyScene, (uint64_t SceneId;), E.DestroySceneNow(C.SceneId))                                              \
	AUMBRA_ROW(StartAction, (uint64_t InstanceId; std::string Name; uint64_t EmitterId;),                                    \
	  E.StartActionNow(C.InstanceId, C.Name.c_str(), C.EmitterId))                                                  \
	AUMBRA_ROW(StartActionAtPosition, (uint64_t InstanceId; std::string Name; uint64_t SceneId; float X; float Y; float Z;), \
	  E.StartActionAtPositionNow(C.InstanceId, C.Name.c_str(), C.SceneId, C.X, C.Y, C.Z))                           \
	AUMBRA_ROW(StartTrackedAction, (uint64_t InstanceId; std::string Name; uint64_t EmitterId; uint64_t TrackId;),           \
	  E.StartTrackedActionNow(C.InstanceId, C.Name.c_str(), C.EmitterId, C.TrackId))                                \
	AUMBRA_ROW(CreateEmitterFromTemplate, (uint64_t EmitterId; std::string Template; uint64_t SceneId; std::string Label;),  \
	  E.CreateEmitterNow(1, C.EmitterId, C.Template.empty() ? nullptr : C.Template.c_str(), C.SceneId,             \
	                     C.Label.c_str())                                                                           \
	      ? 0                                                                                                       \
	      : NoObject)                                                                                               \
	AUMBRA_ROW(DestroyEmitter, (uint64_t EmitterId;), E.DestroyEmitterNow(C.EmitterId))                                      \
	AUMBRA_ROW(SetEmitterPosition, (uint64_t EmitterId; float X; float Y; float Z;),                                         \
	  E.WithEmitter(C.EmitterId, [&](Emitter& Found) { Found.SetPosition(C.X, C.Y, C.Z); }))                        \
	AUMBRA_ROW(SetEmitterOrientation, (uint64_t EmitterId; float X; float Y; float Z;),                                      \
	  E.WithEmitter(C.EmitterId, [&](Emitter& Found) { Found.SetOrientation(C.X, C.Y, C.Z); }))                     \
	AUMBRA_ROW(SetEmitterVelocity, (uint64_t EmitterId; float X; float Y; float Z;),                                         \
	  E.WithEmitter(C.EmitterId, [&](Emitter& Found) { Found.SetVelocity(C.X, C.Y, C.Z); }))                        \
	AUMBRA_ROW(CreateListener, (uint64_t ListenerId; uint64_t SceneId;), E.CreateListenerNow(C.ListenerId, C.SceneId) ? 0 : NoObject) \
	AUMBRA_ROW(DestroyListener, (uint64_t ListenerId;), E.DestroyListenerNow(C.ListenerId))                                  \
	AUMBRA_ROW(SetListenerPosition, (uint64_t ListenerId; float X; float Y; float Z;),                                       \
	  E.WithListener(C.ListenerId, [&](Listener& Found) { Found.SetPosition(C.X, C.Y, C.Z); }))                     \
	AUMBRA_ROW(SetListenerOrientation, (uint64_t ListenerId; float FrontX; float FrontY; float FrontZ; float UpX; float UpY; \
	                           float UpZ;),                                                                         \
	  E.WithListener(C.ListenerId, [&](Listener& Found)                                                             \
	                 { Found.SetOrientation(C.FrontX, C.FrontY, C.FrontZ, C.UpX, C.UpY, C.UpZ); }))                 \
	AUMBRA_ROW(SetListenerVelocity, (uint64_t ListenerId; float X; float Y; float Z;),                                       \
	  E.WithListener(C.ListenerId, [&](Listener& Found) { Found.SetVelocity(C.X, C.Y, C.Z); }))                     \
	AUMBRA_ROW(SetVariableInt, (int32_t Value; uint32_t VariableHash; uint64_t EmitterId;),                                  \
	  E.SetParameterNow(ParameterKindVariable, C.VariableHash, FloatValue(float(C.Value)), C.EmitterId))            \
	AUMBRA_ROW(SetVariable, (uint32_t VariableHash; float Value; uint64_t EmitterId;),                                       \
	  E.SetParameterNow(ParameterKindVariable, C.VariableHash, FloatValue(C.Value), C.EmitterId))                   \
	AUMBRA_ROW(SetSwitch, (uint32_t SwitchHash; std::string ValueName; uint64_t EmitterId;),                                 \
	  E.SetParameterNow(ParameterKindSwitch, C.SwitchHash, NameValue(C.ValueName.c_str()), C.EmitterId))            \
	AUMBRA_ROW(AddTag, (uint32_t TagHash; uint64_t EmitterId;),                                                              \
	  E.WithEmitter(C.EmitterId, [&](Emitter& Found) { Found.AddTag(C.TagHash); }))                                 \
	AUMBRA_ROW(RemoveTag, (uint32_t TagHash; uint64_t EmitterId;),                                                           \
	  E.WithEmitter(C.EmitterId, [&](Emitter& Found) { Found.RemoveTag(C.TagHash); }))                              \
	AUMBRA_ROW(RemoveAllTags, (uint64_t EmitterId;), E.RemoveAllTagsNow(C.EmitterId))                                        \
	AUMBRA_ROW(RegisterNotificationSet, (uint64_t RegistrationId; std::string SetName; NotificationCallback Callback;        \
	                            void* UserData;),                                                                   \
	  E.WithNotifications([&](NotificationManager& Manager)                                                         \
	                      { return Manager.RegisterSet(C.RegistrationId, C.SetName.c_str(), C.Callback, C.UserData); })) \
	AUMBRA_ROW(UnregisterNotificationSetById, (uint64_t RegistrationId;),                                                    \
	  E.WithNotifications([&](NotificationManager& Manager) { return Manager.UnregisterSetById(C.RegistrationId); })) \
	AUMBRA_ROW(UnregisterNotificationSet, (std::string SetName; NotificationCallback Callback;),                            \
	  E.WithNotifications([&](NotificationManager& Manager)                                                         \
	                      { return Manager.UnregisterSet(C.SetName.c_str(), C.Callback); }))                        \
	AUMBRA_ROW(SetObjectFlags, (uint64_t EmitterId; uint32_t DescriptionHash; uint64_t Mask;),                               \
	  E.SetObjectFlagsNow(C.EmitterId, C.DescriptionHash, C.Mask))                                                  \
	AUMBRA_ROW(ClearObjectFlags, (uint64_t EmitterId; uint32_t DescriptionHash; uint64_t Mask;),                             \
	  E.ClearObjectFlagsNow(C.EmitterId, C.DescriptionHash, C.Mask))                                                \
	AUMBRA_ROW(ResumeTrackedAction, (uint64_t TrackId;), E.WithTrackedActions([&](TrackedActionRegistry& R) { return R.Resume(C.TrackId); })) \
	AUMBRA_ROW(PauseTrackedAction, (uint64_t TrackId;), E.WithTrackedActions([&](TrackedActionRegistry& R) { return R.Pause(C.TrackId); })) \
	AUMBRA_ROW(ReleaseTrackedAction, (uint64_t TrackId;),                                                                    \
	  E.WithTrackedActions([&](TrackedActionRegistry& R) { return R.Release(C.TrackId), Result(0); }))              \
	AUMBRA_ROW(Suspend, (int32_t Unused;), E.CountSuspendRequest())                                                          \
	AUMBRA_ROW(Resume, (int32_t Unused;), E.CountResumeRequest())                                                            \
	AUMBRA_ROW(DriverCommand, (int32_t Unused;), E.DriverCommandNow())                                                       \
	AUMBRA_ROW(SetAlternateSessionCategory, (uint32_t Flag;), E.SetAlternateSessionCategoryNow(C.Flag != 0))

namespace aumbra
{
	// One record per command kind, holding its captured values.
	namespace Command
	{
// The body lands in the variadic part and is dropped, so E, C and NoObject need not be known here,
// while the field types must be. The records are aggregates without default values: braces fill
// them in field order, and numbers of a record declared without braces are indeterminate. Mind
// that order, as SetVariableInt lists its value before the hash and SetVariable the hash before
// its value. Text is held as std::string, so the c_str() a body passes on stays valid while the
// record lives; UserData is a bare pointer, and the record keeps nothing behind it alive.
#define AUMBRA_COMMAND_RECORD(Kind, Fields, ...)                                                                    \
	struct Kind                                                                                                     \
	{                                                                                                               \
		AUMBRA_UNPAREN Fields                                                                                       \
	};
		// For UnloadBank this yields struct UnloadBank { uint32_t BankId; }; and so on down the
		// table. Kinds with equal fields still become separate types: DestroyEmitter and
		// RemoveAllTags both hold just an EmitterId, yet the variant can tell them apart by type.
		// A kind name must therefore occur once in the table, or its struct is defined twice. The
		// namespace keeps short names such as Resume apart from other names in aumbra. The bodies
		// of Suspend, Resume and DriverCommand don't read their Unused field.
		AUMBRA_ENGINE_COMMANDS(AUMBRA_COMMAND_RECORD)
#undef AUMBRA_COMMAND_RECORD
	} // namespace Command

	// A queued command: one of the records, run by the update thread.
#define AUMBRA_COMMAND_ALTERNATIVE(Kind, Fields, ...) , Command::Kind
	using AumbraEngineCommand = std::variant<std::monostate AUMBRA_ENGINE_COMMANDS(AUMBRA_COMMAND_ALTERNATIVE)>;
#undef AUMBRA_COMMAND_ALTERNATIVE

	// The kind names in table order.
#define AUMBRA_COMMAND_NAME(Kind, Fields, ...) #Kind,
	// The names have no entry for the variant's leading std::monostate, so they sit one place
	// lower than the alternatives: LoadBank is variant index 1 but name 0, and a command's name is
	// CommandKindNames[index() - 1]. Rule out index 0, the empty command, before subtracting,
	// since the unsigned index would wrap round to a huge value. The entries are string literals,
	// so a pointer taken from here stays valid for the whole run.
	inline constexpr const char* CommandKindNames[] = {AUMBRA_ENGINE_COMMANDS(AUMBRA_COMMAND_NAME)};
#undef AUMBRA_COMMAND_NAME
	// Counts the table's rows, not the variant's alternatives: the 35 rows give 35 here, while
	// std::variant_size is 36 because of std::monostate. Variant indices 1 to CommandKindCount,
	// both included, are thus real commands, so an array indexed directly by index() needs
	// CommandKindCount + 1 places. The value is a compile-time constant that follows the table
	// when a row is added or removed.
	inline constexpr size_t CommandKindCount = sizeof(CommandKindNames) / sizeof(CommandKindNames[0]);
} // namespace aumbra
