#include "TesselClient.h"

#include "Core/Ticker.h"
#include "Core/Utf8.h"
#include "Logging/LogMacros.h"
#include "Misc/ConfigCacheIni.h"
#include "Misc/DurableFileWriter.h"
#include "Misc/FileHelper.h"
#include "Misc/FileManager.h"
#include "Modules/ModuleManager.h"
#include "Serialization/JsonParse.h"
#include "TesselAddress.h"
#include "VellmarkBundleUtils.h"

#include <rapidjson/document.h>

DEFINE_LOG_CATEGORY_STATIC(LogVellmarkTessel, Log, All);

namespace
{
	bool IsSuccessStatus(int32 Code)
	{
		return Code >= 200 && Code <= 206;
	}

	// The JSON value of a received answer with a success status; none for anything else.
	bool ParseAnswer(const FHttpResponsePtr& Response, bool bReceived, rapidjson::Document& Out, FString& OutWhy)
	{
		if (!bReceived || !IsSuccessStatus(Response->GetResponseCode()))
		{
			return false;
		}
		FJsonParseError Error;
		const std::string Body = Response->GetContentAsString().ToStdString();
		if (!ParseJsonText(Body, Out, &Error, FTesselClient::MaxJsonAnswerBytes))
		{
			OutWhy = "the answer is not JSON: " + Error.Message;
			return false;
		}
		return true;
	}

	// A file being downloaded: opened at its first byte, folders made as the game needs them, put in place whole.
	class FAssetFileOutput : public FTesselClient::IAssetOutput
	{
	public:
		explicit FAssetFileOutput(FString InPath)
		    : Path(std::move(InPath))
		{
		}
		bool Write(const uint8* Data, size_t Size, FString& OutError) override
		{
			if (!Writer.IsOpen() && !Writer.Failed() && !Writer.Open(Path))
			{
				OutError = Writer.Error();
				return false;
			}
			if (!Writer.Write(Data, Size))
			{
				OutError = Writer.Error();
				return false;
			}
			return true;
		}
		bool Close(bool bWhole, FString& OutError) override
		{
			if (!bWhole || !Writer.IsOpen())
			{
				Writer.Discard();
				return false;
			}
			if (!Writer.Commit())
			{
				OutError = Writer.Error();
				return false;
			}
			return true;
		}

	private:
		FString Path;
		FDurableFileWriter Writer;
	};

	FString AnsweredAddressRule(const FString& Url)
	{
		return TesselAddress::IsFetchableAddress(Url)
		           ? FString()
		           : FString("an address from an answer is fetched only over https, or over http from this machine");
	}

	// Trailing white space (a plain-text answer's final line break) is no part of an address.
	FString TrimAddress(const FString& Text)
	{
		std::string Bytes = Text.ToStdString();
		while (!Bytes.empty() && (Bytes.back() == '\n' || Bytes.back() == '\r' || Bytes.back() == ' ' ||
		                          Bytes.back() == '\t'))
		{
			Bytes.pop_back();
		}
		return FString(std::move(Bytes));
	}
}

FTesselClient::FTesselClient()
{
	FString Verbose;
	if (FConfigCacheIni::Get().GetString("Tessel", "Verbose", Verbose, GEngineIni))
	{
		bVerbose = Verbose.Equals("true", ESearchCase::IgnoreCase);
	}
}

bool FTesselClient::CanSend()
{
	if (!FModuleManager::Get().IsModuleLoaded("HTTP"))
	{
		LastFailureReason = "the HTTP module is not loaded";
		return false;
	}
	if (!FVellmarkBundleUtils::HasNetworkConnection())
	{
		LastFailureReason = "there is no usable network connection";
		return false;
	}
	return true;
}

FGuid FTesselClient::Refuse(const FString& Reason)
{
	LastFailureReason = Reason;
	bLastFailureWrite = false;
	// The caller says it (GetLastFailureReason); the verbose log keeps it beside the requests.
	if (bVerbose)
	{
		UE_LOG(LogVellmarkTessel, Log, "%s", *Reason);
	}
	return FGuid();
}

