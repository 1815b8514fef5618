#pragma once

// The engine's modal message dialog. There is no screen here: every dialog is logged and recorded, and answers as
// the user who presses the first button would. Tests read what was shown through GetShown and ClearShown.

#include "Core/Containers.h"
#include "Internationalization/Text.h"

enum class EAppMsgType : uint8
{
	Ok,
	YesNo,
	OkCancel,
};

enum class EAppReturnType : uint8
{
	No,
	Yes,
	Ok,
	Cancel,
};

struct FShownMessageDialog
{
	EAppMsgType Type = EAppMsgType::Ok;
	FString Message;
	FString Title;
};

struct FMessageDialog
{
	// Title null: the dialog has no title.
	static EAppReturnType Open(EAppMsgType Type, const FText& Message, const FText* Title = nullptr);
	static TArray<FShownMessageDialog> GetShown();
	static void ClearShown();
};
