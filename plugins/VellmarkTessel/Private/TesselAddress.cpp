#include "TesselAddress.h"

#include <cctype>
#include <cstdio>
#include <cstring>

namespace TesselAddress
{
	namespace
	{
		bool EndsWithSlash(const std::string& Text)
		{
			return !Text.empty() && (Text.back() == '/' || Text.back() == '\\');
		}

		std::string Lower(std::string Text)
		{
			for (char& C : Text)
			{
				C = static_cast<char>(std::tolower(static_cast<unsigned char>(C)));
			}
			return Text;
		}

		bool IsLoopbackHost(const std::string& Host)
		{
			if (Host == "localhost" || Host == "[::1]")
			{
				return true;
			}
			// 127.x.y.z, each a decimal byte.
			unsigned A, B, C, D;
			char Tail;
			if (std::sscanf(Host.c_str(), "%u.%u.%u.%u%c", &A, &B, &C, &D, &Tail) == 4)
			{
				return A == 127 && B < 256 && C < 256 && D < 256;
			}
			return false;
		}
	}

	FString Join(std::initializer_list<FString> Parts)
	{
		std::string Out;
		bool bFirst = true;
		for (const FString& PartText : Parts)
		{
			const std::string& Part = PartText.ToStdString();
			if (bFirst)
			{
				Out = Part;
				bFirst = false;
				continue;
			}
			if (Part.empty())
			{
				if (!Out.empty() && !EndsWithSlash(Out))
				{
					Out += '/';
				}
				continue;
			}
			if (!Out.empty() && !EndsWithSlash(Out) && Part.front() != '/')
			{
				Out += '/';
			}
			Out += Part;
		}
		return FString(Out);
	}

	FString EscapePathSegment(const FString& Text, bool bKeepSlash)
	{
		static constexpr const char* Allowed = "-._~!$&'()*+,;=:@";
		std::string Out;
		for (const char Raw : Text.ToStdString())
		{
			const unsigned char Byte = static_cast<unsigned char>(Raw);
			if (std::isalnum(Byte) || (Byte != 0 && std::strchr(Allowed, Byte)) || (bKeepSlash && Byte == '/'))
			{
				Out += Raw;
				continue;
			}
			char Escaped[4];
			std::snprintf(Escaped, sizeof(Escaped), "%%%02X", Byte);
			Out += Escaped;
		}
		return FString(Out);
	}

	bool IsFetchableAddress(const FString& UrlText)
	{
		const std::string Url = UrlText.ToStdString();
		const size_t SchemeEnd = Url.find("://");
		if (SchemeEnd == std::string::npos)
		{
			return false;
		}
		const std::string Scheme = Lower(Url.substr(0, SchemeEnd));
		if (Scheme == "https")
		{
			return Url.size() > SchemeEnd + 3;
		}
		if (Scheme != "http")
		{
			return false;
		}
		// The authority ends at the path, query or fragment; a user part before "@" is not the host.
		std::string Authority = Url.substr(SchemeEnd + 3);
		Authority = Authority.substr(0, Authority.find_first_of("/?#"));
		if (const size_t At = Authority.rfind('@'); At != std::string::npos)
		{
			Authority = Authority.substr(At + 1);
		}
		std::string Host = Authority;
		if (!Host.empty() && Host.front() == '[')
		{
			Host = Host.substr(0, Host.find(']') == std::string::npos ? Host.size() : Host.find(']') + 1);
		}
		else
		{
			Host = Host.substr(0, Host.find(':'));
		}
		return IsLoopbackHost(Lower(Host));
	}
}
