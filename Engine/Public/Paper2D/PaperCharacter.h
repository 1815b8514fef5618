#pragma once

// A character drawn by a flipbook of sprites: an actor whose sprite component places and shows it.

#include "GameFramework/Actor.h"

// The component that draws a character's current sprite, where it stands in the world.
class UPaperFlipbookComponent : public USceneComponent
{
};

class APaperCharacter : public AActor
{
public:
	APaperCharacter();
	// The sprite component; null when the content removed it.
	UPaperFlipbookComponent* GetSprite() const { return Sprite; }

protected:
	UPaperFlipbookComponent* Sprite = nullptr;
};