void FTesselClient::Fail(const FGuid& Id, const FString& Reason, bool bWrite)
{
	LastFailureReason = Reason;
	bLastFailureWrite = bWrite;
	if (bVerbose)
	{
		UE_LOG(LogVellmarkTessel, Log, "%s (%s)", *Reason, *Id.ToString());
	}
	Report(Id, false);
}

void FTesselClient::Reset()
{
	std::lock_guard Guard(Lock);
	for (auto& [Id, Request] : Waiting)
	{
		Pending.erase(Id);
	}
	Waiting.clear();
	if (Current)
	{
		Pending.erase(CurrentId);
		if (Current->GetStatus() == EHttpRequestStatus::Processing || Current->GetStatus() == EHttpRequestStatus::NotStarted)
		{
			Current->CancelRequest();
		}
	}
	// Its completion may be running right now (a handler that reset the client), so it is not unbound here: the new
	// generation makes any late answer of it a no-op instead.
	Current.reset();
	CurrentId = FGuid();
	++Generation;
}

std::optional<FGuid> FTesselClient::StartRequest(const FString& Url, FHandler Handler, std::optional<FGuid> Id,
                                                 const FRequestOptions& Options)
{
	if (!CanSend())
	{
		return std::nullopt;
	}
	FHttpRequestPtr Request = FHttpModule::Get().CreateRequest();
	Request->SetVerb("GET");
	Request->SetURL(Url);
	Request->SetMaxResponseBytes(Options.MaxBytes);
	if (!Options.IfNoneMatch.IsEmpty() && !Request->SetHeader("If-None-Match", Options.IfNoneMatch))
	{
		LastFailureReason = "the ETag is no header value";
		return std::nullopt;
	}
	if (Options.bAnsweredAddress)
	{
		Request->SetAddressRule(&AnsweredAddressRule);
	}
	if (Options.BodySink)
	{
		Request->SetBodySink(Options.BodySink);
	}
	const FGuid RequestId = Id ? *Id : FGuid::NewGuid();
	std::lock_guard Guard(Lock);
	const uint64 RequestGeneration = Generation;
	Request->OnProcessRequestComplete().BindLambda(
	    [Weak = weak_from_this(), RequestGeneration, RequestId, Handler](FHttpRequestPtr Done, FHttpResponsePtr Response,
	                                                                    bool bSucceeded)
	    {
		    if (std::shared_ptr<FTesselClient> Client = Weak.lock())
		    {
			    Client->OnRequestDone(RequestGeneration, RequestId, Handler, std::move(Done), std::move(Response),
			                          bSucceeded);
		    }
	    });
	if (bVerbose)
	{
		UE_LOG(LogVellmarkTessel, Log, "GET %s (%s)", *HttpAddress::ForLog(Url), *RequestId.ToString());
	}
	if (Current)
	{
		Waiting.emplace_back(RequestId, Request);
		return RequestId;
	}
	Current = Request;
	CurrentId = RequestId;
	if (!Request->ProcessRequest())
	{
		Current.reset();
		CurrentId = FGuid();
		LastFailureReason = "the request could not start";
		return std::nullopt;
	}
	return RequestId;
}

void FTesselClient::OnRequestDone(uint64 RequestGeneration, const FGuid& Id, FHandler Handler, FHttpRequestPtr Request,
                                  FHttpResponsePtr Response, bool bSucceeded)
{
	{
		std::lock_guard Guard(Lock);
		if (RequestGeneration != Generation || Request != Current)
		{
			// Abandoned by a reset, or cancelled: its chain is over and reports nothing.
			return;
		}
		Current.reset();
		CurrentId = FGuid();
		while (!Waiting.empty())
		{
			auto [NextId, Next] = std::move(Waiting.front());
			Waiting.pop_front();
			Current = Next;
			CurrentId = NextId;
			if (Next->ProcessRequest())
			{
				break;
			}
			// A request that cannot start fails its chain, and the next one gets its turn.
			Current.reset();
			CurrentId = FGuid();
			Pending.erase(NextId);
			Fail(NextId, "the request could not start");
		}
	}
	if (Request->GetStatus() == EHttpRequestStatus::Processing)
	{
		Request->CancelRequest();
	}
	const bool bReceived = bSucceeded && Response != nullptr;
	if (bVerbose)
	{
		UE_LOG(LogVellmarkTessel, Log, "%s answered %d (%s)", *HttpAddress::ForLog(Request->GetURL()),
		       bReceived ? Response->GetResponseCode() : 0, *Id.ToString());
	}
	(this->*Handler)(Id, Request, Response, bReceived);
}

