/*
 * Asks the store's lookup service over HTTP, acts on the first result of its JSON answer, and
 * limits the review prompt to one per build. Both lookups leave through SendLookup and come back
 * to a handler that starts with FirstResult. The update check's handler writes process-wide
 * values, so a caller has to ask again later to see the outcome; the store page's handler passes
 * an https link to the current store platform. The review path sends no lookup and rests on a
 * value stored across runs.
 */
#include "AppStoreSubsystem.h"

#include "Http/Http.h"
#include "Http/HttpAddress.h"
#include "Internationalization/Culture.h"
#include "Logging/LogMacros.h"
#include "Misc/CommandLine.h"
#include "Misc/ConfigCacheIni.h"
#include "Misc/Parse.h"
#include "Misc/PlatformVersion.h"
#include "Misc/PropertyList.h"
#include "Modules/ModuleManager.h"
#include "Serialization/JsonParse.h"
#include "StorePlatform.h"
#include "UObject/Class.h"
#include "VellmarkBundleUtils.h"

#include <rapidjson/document.h>

#include <cctype>
#include <functional>
#include <optional>

DEFINE_LOG_CATEGORY_STATIC(LogAppStore, Log, All);

namespace
{
	// The update check's state lives for the process, not for a subsystem: one check per run, whatever the number of
	// game instances. Game thread only.
	bool GUpdateCheckStarted = false;
	bool GUpdateAvailable = false;
	// Set by an answer that carries text notes, whether or not its version is newer; empty until
	// then.
	FString GStoreReleaseNotes;

	// Where the last asked CFBundleVersion persists. Changing the section or the key would make
	// builds that already asked ask again.
	const char* const ReviewSection = "Review";
	const char* const ReviewKey = "LastReviewedVersion";

	// The query key a lookup sends, paired with the result member its link is read from. Rows are
	// indexed by the enum's value, so their order must follow it: ContentID, 1, gives "id" and
	// "collectionViewUrl".
	struct FPageTypeFields
	{
		const char* QueryKey;
		const char* LinkField;
	};
	// By EAppStorePageType.
	constexpr FPageTypeFields PageTypes[] = {{"bundleId", "trackViewUrl"}, {"id", "collectionViewUrl"}};

	// "Debug" overrides of the game configuration replace the device's answers.
	FString DebugOverride(const char* Key, const FString& DeviceValue)
	{
		FString Value;
		return FConfigCacheIni::Get().GetString("Debug", Key, Value, GGameIni) ? Value : DeviceValue;
	}

	// Without a locale or an override the text is empty, and BuildURL then leaves the country out
	// of the path.
	FString CountryCode()
	{
		const std::shared_ptr<const FCulture> Locale = FInternationalization::GetCurrentLocale();
		return DebugOverride("CurrentLocale", Locale ? Locale->GetRegion() : FString());
	}

	// The first result of a lookup answer, or why there is none.
	bool FirstResult(const FHttpResponsePtr& Response, bool bReceived, rapidjson::Document& Document,
	                 const rapidjson::Value*& OutResult, FString& OutProblem)
	{
		if (!bReceived || !Response)
		{
			OutProblem = "no answer";
			return false;
		}
		const int32 Code = Response->GetResponseCode();
		if (Code < 200 || Code > 206)
		{
			OutProblem = FString::Printf("status %d", Code);
			return false;
		}
		const std::string Body = Response->GetContentAsString().ToStdString();
		FJsonParseError Error;
		if (!ParseJsonText(Body, Document, &Error) || !Document.IsObject())
		{
			OutProblem = Error.Kind == FJsonParseError::EKind::TooDeep
			                 ? "the answer is not a JSON object: " + Error.Message
			                 : FString("the answer is not a JSON object");
			return false;
		}
		// The tests run in this order because each makes the next one valid: rapidjson allows
		// Empty() and [0] on arrays only, and [0] needs an element.
		const auto Results = Document.FindMember("results");
		if (Results == Document.MemberEnd() || !Results->value.IsArray() || Results->value.Empty() ||
		    !Results->value[0].IsObject())
		{
			OutProblem = "the answer has no result";
			return false;
		}
		// Points into Document, so the caller must keep Document alive while it reads the result.
		OutResult = &Results->value[0];
		return true;
	}

