/*
 * Logs a dialog's message, records it in a process-wide list and answers at once: Yes for a YesNo
 * dialog, Ok for the other types.
 */
#include "Misc/MessageDialog.h"

#include "Logging/LogMacros.h"

#include <mutex>

namespace
{
	std::mutex& ShownMutex()
	{
		// A function-local static is built on first use, so the order of static initialisation
		// does not matter.
		static std::mutex Mutex;
		return Mutex;
	}
	TArray<FShownMessageDialog>& ShownDialogs()
	{
		static TArray<FShownMessageDialog> Shown;
		return Shown;
	}
} // namespace

EAppReturnType FMessageDialog::Open(EAppMsgType Type, const FText& Message, const FText* Title)
{
	FShownMessageDialog Shown{Type, Message.ToString(), Title ? Title->ToString() : FString()};
	// Logged first, because the move below gives the text away.
	UE_LOG(LogCore, Warning, "Message dialog: %s", *Shown.Message);
	{
		std::lock_guard Lock(ShownMutex());
		ShownDialogs().push_back(std::move(Shown));
	}
	return Type == EAppMsgType::YesNo ? EAppReturnType::Yes : EAppReturnType::Ok;
}

TArray<FShownMessageDialog> FMessageDialog::GetShown()
{
	std::lock_guard Lock(ShownMutex());
	return ShownDialogs();
}

void FMessageDialog::ClearShown()
{
	std::lock_guard Lock(ShownMutex());
	ShownDialogs().clear();
}