FString FTesselClient::WhyNotAnswered(const FHttpRequestPtr& Request, const FHttpResponsePtr& Response, bool bReceived)
{
	const FString Where = HttpAddress::ForLog(Request->GetURL());
	if (!bReceived)
	{
		const FString Reason = Request->GetFailureReason();
		return Where + " could not be fetched: " + (Reason.IsEmpty() ? FString("no answer") : Reason);
	}
	return FString::Printf("%s answered %d", *Where, Response->GetResponseCode());
}

void FTesselClient::Report(const FGuid& Id, bool bSuccess)
{
	OnCompletion.ExecuteIfBound(Id, bSuccess);
}

FGuid FTesselClient::InitializeAPI(const FString& OruKey, const FString& InClientId)
{
	Reset();
	if (!CanSend())
	{
		return Refuse(LastFailureReason);
	}
	FString Base;
	if (!FConfigCacheIni::Get().GetString("Vellmark", OruKey, Base, GGameIni) || Base.IsEmpty())
	{
		return Refuse("No service address: [Vellmark] " + OruKey + " is not configured");
	}
	// The request paths are joined after the base: a query or fragment there would swallow them.
	if (Base.ToStdString().find_first_of("?#") != std::string::npos)
	{
		return Refuse("The service address " + HttpAddress::ForLog(Base) + " ([Vellmark] " + OruKey +
		              ") has a query or fragment ('?' or '#'): the request paths would end up inside it");
	}
	if (!InClientId.IsEmpty())
	{
		ClientId = InClientId;
	}
	else
	{
		FString Configured;
		if (FConfigCacheIni::Get().GetString("Vellmark", "ClientId", Configured, GGameIni))
		{
			ClientId = Configured;
		}
	}
	const FString Url =
	    TesselAddress::Join({Base, "config", TesselAddress::EscapePathSegment(ClientId), "datacenters"});
	const std::optional<FGuid> Id = StartRequest(Url, &FTesselClient::OnDataCentres, std::nullopt, FRequestOptions());
	return Id ? *Id : Refuse(LastFailureReason);
}

void FTesselClient::OnDataCentres(const FGuid& Id, const FHttpRequestPtr& Request, const FHttpResponsePtr& Response,
                                  bool bReceived)
{
	rapidjson::Document Answer;
	FString Why;
	if (!ParseAnswer(Response, bReceived, Answer, Why))
	{
		Fail(Id, "The data centres: " + (Why.IsEmpty() ? WhyNotAnswered(Request, Response, bReceived) : Why));
		return;
	}
	if (Answer.IsArray() && !Answer.Empty() && Answer[0].IsObject())
	{
		const rapidjson::Value& First = Answer[0];
		const auto Name = First.FindMember("name");
		const std::optional<FString> NameText =
		    Name != First.MemberEnd() ? TesselAddress::JsonValueAsText(Name->value) : std::optional<FString>();
		if (NameText && !NameText->IsEmpty())
		{
			// The name is the server's: escaped whole, "/" too, so it names one path segment.
			const FString Url =
			    TesselAddress::Join({Request->GetURL(), TesselAddress::EscapePathSegment(*NameText), "urls"});
			if (StartRequest(Url, &FTesselClient::OnServiceList, Id, FRequestOptions()))
			{
				return;
			}
			Fail(Id, "The service list: " + LastFailureReason);
			return;
		}
	}
	Fail(Id, "The data centres: the answer is no list whose first entry has a \"name\"");
}

