#include "TesselClient.h"

#include "Core/Ticker.h"
#include "Logging/LogMacros.h"
#include "Misc/ConfigCacheIni.h"
#include "Misc/FileHelper.h"
#include "Misc/FileManager.h"
#include "Modules/ModuleManager.h"
#include "Serialization/JsonParse.h"
#include "TesselAddress.h"
#include "VellmarkBundleUtils.h"

#include <rapidjson/document.h>

#include <cstdio>

DEFINE_LOG_CATEGORY_STATIC(LogVellmarkTessel, Log, All);

namespace
{
	bool IsSuccessStatus(int32 Code)
	{
		return Code >= 200 && Code <= 206;
	}

	// A number as "%f" without its trailing zeros and point; strings as they are; true or false; nothing else.
	std::optional<FString> ReadAsText(const rapidjson::Value& Value)
	{
		if (Value.IsString())
		{
			return FString(std::string(Value.GetString(), Value.GetStringLength()));
		}
		if (Value.IsBool())
		{
			return FString(Value.GetBool() ? "true" : "false");
		}
		if (Value.IsNumber())
		{
			char Buffer[64];
			std::snprintf(Buffer, sizeof(Buffer), "%f", Value.GetDouble());
			std::string Text = Buffer;
			if (Text.find('.') != std::string::npos)
			{
				Text.erase(Text.find_last_not_of('0') + 1);
				if (!Text.empty() && Text.back() == '.')
				{
					Text.pop_back();
				}
			}
			return FString(Text);
		}
		return std::nullopt;
	}

