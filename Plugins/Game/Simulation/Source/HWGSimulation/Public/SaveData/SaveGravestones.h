#pragma once

// A gravestone in the save text: the run state's placement (route, progress, items) with its epitaph, as one object;
// the profile's list ("Gravestone") and a run's online list ("OnlineGravestone"); and the small document a player
// shares, "Version" 2 and the gravestone's members. Results reuse the ELoadResult values: 0 read, 3 newer or texts
// unknown to the string tables, 4 malformed.

#include "Core/String.h"
#include "SaveData/RunVisuals.h"
#include "SaveData/SaveDataJson.h"

#include <vector>

struct FGravestoneDrop;

/** A shared document larger than this is refused unread (code 4). */
inline constexpr size_t MaxGravestoneDocumentBytes = 16 * 1024;

void WriteGravestoneJson(FSaveWriteContext& Context, FSaveJsonValue& Object, const FGravestoneDrop& Placement,
                         const GravestoneEpitaph& Epitaph);
/** Resets both outputs, then reads; 0, 3 or 4. */
int32 ReadGravestoneJson(FSaveReadContext& Context, const FSaveJsonValue& Object, FGravestoneDrop& Placement,
                         GravestoneEpitaph& Epitaph);
int32 ReadGravestoneJson(const GameDB& Db, const FSaveJsonValue& Object, FGravestoneDrop& Placement,
                         GravestoneEpitaph& Epitaph);
/** Adds Key: one gravestone object per placement, paired by index with the epitaphs; nothing without placements. */
void WriteGravestoneListJson(FSaveWriteContext& Context, const std::vector<FGravestoneDrop>& Placements,
                             const TArray<GravestoneEpitaph>& Epitaphs, ESaveKey Key, FSaveJsonValue& Object);
/** The list as an array of gravestone objects, "[]" when empty. */
FSaveJsonValue WriteGravestoneArrayJson(FSaveWriteContext& Context, const std::vector<FGravestoneDrop>& Placements,
                                        const TArray<GravestoneEpitaph>& Epitaphs);
/** Empties both lists; null gives true; each unreadable element is skipped and makes the result false. */
bool ReadGravestoneListJson(FSaveReadContext& Context, const FSaveJsonValue& Value,
                            std::vector<FGravestoneDrop>& Placements, TArray<GravestoneEpitaph>& Epitaphs);

/** The shared document's text; empty when printing fails (a NaN or infinite progress). */
FString WriteOnlineGravestoneDocument(const GameDB& Db, const FEventDatabase& Events, const FGravestoneDrop& Placement,
                                      const GravestoneEpitaph& Epitaph);
/**
 * Reads a shared document from another player: refused over 16 KiB; progress clamped as the profile's gravestones
 * are; one entry per item row, each count at most what a grave holds of it.
 */
int32 ReadOnlineGravestoneDocument(const GameDB& Db, const FString& Text, FGravestoneDrop& Placement,
                                   GravestoneEpitaph& Epitaph, FSaveDiagnostics* Diagnostics = nullptr);