void FTesselClient::OnServiceList(const FGuid& Id, const FHttpRequestPtr& Request, const FHttpResponsePtr& Response,
                                  bool bReceived)
{
	rapidjson::Document Answer;
	FString Why;
	if (!ParseAnswer(Response, bReceived, Answer, Why) || !Answer.IsObject())
	{
		Fail(Id, "The service list: " + (!Why.IsEmpty()                                 ? Why
		                                 : !bReceived || !IsSuccessStatus(Response->GetResponseCode())
		                                     ? WhyNotAnswered(Request, Response, bReceived)
		                                     : FString("the answer is no JSON object")));
		return;
	}
	Services.clear();
	for (const auto& Member : Answer.GetObject())
	{
		const FString Name(std::string(Member.name.GetString(), Member.name.GetStringLength()));
		if (const std::optional<FString> Value = TesselAddress::JsonValueAsText(Member.value); Value && !Name.IsEmpty())
		{
			// A name given twice keeps its first value, as every other reader of the service's JSON takes members.
			Services.try_emplace(Name, *Value);
		}
	}
	Report(Id, true);
}

FString FTesselClient::GetURL(const FString& ServiceName) const
{
	const auto Found = Services.find(ServiceName);
	return Found != Services.end() ? Found->second : FString();
}

bool FTesselClient::ForgetETag(const FString& AssetPath)
{
	const FString Path = ETagPath(AssetPath);
	return !IFileManager::Get().FileExists(Path) || IFileManager::Get().Delete(Path);
}

FString FTesselClient::StoredETag(const FString& AssetPath)
{
	const FString Path = ETagPath(AssetPath);
	if (!IFileManager::Get().FileExists(AssetPath) || !IFileManager::Get().FileExists(Path))
	{
		return FString();
	}
	FString ETag;
	const int64 Size = IFileManager::Get().FileSize(Path);
	if (Size < 0 || static_cast<uint64>(Size) > MaxETagBytes || !FFileHelper::LoadFileToString(ETag, Path))
	{
		ETag.Empty();
	}
	if (!ETag.IsEmpty() && HttpAddress::IsHeaderValue(ETag.View()))
	{
		return ETag;
	}
	// A damaged ETag file would ask the same wrong question at every start: the asset is asked for whole instead.
	if (bVerbose)
	{
		UE_LOG(LogVellmarkTessel, Log, "The ETag file [%s] holds no header value; it is not sent", *Path);
	}
	ForgetETag(AssetPath);
	return FString();
}

FGuid FTesselClient::RequestAsset(const FString& AssetPath, const FString& AssetName, bool bNoETagCheck)
{
	// The name's sub-paths go into the request as they are: "." or ".." would ask for something outside the assets.
	if (TesselAddress::HasDotSegment(AssetName))
	{
		return Refuse("Asset name " + FString(Utf8::Escaped(AssetName.View())) +
		              " refused: it has a \".\" or \"..\" segment");
	}
	if (bNoETagCheck && IFileManager::Get().FileExists(AssetPath))
	{
		const FGuid Id = FGuid::NewGuid();
		// Reported on the next tick, as a fetch would be, and only while the client lives.
		FTicker::GetCoreTicker().AddTicker(FTickerDelegate::CreateLambda(
		    [Weak = weak_from_this(), Id](float)
		    {
			    if (std::shared_ptr<FTesselClient> Client = Weak.lock())
			    {
				    Client->Report(Id, true);
			    }
			    return false;
		    }));
		return Id;
	}
	FPendingFetch Fetch;
	Fetch.AssetPath = AssetPath;
	Fetch.Output = std::make_shared<FAssetFileOutput>(AssetPath);
	return StartFetch(AssetName, std::move(Fetch));
}

FGuid FTesselClient::RequestAssetInto(const FString& AssetName, std::shared_ptr<IAssetOutput> Output)
{
	if (TesselAddress::HasDotSegment(AssetName))
	{
		return Refuse("Asset name " + FString(Utf8::Escaped(AssetName.View())) +
		              " refused: it has a \".\" or \"..\" segment");
	}
	FPendingFetch Fetch;
	Fetch.Output = std::move(Output);
	return StartFetch(AssetName, std::move(Fetch));
}