	// The JSON value of a received answer with a success status; none for anything else.
	bool ParseAnswer(const FHttpResponsePtr& Response, bool bReceived, rapidjson::Document& Out)
	{
		if (!bReceived || !IsSuccessStatus(Response->GetResponseCode()))
		{
			return false;
		}
		const std::string Body = Response->GetContentAsString().ToStdString();
		return ParseJsonText(Body, Out);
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
	return FModuleManager::Get().IsModuleLoaded("HTTP") && FVellmarkBundleUtils::HasNetworkConnection();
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

std::optional<FGuid> FTesselClient::StartRequest(const FString& Url, FHandler Handler, const FString& IfNoneMatch,
                                                 std::optional<FGuid> Id)
{
	if (!CanSend())
	{
		return std::nullopt;
	}
	FHttpRequestPtr Request = FHttpModule::Get().CreateRequest();
	Request->SetVerb("GET");
	Request->SetURL(Url);
	if (!IfNoneMatch.IsEmpty())
	{
		Request->SetHeader("If-None-Match", IfNoneMatch);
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
		UE_LOG(LogVellmarkTessel, Log, "GET %s (%s)", *Url, *RequestId.ToString());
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
			Report(NextId, false);
		}
	}
	if (Request->GetStatus() == EHttpRequestStatus::Processing)
	{
		Request->CancelRequest();
	}
	const bool bReceived = bSucceeded && Response != nullptr;
	if (bVerbose)
	{
		UE_LOG(LogVellmarkTessel, Log, "%s answered %d (%s)", *Request->GetURL(),
		       bReceived ? Response->GetResponseCode() : 0, *Id.ToString());
	}
	(this->*Handler)(Id, Request, Response, bReceived);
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
		return FGuid();
	}
	FString Base;
	if (!FConfigCacheIni::Get().GetString("Vellmark", OruKey, Base, GGameIni) || Base.IsEmpty())
	{
		UE_LOG(LogVellmarkTessel, Warning, "No service address: [Vellmark] %s is not configured", *OruKey);
		return FGuid();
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
	return StartRequest(Url, &FTesselClient::OnDataCentres, FString(), std::nullopt).value_or(FGuid());
}

void FTesselClient::OnDataCentres(const FGuid& Id, const FHttpRequestPtr& Request, const FHttpResponsePtr& Response,
                                  bool bReceived)
{
	rapidjson::Document Answer;
	if (ParseAnswer(Response, bReceived, Answer) && Answer.IsArray() && !Answer.Empty() && Answer[0].IsObject())
	{
		const rapidjson::Value& First = Answer[0];
		const auto Name = First.FindMember("name");
		const std::optional<FString> NameText =
		    Name != First.MemberEnd() ? ReadAsText(Name->value) : std::optional<FString>();
		if (NameText && !NameText->IsEmpty())
		{
			// The name is the server's: escaped whole, "/" too, so it names one path segment.
			const FString Url =
			    TesselAddress::Join({Request->GetURL(), TesselAddress::EscapePathSegment(*NameText), "urls"});
			if (StartRequest(Url, &FTesselClient::OnServiceList, FString(), Id))
			{
				return;
			}
		}
	}
	Report(Id, false);
}

void FTesselClient::OnServiceList(const FGuid& Id, const FHttpRequestPtr&, const FHttpResponsePtr& Response,
                                  bool bReceived)
{
	rapidjson::Document Answer;
	if (!ParseAnswer(Response, bReceived, Answer) || !Answer.IsObject())
	{
		Report(Id, false);
		return;
	}
	Services.clear();
	for (const auto& Member : Answer.GetObject())
	{
		const FString Name(std::string(Member.name.GetString(), Member.name.GetStringLength()));
		if (const std::optional<FString> Value = ReadAsText(Member.value); Value && !Name.IsEmpty())
		{
			Services[Name] = *Value;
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

FGuid FTesselClient::RequestAsset(const FString& AssetPath, const FString& AssetName, bool bNoETagCheck)
{
	// The name's sub-paths go into the request as they are: "." or ".." would ask for something outside the assets.
	if (TesselAddress::HasDotSegment(AssetName))
	{
		UE_LOG(LogVellmarkTessel, Warning, "Asset name %s refused: it has a \".\" or \"..\" segment", *AssetName);
		return FGuid();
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
	const FString Tessel = GetURL("tessel");
	if (Tessel.IsEmpty())
	{
		return FGuid();
	}
	if (!TesselAddress::IsFetchableAddress(Tessel))
	{
		UE_LOG(LogVellmarkTessel, Warning, "The asset service's address is not https: %s", *Tessel);
		return FGuid();
	}
	const FString Url =
	    TesselAddress::Join({Tessel, "v1/assets", TesselAddress::EscapePathSegment(ClientId),
	                         TesselAddress::EscapePathSegment(AssetName, /*bKeepSlash=*/true), "url"});
	const FGuid Id = FGuid::NewGuid();
	std::lock_guard Guard(Lock);
	Pending[Id] = FPendingFetch{AssetName, AssetPath};
	if (!StartRequest(Url, &FTesselClient::OnAssetAddress, FString(), Id))
	{
		Pending.erase(Id);
		return FGuid();
	}
	return Id;
}

void FTesselClient::OnAssetAddress(const FGuid& Id, const FHttpRequestPtr&, const FHttpResponsePtr& Response,
                                   bool bReceived)
{
	const FString Address = bReceived && IsSuccessStatus(Response->GetResponseCode()) ? Response->GetContentAsString()
	                                                                                   : FString();
	std::unique_lock Guard(Lock);
	const auto Found = Pending.find(Id);
	if (!Address.IsEmpty() && Found != Pending.end() && !Found->second.AssetName.IsEmpty())
	{
		// The address is the peer's answer: only https (or http to this machine) is fetched, never a local file.
		if (TesselAddress::IsFetchableAddress(Address))
		{
			FString ETag;
			const FString& Path = Found->second.AssetPath;
			if (IFileManager::Get().FileExists(Path) && !FFileHelper::LoadFileToString(ETag, ETagPath(Path)))
			{
				ETag.Empty();
			}
			if (StartRequest(Address, &FTesselClient::OnDownload, ETag, Id))
			{
				return;
			}
		}
		else
		{
			UE_LOG(LogVellmarkTessel, Warning, "Refusing the download address %s", *Address);
		}
	}
	Pending.erase(Id);
	Guard.unlock();
	Report(Id, false);
}

void FTesselClient::OnDownload(const FGuid& Id, const FHttpRequestPtr&, const FHttpResponsePtr& Response,
                               bool bReceived)
{
	bool bSuccess = false;
	{
		std::lock_guard Guard(Lock);
		const auto Found = Pending.find(Id);
		std::optional<FPendingFetch> Fetch;
		if (Found != Pending.end())
		{
			Fetch = Found->second;
			Pending.erase(Found);
		}
		if (!bReceived)
		{
			bSuccess = false;
		}
		else if (!IsSuccessStatus(Response->GetResponseCode()))
		{
			// 304: the file and its ETag are current.
			bSuccess = Response->GetResponseCode() == 304;
		}
		else if (Fetch && !Response->GetContent().empty())
		{
			const FString& Path = Fetch->AssetPath;
			// The old ETag goes first: it names the old body, and must not confirm the new one (or a failed write).
			ForgetETag(Path);
			// Written through a temporary file in a folder made as needed, so a failed write leaves the old file.
			FString Error;
			if (!FFileHelper::SaveArrayToFile(Response->GetContent(), Path, &Error))
			{
				UE_LOG(LogVellmarkTessel, Error, "Cannot write asset file [%s]: %s", *Path, *Error);
			}
			else
			{
				bSuccess = true;
				const std::string ETag = Response->GetHeader("ETag").ToStdString();
				if (!ETag.empty())
				{
					FFileHelper::SaveArrayToFile(TArray<uint8>(ETag.begin(), ETag.end()), ETagPath(Path));
				}
			}
		}
	}
	Report(Id, bSuccess);
}