	// A string member of a result; none when absent or of another kind.
	std::optional<FString> StringMember(const rapidjson::Value& Object, const char* Name)
	{
		const auto Found = Object.FindMember(Name);
		if (Found == Object.MemberEnd() || !Found->value.IsString())
		{
			return std::nullopt;
		}
		// The length is passed along because a JSON string may contain a null character, where a
		// plain C string would end.
		return FString(std::string(Found->value.GetString(), Found->value.GetStringLength()));
	}

	// Digits with single dots between, as the store's version numbers are; at most 64 characters.
	bool IsVersionNumber(const FString& Text)
	{
		const std::string& Value = Text.ToStdString();
		// Refusing a dot at the end also keeps Value[Index + 1] below within the text.
		if (Value.empty() || Value.size() > 64 || Value.front() == '.' || Value.back() == '.')
		{
			return false;
		}
		for (size_t Index = 0; Index < Value.size(); ++Index)
		{
			const bool bDigit = std::isdigit(static_cast<unsigned char>(Value[Index])) != 0;
			// "9..0" fails at its first dot, since another dot follows; "1.10" passes.
			if (!bDigit && (Value[Index] != '.' || Value[Index + 1] == '.'))
			{
				return false;
			}
		}
		return true;
	}

	using FLookupHandler = std::function<void(FHttpResponsePtr, bool)>;

	// Sends one lookup; false (and a log line) when there is no service address or the request cannot start.
	bool SendLookup(const FString& Value, const FString& Country, const char* QueryKey, FLookupHandler Handler)
	{
		UAppStoreSettings::StaticClass();
		const FString& Base = GetDefault<UAppStoreSettings>()->LookupBaseURL;
		if (Base.IsEmpty())
		{
			UE_LOG(LogAppStore, Warning, "No store lookup: [/Script/AppStore.AppStoreSettings] LookupBaseURL is not set");
			return false;
		}
		FHttpRequestPtr Request = FHttpModule::Get().CreateRequest();
		Request->SetURL(AppStoreLookup::BuildURL(Base, Value, Country, QueryKey));
		Request->SetVerb("GET");
		// The lambda owns the handler, which must not refer to its creator's locals: the answer
		// can arrive after they are gone.
		Request->OnProcessRequestComplete().BindLambda(
		    [Handler = std::move(Handler)](FHttpRequestPtr, FHttpResponsePtr Response, bool bReceived)
		    { Handler(std::move(Response), bReceived); });
		if (!Request->ProcessRequest())
		{
			UE_LOG(LogAppStore, Warning, "The store lookup %s could not start", *Request->GetURL());
			return false;
		}
		// The request has started, no more; a failed answer reaches the handler instead.
		return true;
	}

	// Turns the update check's answer into the process-wide values. A failure leaves
	// GUpdateAvailable as it was, which is false in a fresh run.
	void OnUpdateLookup(const FString& LocalVersion, const FHttpResponsePtr& Response, bool bReceived)
	{
		rapidjson::Document Document;
		const rapidjson::Value* Result = nullptr;
		FString Problem;
		if (!FirstResult(Response, bReceived, Document, Result, Problem))
		{
			UE_LOG(LogAppStore, Log, "Update check: no update known (%s)", *Problem);
			return;
		}
		// A missing version, or one that is not text, such as the number 9, becomes empty and is
		// refused by IsVersionNumber below.
		const FString StoreVersion = StringMember(*Result, "version").value_or(FString());
		if (std::optional<FString> Notes = StringMember(*Result, "releaseNotes"))
		{
			GStoreReleaseNotes = *Notes;
		}
		// Needed before comparing, because CompareVersions takes any text: "9.0; x" would order
		// above "1.0".
		if (!IsVersionNumber(StoreVersion))
		{
			UE_LOG(LogAppStore, Warning, "Update check: no update known (the store's version \"%s\" is not a version number)",
			       *StoreVersion.Left(64));
			return;
		}
		// Equal versions give 0 and change nothing; 1.10 in the store against 1.9 here gives 1.
		if (AppStoreLookup::CompareVersions(StoreVersion, LocalVersion) > 0)
		{
			GUpdateAvailable = true;
			UE_LOG(LogAppStore, Log, "Update check: the store has %s, this is %s", *StoreVersion, *LocalVersion);
		}
	}