FGuid FTesselClient::StartFetch(const FString& AssetName, FPendingFetch Fetch)
{
	const FString Tessel = GetURL("tessel");
	if (Tessel.IsEmpty())
	{
		return Refuse("No \"tessel\" service in the service list");
	}
	if (!TesselAddress::IsFetchableAddress(Tessel))
	{
		return Refuse("The asset service's address is neither https nor http on this machine: " +
		              HttpAddress::ForLog(Tessel));
	}
	const FString Url =
	    TesselAddress::Join({Tessel, "v1/assets", TesselAddress::EscapePathSegment(ClientId),
	                         TesselAddress::EscapePathSegment(AssetName, /*bKeepSlash=*/true), "url"});
	const FGuid Id = FGuid::NewGuid();
	Fetch.AssetName = AssetName;
	std::lock_guard Guard(Lock);
	Pending[Id] = std::move(Fetch);
	FRequestOptions Options;
	Options.MaxBytes = MaxAddressAnswerBytes;
	Options.bAnsweredAddress = true;
	if (!StartRequest(Url, &FTesselClient::OnAssetAddress, Id, Options))
	{
		Pending.erase(Id);
		return Refuse(LastFailureReason);
	}
	return Id;
}

void FTesselClient::OnAssetAddress(const FGuid& Id, const FHttpRequestPtr& Request, const FHttpResponsePtr& Response,
                                   bool bReceived)
{
	std::unique_lock Guard(Lock);
	const auto Found = Pending.find(Id);
	if (Found == Pending.end())
	{
		Guard.unlock();
		Fail(Id, "The download address: the fetch is no longer pending");
		return;
	}
	const FString Why = [&]() -> FString
	{
		if (!bReceived || !IsSuccessStatus(Response->GetResponseCode()))
		{
			return "The download address: " + WhyNotAnswered(Request, Response, bReceived);
		}
		if (Found->second.AssetName.IsEmpty())
		{
			return "No asset name";
		}
		const FString Address = TrimAddress(Response->GetContentAsString());
		if (Address.IsEmpty())
		{
			return "The download address: the answer is empty";
		}
		if (!HttpAddress::IsHeaderValue(Address.View()) || Address.ToStdString().find_first_of(" \t") != std::string::npos)
		{
			return "The download address " + FString(Utf8::Excerpt(Address.View())) +
			       " holds a space or a control character";
		}
		// The address is the peer's answer: only https (or http to this machine) is fetched, never a local file.
		if (!TesselAddress::IsFetchableAddress(Address))
		{
			return "Refusing the download address " + HttpAddress::ForLog(Address) +
			       ": only https, or http from this machine, is fetched";
		}
		FPendingFetch& Fetch = Found->second;
		FRequestOptions Options;
		Options.MaxBytes = MaxAssetBytes;
		Options.bAnsweredAddress = true;
		if (!Fetch.AssetPath.IsEmpty())
		{
			Options.IfNoneMatch = StoredETag(Fetch.AssetPath);
		}
		Fetch.bConditional = !Options.IfNoneMatch.IsEmpty();
		Options.BodySink = [Weak = weak_from_this(), Id](int32 Code, const uint8* Data, size_t Size, FString& OutReason)
		{
			std::shared_ptr<FTesselClient> Client = Weak.lock();
			return Client && Client->TakeBodyPiece(Id, Code, Data, Size, OutReason);
		};
		if (StartRequest(Address, &FTesselClient::OnDownload, Id, Options))
		{
			return FString();
		}
		return "The download: " + LastFailureReason;
	}();
	if (Why.IsEmpty())
	{
		return;
	}
	Pending.erase(Id);
	Guard.unlock();
	Fail(Id, Why);
}

