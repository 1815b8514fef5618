#include "Paper2D/PaperCharacter.h"

APaperCharacter::APaperCharacter()
{
	// The sprite places the character, as the engine's paper character roots itself on its sprite here.
	Sprite = CreateDefaultSubobject<UPaperFlipbookComponent>(FName("Sprite0"));
	SetRootComponent(Sprite);
}
