/*
 * Keeps a table of named console commands and runs typed lines against it. A line is split into
 * arguments, the first one picks the command, and the rest go to its delegate. Unregistering
 * either destroys the entry or keeps it as a hidden, unbound object that a later registration
 * under the same name revives. Lookups by name, listings and execution skip hidden entries, while
 * registration sees them.
 */
#include "HAL/IConsoleManager.h"

#include <algorithm>

namespace
{
	class FConsoleCommand final : public IConsoleObject
	{
	public:
		FConsoleCommand(FString InName, FString InHelp, uint32 InFlags)
		    : Name(std::move(InName))
		    , Help(std::move(InHelp))
		    , Flags(InFlags)
		{
		}

		const FString& GetName() const override { return Name; }
		const FString& GetHelp() const override { return Help; }
		uint32 GetFlags() const override { return Flags; }
		// The delegate with arguments wins when bound; the plain one ignores Args. False means
		// that nothing ran: the command is unregistered or neither delegate is bound.
		bool Execute(const TArray<FString>& Args) override
		{
			if (Flags & ECVF_Unregistered)
			{
				return false;
			}
			if (WithArgs.IsBound())
			{
				WithArgs.Execute(Args);
				return true;
			}
			return Plain.ExecuteIfBound();
		}

		// Replaces all but the name, so pointers handed out earlier reach the new delegates.
		// Overwriting Flags is also what clears the ECVF_Unregistered bit set by MarkUnregistered.
		void Rebind(FString InHelp, uint32 InFlags, FConsoleCommandDelegate InPlain,
		            FConsoleCommandWithArgsDelegate InWithArgs)
		{
			Help = std::move(InHelp);
			Flags = InFlags;
			Plain = std::move(InPlain);
			WithArgs = std::move(InWithArgs);
		}
		void MarkUnregistered()
		{
			Flags |= ECVF_Unregistered;
			Plain = {};
			WithArgs = {};
		}

	private:
		FString Name;
		FString Help;
		uint32 Flags;
		FConsoleCommandDelegate Plain;
		FConsoleCommandWithArgsDelegate WithArgs;
	};

	class FConsoleManager final : public IConsoleManager
	{
	public:
		IConsoleObject* RegisterConsoleCommand(const char* Name, const char* Help,
		                                       const FConsoleCommandDelegate& Command, uint32 Flags) override
		{
			return Register(Name, Help, Flags, Command, {});
		}
		IConsoleObject* RegisterConsoleCommand(const char* Name, const char* Help,
		                                       const FConsoleCommandWithArgsDelegate& Command, uint32 Flags) override
		{
			return Register(Name, Help, Flags, {}, Command);
		}

		// Object is searched for by address before it is used, so a null, foreign or already
		// erased pointer is ignored. Without bKeepState the object is destroyed and pointers to it
		// dangle.
		void UnregisterConsoleObject(IConsoleObject* Object, bool bKeepState) override
		{
			auto It = std::find_if(Objects.begin(), Objects.end(),
			                       [Object](const auto& Entry) { return Entry.get() == Object; });
			if (!Object || It == Objects.end())
			{
				return;
			}
			if (bKeepState)
			{
				(*It)->MarkUnregistered();
			}
			else
			{
				Objects.erase(It);
			}
		}

		IConsoleObject* FindConsoleObject(const char* Name) const override
		{
			FConsoleCommand* Found = FindAny(Name);
			return Found && !(Found->GetFlags() & ECVF_Unregistered) ? Found : nullptr;
		}

		TArray<FString> GetNames() const override
		{
			TArray<FString> Names;
			for (const auto& Object : Objects)
			{
				if (!(Object->GetFlags() & ECVF_Unregistered))
				{
					Names.push_back(Object->GetName());
				}
			}
			std::sort(Names.begin(), Names.end());
			return Names;
		}

		bool ProcessUserConsoleInput(const FString& Line) override
		{
			TArray<FString> Args = SplitConsoleLine(Line);
			if (Args.empty())
			{
				return false;
			}
			IConsoleObject* Command = FindConsoleObject(*Args.front());
			if (!Command)
			{
				return false;
			}
			Args.erase(Args.begin());
			return Command->Execute(Args);
		}

	private:
		// Also returns entries marked unregistered, which Register needs to revive them; callers
		// that want live commands must check the flag, as FindConsoleObject does.
		FConsoleCommand* FindAny(const char* Name) const
		{
			const FString Wanted(Name ? Name : "");
			for (const auto& Object : Objects)
			{
				if (Object->GetName() == Wanted)
				{
					return Object.get();
				}
			}
			return nullptr;
		}

		// Returns null for a missing or empty name and for a name that is still registered, so the
		// first registration stands until it is withdrawn.
		IConsoleObject* Register(const char* Name, const char* Help, uint32 Flags, FConsoleCommandDelegate Plain,
		                         FConsoleCommandWithArgsDelegate WithArgs)
		{
			if (!Name || !*Name)
			{
				return nullptr;
			}
			if (FConsoleCommand* Existing = FindAny(Name))
			{
				if (!(Existing->GetFlags() & ECVF_Unregistered))
				{
					return nullptr;
				}
				// A name unregistered with its state kept comes back as the same object.
				Existing->Rebind(FString(Help ? Help : ""), Flags, std::move(Plain), std::move(WithArgs));
				return Existing;
			}
			auto Command = std::make_unique<FConsoleCommand>(FString(Name), FString(Help ? Help : ""), Flags);
			Command->Rebind(Command->GetHelp(), Flags, std::move(Plain), std::move(WithArgs));
			Objects.push_back(std::move(Command));
			return Objects.back().get();
		}

		// Held by pointer so that the addresses given to callers stay valid when the array grows
		// or other entries are erased.
		TArray<std::unique_ptr<FConsoleCommand>> Objects;
	};
} // namespace

IConsoleManager& IConsoleManager::Get()
{
	// Lives for the whole process: modules unregister from it at shutdown, after static destruction may have begun.
	static FConsoleManager* Manager = new FConsoleManager();
	return *Manager;
}

// Splits at blanks outside double quotes. Quotes are dropped and may sit inside an argument: say
// "a b"c gives say and a bc. An unclosed quote runs to the end of the line.
TArray<FString> SplitConsoleLine(const FString& Line)
{
	TArray<FString> Args;
	const std::string& Text = Line.ToStdString();
	std::string Current;
	bool bInQuotes = false;
	// Tracks that an argument has begun even if Current is empty, so a pair of quotes with nothing
	// between them still yields an empty argument.
	bool bHasArg = false;
	for (const char C : Text)
	{
		if (C == '"')
		{
			bInQuotes = !bInQuotes;
			bHasArg = true;
		}
		else if (!bInQuotes && (C == ' ' || C == '\t' || C == '\r' || C == '\n'))
		{
			if (bHasArg)
			{
				Args.push_back(FString(Current));
				Current.clear();
				bHasArg = false;
			}
		}
		else
		{
			Current += C;
			bHasArg = true;
		}
	}
	if (bHasArg)
	{
		Args.push_back(FString(Current));
	}
	return Args;
}