bool FTesselClient::TakeBodyPiece(const FGuid& Id, int32 Code, const uint8* Data, size_t Size, FString& OutReason)
{
	std::lock_guard Guard(Lock);
	const auto Found = Pending.find(Id);
	if (Found == Pending.end())
	{
		OutReason = "the fetch was abandoned";
		return false;
	}
	// Only a 200 answer carries the asset; any other body is read (within the bound) and dropped.
	if (Code != 200)
	{
		return true;
	}
	Found->second.BodyBytes += Size;
	if (!Found->second.Output->Write(Data, Size, OutReason))
	{
		Found->second.bOutputFailed = true;
		return false;
	}
	return true;
}

void FTesselClient::OnDownload(const FGuid& Id, const FHttpRequestPtr& Request, const FHttpResponsePtr& Response,
                               bool bReceived)
{
	FString Why;
	bool bWriteFailed = false;
	{
		std::lock_guard Guard(Lock);
		const auto Found = Pending.find(Id);
		if (Found == Pending.end())
		{
			Why = "The download: the fetch is no longer pending";
		}
		else
		{
			FPendingFetch Fetch = std::move(Found->second);
			Pending.erase(Found);
			const int32 Code = bReceived ? Response->GetResponseCode() : 0;
			FString WriteError;
			if (!bReceived)
			{
				// A piece the output could not take stops the transfer with the output's own reason.
				bWriteFailed = Fetch.bOutputFailed;
				const FString What = Fetch.AssetPath.IsEmpty() ? FString("the asset") : "asset file [" + Fetch.AssetPath + "]";
				Why = bWriteFailed ? "Cannot write " + What + ": " + Request->GetFailureReason()
				                   : "The download: " + WhyNotAnswered(Request, Response, bReceived);
			}
			else if (Code == 304)
			{
				// Not modified: the file and its ETag are current, but only when the request named that ETag and the
				// file is still there to be current.
				if (!Fetch.bConditional)
				{
					Why = "The download: " + HttpAddress::ForLog(Request->GetURL()) +
					      " answered 304 (not modified) to a request that named no ETag";
				}
				else if (!IFileManager::Get().FileExists(Fetch.AssetPath))
				{
					Why = "The download: the service answered 304 (not modified), but the file [" + Fetch.AssetPath +
					      "] is gone";
				}
			}
			else if (Code != 200)
			{
				// A 206 is part of the asset: stored, it would stand for the whole and be confirmed by its ETag.
				Why = "The download: " + WhyNotAnswered(Request, Response, bReceived) +
				      (IsSuccessStatus(Code) ? ": only a 200 answer carries the asset" : "");
			}
			else if (Fetch.BodyBytes == 0)
			{
				Why = "The download: the answer's body is empty";
			}
			else if (!Fetch.AssetPath.IsEmpty() && !FTesselClient::ForgetETag(Fetch.AssetPath))
			{
				// The old ETag names the old body and must not confirm the new one.
				Why = "Cannot remove the ETag file of [" + Fetch.AssetPath + "]";
			}
			else if (!Fetch.Output->Close(true, WriteError))
			{
				bWriteFailed = true;
				Why = Fetch.AssetPath.IsEmpty() ? "Cannot write the asset: " + WriteError
				                                : "Cannot write asset file [" + Fetch.AssetPath + "]: " + WriteError;
				Fetch.Output.reset();
			}
			else
			{
				Fetch.Output.reset();
				const std::string ETag = Response->GetHeader("ETag").ToStdString();
				// The HTTP module keeps no header with a control character; a huge one is no ETag worth asking with.
				if (!Fetch.AssetPath.IsEmpty() && !ETag.empty() && ETag.size() <= MaxETagBytes &&
				    HttpAddress::IsHeaderValue(ETag))
				{
					// A failed ETag write costs only a whole download next time.
					FFileHelper::SaveArrayToFile(TArray<uint8>(ETag.begin(), ETag.end()), ETagPath(Fetch.AssetPath));
				}
			}
			if (Fetch.Output)
			{
				FString Ignored;
				Fetch.Output->Close(false, Ignored);
			}
		}
	}
	if (Why.IsEmpty())
	{
		Report(Id, true);
	}
	else
	{
		Fail(Id, Why, bWriteFailed);
	}
}
