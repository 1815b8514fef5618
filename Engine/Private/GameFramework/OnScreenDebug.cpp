/*
 * Writes on-screen messages to the log, using just their text, and defines the named colours and
 * the global engine object.
 */
#include "GameFramework/OnScreenDebug.h"

DEFINE_LOG_CATEGORY(LogOnScreen);

const FColor FColor::White{255, 255, 255, 255};
const FColor FColor::Red{255, 0, 0, 255};
const FColor FColor::Green{0, 255, 0, 255};
const FColor FColor::Cyan{0, 255, 255, 255};
const FColor FColor::Yellow{255, 255, 0, 255};

void UEngine::AddOnScreenDebugMessage(int32 Key, float TimeToDisplay, FColor DisplayColor, const FString& DebugMessage,
                                      bool bNewerOnTop)
{
	(void)Key;
	(void)TimeToDisplay;
	(void)DisplayColor;
	(void)bNewerOnTop;
	UE_LOG(LogOnScreen, Display, "%s", *DebugMessage);
}

namespace
{
UEngine GEngineObject;
}
// Points at a static object, so it is set before dynamic initialisation and must not be deleted.
UEngine* GEngine = &GEngineObject;
