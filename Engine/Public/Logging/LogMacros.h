/*
 * Gives each log category a global object that holds its name and a verbosity that can change at
 * run time. UE_LOG asks that object whether a line is suppressed and calls FMsg::Logf only when it
 * is not, so a suppressed line costs one atomic read and a comparison. The declare macro makes a
 * separate struct for each category, and the define macro creates the one object that all users
 * share.
 */
#pragma once

// Log categories and UE_LOG. A line is formatted printf-style (%s takes a const char*, so pass *SomeString) and goes
// to GLog when its verbosity is at or below the category's current verbosity. Fatal lines are always logged and then
// raise the fatal error, which does not return.
//
//   DECLARE_LOG_CATEGORY_EXTERN(LogMyModule, Log, All);   // in a header
//   DEFINE_LOG_CATEGORY(LogMyModule);                     // in one .cpp
//   UE_LOG(LogMyModule, Warning, "Could not read %s", *Path);

#include "Core/Name.h"
#include "Logging/LogVerbosity.h"

#include <atomic>

class FLogCategoryBase
{
public:
	FLogCategoryBase(const char* InName, ELogVerbosity::Type InDefaultVerbosity);

	const FName& GetCategoryName() const { return Name; }
	// Relaxed order is enough because the level stands alone: no other data is published through
	// it. A thread may still see the old level briefly after another thread calls SetVerbosity.
	ELogVerbosity::Type GetVerbosity() const { return Verbosity.load(std::memory_order_relaxed); }
	void SetVerbosity(ELogVerbosity::Type NewVerbosity) { Verbosity.store(NewVerbosity, std::memory_order_relaxed); }
	ELogVerbosity::Type GetDefaultVerbosity() const { return DefaultVerbosity; }
	void ResetFromDefault() { SetVerbosity(DefaultVerbosity); }
	// Higher numbers are less severe: with the category at Log (5), a Verbose line (6) is
	// suppressed and a Warning (3) is not. Fatal (1) is tested first, since a category set to
	// NoLogging (0) would otherwise suppress it.
	bool IsSuppressed(ELogVerbosity::Type LineVerbosity) const
	{
		return LineVerbosity != ELogVerbosity::Fatal && LineVerbosity > GetVerbosity();
	}

private:
	FName Name;
	ELogVerbosity::Type DefaultVerbosity;
	std::atomic<ELogVerbosity::Type> Verbosity;
};

struct FMsg
{
	// Formats and logs one line (the suppression test is the caller's, see UE_LOG).
	static void Logf(const FLogCategoryBase& Category, ELogVerbosity::Type Verbosity, const char* Format, ...)
	    TREKWOOD_PRINTF_FORMAT(3, 4);
	static void Log(const FLogCategoryBase& Category, ELogVerbosity::Type Verbosity, const FString& Message);
};

// The struct's default constructor carries the name and default level, so the define macro needs
// only the category name. LogTemp, for example, becomes the type FLogCategoryLogTemp.
#define DECLARE_LOG_CATEGORY_EXTERN(CategoryName, DefaultVerbosity, CompileTimeVerbosity)                              \
	struct FLogCategory##CategoryName : public FLogCategoryBase                                                        \
	{                                                                                                                  \
		FLogCategory##CategoryName()                                                                                   \
		    : FLogCategoryBase(#CategoryName, ELogVerbosity::DefaultVerbosity)                                         \
		{                                                                                                              \
		}                                                                                                              \
	};                                                                                                                 \
	extern FLogCategory##CategoryName CategoryName

// The declaration must be visible here, because this names the struct it made.
#define DEFINE_LOG_CATEGORY(CategoryName) FLogCategory##CategoryName CategoryName

// Needs no separate declaration. The object is local to its source file; placed in a header, it
// would give every including file its own copy with its own verbosity.
#define DEFINE_LOG_CATEGORY_STATIC(CategoryName, DefaultVerbosity, CompileTimeVerbosity)                               \
	static struct FLogCategory##CategoryName : public FLogCategoryBase                                                 \
	{                                                                                                                  \
		FLogCategory##CategoryName()                                                                                   \
		    : FLogCategoryBase(#CategoryName, ELogVerbosity::DefaultVerbosity)                                         \
		{                                                                                                              \
		}                                                                                                              \
	} CategoryName

// Format arguments are evaluated only when the line is admitted, so they must not have side
// effects the program relies on. Verbosity is pasted after ELogVerbosity::, so it must be a bare
// enumerator name, not a variable. The do/while (0) keeps the macro a single statement under an
// unbraced if/else.
#define UE_LOG(CategoryName, Verbosity, Format, ...)                                                                   \
	do                                                                                                                 \
	{                                                                                                                  \
		if (!(CategoryName).IsSuppressed(ELogVerbosity::Verbosity))                                                    \
		{                                                                                                              \
			FMsg::Logf(CategoryName, ELogVerbosity::Verbosity, Format __VA_OPT__(, ) __VA_ARGS__);                     \
		}                                                                                                              \
	} while (0)

// Engine-wide categories.
DECLARE_LOG_CATEGORY_EXTERN(LogTemp, Log, All);
DECLARE_LOG_CATEGORY_EXTERN(LogCore, Log, All);
DECLARE_LOG_CATEGORY_EXTERN(LogConfig, Log, All);
DECLARE_LOG_CATEGORY_EXTERN(LogStringTable, Log, All);
DECLARE_LOG_CATEGORY_EXTERN(LogEngine, Log, All);