	// OpenStorePage has already checked the range of PageType, so it can index PageTypes here.
	void OnStorePageLookup(EAppStorePageType PageType, const FHttpResponsePtr& Response, bool bReceived)
	{
		rapidjson::Document Document;
		const rapidjson::Value* Result = nullptr;
		FString Problem;
		FString Link;
		if (FirstResult(Response, bReceived, Document, Result, Problem))
		{
			Link = StringMember(*Result, PageTypes[static_cast<uint8>(PageType)].LinkField).value_or(FString());
		}
		if (Link.IsEmpty())
		{
			return;
		}
		// The link is the peer's: an app-scheme or file address would hand outside input to whatever opens it.
		if (!HttpAddress::IsHttpsAddress(Link))
		{
			UE_LOG(LogAppStore, Warning, "Not opening the store link %s: only https links open", *Link.Left(200));
			return;
		}
		// The shared pointer keeps this platform alive for both calls, even if another one is set
		// in between.
		const std::shared_ptr<IStorePlatform> Platform = FStorePlatformProvider::Current();
		if (Platform->CanOpenURL(Link))
		{
			Platform->OpenURL(Link);
		}
	}
}

const UClass* UAppStoreSettings::StaticClass()
{
	return FClassRegistry::Get().RegisterNativeClass<UAppStoreSettings>("AppStore", "AppStoreSettings");
}

// Builds are compared as exact text, so 412 and 412.0 count as different builds. With nothing
// stored yet, the answer is yes.
bool UAppStoreSubsystem::CanRequestStoreReview() const
{
	if (FParse::Param(FCommandLine::Get(), "nostorereview") || !FVellmarkBundleUtils::HasNetworkConnection())
	{
		return false;
	}
	const FString BundleVersion = FVellmarkBundleUtils::GetPropertyAsString("CFBundleVersion", FString());
	FString Reviewed;
	if (!FVellmarkBundleUtils::GetStoredValue(ReviewSection, ReviewKey, Reviewed, /*bUsePId=*/true))
	{
		return true;
	}
	return !Reviewed.Equals(BundleVersion, ESearchCase::CaseSensitive);
}

// Repeats the check itself, so a caller need not ask first. From system version 14 on, each key
// window's scene gets a prompt; with no key window none is sent, and the build still counts as
// asked.
void UAppStoreSubsystem::RequestStoreReview() const
{
	if (!CanRequestStoreReview())
	{
		return;
	}
	// Stored before the prompt: the system may show none, and the game still asks only once per build.
	FVellmarkBundleUtils::SetStoredValue(ReviewSection, ReviewKey,
	                                     FVellmarkBundleUtils::GetPropertyAsString("CFBundleVersion", FString()),
	                                     /*bUsePId=*/true);
	const std::shared_ptr<IStorePlatform> Platform = FStorePlatformProvider::Current();
	if (!FPlatformOSVersion::IsAtLeast(14))
	{
		Platform->RequestReview();
		return;
	}
	for (const FStoreWindow& Window : Platform->GetWindows())
	{
		if (Window.bKeyWindow)
		{
			Platform->RequestReviewInScene(Window.SceneName);
		}
	}
}

bool UAppStoreSubsystem::OpenStorePage(const FString& BundleKeyLookup, EAppStorePageType StorePageType)
{
	const FString Value = FVellmarkBundleUtils::GetPropertyAsString(BundleKeyLookup, FString());
	// The bound is the last row of PageTypes. A new page type needs a row there and a new bound
	// here.
	if (Value.IsEmpty() || static_cast<uint8>(StorePageType) > static_cast<uint8>(EAppStorePageType::ContentID))
	{
		return false;
	}
	return SendLookup(Value, CountryCode(), PageTypes[static_cast<uint8>(StorePageType)].QueryKey,
	                  [StorePageType](FHttpResponsePtr Response, bool bReceived)
	                  { OnStorePageLookup(StorePageType, Response, bReceived); });
}

