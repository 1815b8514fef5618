/*
 * Checks and rewrites the text of addresses and headers: percent-escaping, tests of which
 * addresses may be fetched, a form fit for logs, and syntax checks for header names and values.
 * The functions keep no state and work on bytes. The address tests look at scheme and authority
 * and do not resolve names.
 */
#include "Http/HttpAddress.h"

#include "Core/Utf8.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

namespace HttpAddress
{
	namespace
	{
		std::string Lower(std::string Text)
		{
			for (char& C : Text)
			{
				// The cast to unsigned char is required because tolower is undefined for negative
				// values, which bytes above 0x7F have where char is signed.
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
			// Exactly four conversions means that nothing follows the last number.
			// "127.0.0.1.example.com" also fills Tail, giving five, and is not taken for loopback.
			if (std::sscanf(Host.c_str(), "%u.%u.%u.%u%c", &A, &B, &C, &D, &Tail) == 4)
			{
				return A == 127 && B < 256 && C < 256 && D < 256;
			}
			return false;
		}

		// Alphanumerics and the bytes of Allowed pass; every other byte becomes "%XX".
		FString Escape(const FString& Text, const char* Allowed)
		{
			std::string Out;
			for (const char Raw : Text.ToStdString())
			{
				const unsigned char Byte = static_cast<unsigned char>(Raw);
				// Byte 0 is tested apart because strchr would find the terminator of Allowed and
				// let it through.
				if (std::isalnum(Byte) || (Byte != 0 && std::strchr(Allowed, Byte)))
				{
					Out += Raw;
					continue;
				}
				char Escaped[4];
				// "a b" becomes "a%20b". Escaped holds the percent sign, two digits and the
				// terminator exactly.
				std::snprintf(Escaped, sizeof(Escaped), "%%%02X", Byte);
				Out += Escaped;
			}
			return FString(Out);
		}

		// The scheme in lower case and what follows "://"; none without "://".
		bool SplitScheme(const std::string& Url, std::string& OutScheme, std::string& OutRest)
		{
			const size_t SchemeEnd = Url.find("://");
			if (SchemeEnd == std::string::npos)
			{
				return false;
			}
			OutScheme = Lower(Url.substr(0, SchemeEnd));
			OutRest = Url.substr(SchemeEnd + 3);
			return true;
		}
	}

	// With bKeepSlash "a/b" stays as it is, otherwise it becomes "a%2Fb". A percent sign is
	// escaped too, so text that is already escaped must not be passed: "%20" would turn into
	// "%2520".
	FString EscapePathSegment(const FString& Text, bool bKeepSlash)
	{
		return Escape(Text, bKeepSlash ? "-._~!$&'()*+,;=:@/" : "-._~!$&'()*+,;=:@");
	}

	// Leaves out "&", "=", "+" and "#", which have a meaning in a query: "a&b" becomes "a%26b".
	FString EscapeQueryValue(const FString& Text)
	{
		return Escape(Text, "-._~!$'()*,;:@/?");
	}

	bool IsHttpsAddress(const FString& UrlText)
	{
		std::string Scheme, Rest;
		return SplitScheme(UrlText.ToStdString(), Scheme, Rest) && Scheme == "https" && !Rest.empty() &&
		       Rest.find_first_of("/?#") != 0;
	}

	bool IsFetchableAddress(const FString& UrlText)
	{
		std::string Scheme, Rest;
		if (!SplitScheme(UrlText.ToStdString(), Scheme, Rest))
		{
			return false;
		}
		if (Scheme == "https")
		{
			return !Rest.empty();
		}
		if (Scheme != "http")
		{
			return false;
		}
		// The authority ends at the path, query or fragment; a user part before "@" is not the host.
		std::string Authority = Rest.substr(0, Rest.find_first_of("/?#"));
		if (const size_t At = Authority.rfind('@'); At != std::string::npos)
		{
			Authority = Authority.substr(At + 1);
		}
		std::string Host = Authority;
		// An IPv6 host contains colons itself, so it is cut after its bracket: "[::1]:80" gives
		// "[::1]".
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

	FString WithoutUserInfo(const FString& UrlText)
	{
		const std::string& Url = UrlText.ToStdString();
		const size_t SchemeEnd = Url.find("://");
		if (SchemeEnd == std::string::npos)
		{
			return UrlText;
		}
		const size_t AuthorityStart = SchemeEnd + 3;
		const size_t AuthorityEnd = std::min(Url.find_first_of("/?#", AuthorityStart), Url.size());
		const size_t At = Url.rfind('@', AuthorityEnd == 0 ? 0 : AuthorityEnd - 1);
		if (At == std::string::npos || At < AuthorityStart)
		{
			return UrlText;
		}
		return FString(Url.substr(0, AuthorityStart) + "***" + Url.substr(At));
	}

	FString ForLog(const FString& Url)
	{
		return FString(Utf8::Escaped(WithoutUserInfo(Url).View()));
	}

	bool IsHeaderName(std::string_view Name)
	{
		if (Name.empty())
		{
			return false;
		}
		for (const char Raw : Name)
		{
			const unsigned char Byte = static_cast<unsigned char>(Raw);
			if (!std::isalnum(Byte) && (Byte == 0 || !std::strchr("!#$%&'*+-.^_`|~", Byte)))
			{
				return false;
			}
		}
		return true;
	}

	// Refuses control bytes other than tab, line breaks among them. An empty value and bytes from
	// 0x80 up pass.
	bool IsHeaderValue(std::string_view Value)
	{
		for (const char Raw : Value)
		{
			const unsigned char Byte = static_cast<unsigned char>(Raw);
			if ((Byte < 0x20 && Byte != '\t') || Byte == 0x7F)
			{
				return false;
			}
		}
		return true;
	}
}
