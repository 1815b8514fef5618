#pragma once

// The two UI particle data assets. An emitter asset describes one emitter: what it spawns and when, how each
// particle moves, looks and lives, what it is drawn with, which child emitters each particle carries and which
// lighter assets stand in for it at lower detail. A particle asset combines emitters into one effect. Both are read
// only while effects run; the fields and their defaults are listed in UIParticleSchema.h.

#include "UObject/Object.h"
#include "Widget/UIParticleTypes.h"

class UUIParticleEmitterAsset : public UObject
{
public:
	// The field defaults, then the emission presets: the curves of the properties read only at spawn and in spawn
	// counts follow the emit time, and the emission point's curves loop.
	UUIParticleEmitterAsset();

	UIPARTICLE_STRUCT_FIELDS(UIPARTICLE_FIELDS_UUIParticleEmitterAsset)
};

class UUIParticleAsset : public UObject
{
public:
	UIPARTICLE_STRUCT_FIELDS(UIPARTICLE_FIELDS_UUIParticleAsset)
};