// Can be const because what it changes belongs to the process, not to the object.
bool UAppStoreSubsystem::IsUpdateAvailable() const
{
	if (GUpdateCheckStarted)
	{
		return GUpdateAvailable;
	}
	// Never started again in this process, whatever happens below.
	GUpdateCheckStarted = true;
	if (!FModuleManager::Get().IsModuleLoaded("HTTP"))
	{
		return false;
	}
	const FString BundleId = DebugOverride("BundleId", FMainBundle::GetBundleIdentifier());
	// The short version is the counterpart of the store's version; the review prompt goes by
	// CFBundleVersion instead.
	const FString LocalVersion =
	    DebugOverride("BundleVersion", FVellmarkBundleUtils::GetPropertyAsString("CFBundleShortVersionString", FString()));
	if (BundleId.IsEmpty() || LocalVersion.IsEmpty())
	{
		UE_LOG(LogAppStore, Log, "Update check: not asked (no bundle identifier or version)");
		return false;
	}
	// The result is not needed: a lookup that could not start leaves the flag false, the same as
	// no update.
	SendLookup(BundleId, CountryCode(), PageTypes[static_cast<uint8>(EAppStorePageType::BundleID)].QueryKey,
	           [LocalVersion](FHttpResponsePtr Response, bool bReceived)
	           { OnUpdateLookup(LocalVersion, Response, bReceived); });
	return GUpdateAvailable;
}

FString UAppStoreSubsystem::GetStoreReleaseNotes() const
{
	return GStoreReleaseNotes;
}

// A lookup still under way is not cancelled and would write its answer after the reset, so let
// requests finish first.
void UAppStoreSubsystem::ResetUpdateCheckForTesting()
{
	GUpdateCheckStarted = false;
	GUpdateAvailable = false;
	GStoreReleaseNotes.Empty();
}

namespace AppStoreLookup
{
	// Slashes at the end of Base are dropped, so a base with or without them gives the same
	// address. Country gb, key id and value 1446 append "/gb/lookup?id=1446".
	FString BuildURL(const FString& Base, const FString& Value, const FString& CountryCode, const FString& QueryKey)
	{
		std::string Url = Base.ToStdString();
		while (!Url.empty() && Url.back() == '/')
		{
			Url.pop_back();
		}
		if (!CountryCode.IsEmpty())
		{
			Url += "/" + HttpAddress::EscapePathSegment(CountryCode).ToStdString();
		}
		Url += "/lookup?" + HttpAddress::EscapeQueryValue(QueryKey).ToStdString() + "=" +
		       HttpAddress::EscapeQueryValue(Value).ToStdString();
		return FString(Url);
	}

	// Each text has its own position, since matching runs may differ in length. In 1.9 against
	// 1.10 the "1" and the dot match, then 9 has one digit and 10 has two, which gives -1.
	int32 CompareVersions(const FString& AText, const FString& BText)
	{
		const std::string& A = AText.ToStdString();
		const std::string& B = BText.ToStdString();
		const auto IsDigit = [](char C) { return std::isdigit(static_cast<unsigned char>(C)) != 0; };
		size_t I = 0;
		size_t J = 0;
		while (I < A.size() && J < B.size())
		{
			if (IsDigit(A[I]) && IsDigit(B[J]))
			{
				// Compared as numbers of any length: leading zeros dropped, then the longer run is the greater.
				size_t IEnd = I;
				size_t JEnd = J;
				while (IEnd < A.size() && IsDigit(A[IEnd]))
				{
					++IEnd;
				}
				while (JEnd < B.size() && IsDigit(B[JEnd]))
				{
					++JEnd;
				}
				// Stops before the run's last digit, so "00" still leaves a "0" to compare and
				// equals "0".
				while (I + 1 < IEnd && A[I] == '0')
				{
					++I;
				}
				while (J + 1 < JEnd && B[J] == '0')
				{
					++J;
				}
				if (IEnd - I != JEnd - J)
				{
					return IEnd - I < JEnd - J ? -1 : 1;
				}
				// Digit runs of equal length order the same as text and as numbers, so nothing is
				// converted and nothing can overflow.
				if (const int Order = A.compare(I, IEnd - I, B, J, JEnd - J); Order != 0)
				{
					return Order < 0 ? -1 : 1;
				}
				I = IEnd;
				J = JEnd;
				continue;
			}
			// At least one side is not a digit here, so the character codes decide.
			if (A[I] != B[J])
			{
				return static_cast<unsigned char>(A[I]) < static_cast<unsigned char>(B[J]) ? -1 : 1;
			}
			++I;
			++J;
		}
		if (I < A.size())
		{
			return 1;
		}
		return J < B.size() ? -1 : 0;
	}
}
