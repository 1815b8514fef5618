#pragma once

// The plug-in's two process-wide settings. Neither is saved or read from configuration: every run starts at full
// detail with multithreading off. Both are written on the game thread, never while an update runs.

#include "UObject/Object.h"

// Index into an emitter asset's LevelOfDetail list; -1 (or any index past the list) is full detail.
extern int32 GUIParticleLOD;
// Lets large effects update and prepare their paint on worker tasks.
extern bool GUIParticleMultiThread;

class UUIParticleUtility : public UObject
{
public:
	static int32 GetLOD() { return GUIParticleLOD; }
	// Any value is taken.
	static void SetLOD(int32 newlod) { GUIParticleLOD = newlod; }
	static bool GetMultiThread() { return GUIParticleMultiThread; }
	static void SetMultiThread(bool value) { GUIParticleMultiThread = value; }
};
