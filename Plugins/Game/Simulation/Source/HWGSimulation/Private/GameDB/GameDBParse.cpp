#include "GameDB/GameDBParse.h"

#include <cstring>
#include <new>

void ParseGameDBText(rapidjson::Document& Document, const char* Text, std::unique_ptr<char[]>& Buffer)
{
	const size_t Size = std::strlen(Text) + 1;
	Buffer.reset(new (std::nothrow) char[Size]);
	if (!Buffer)
	{
		Document.Parse<rapidjson::kParseIterativeFlag>(Text);
		return;
	}
	std::memcpy(Buffer.get(), Text, Size);
	Document.ParseInsitu<rapidjson::kParseIterativeFlag>(Buffer.get());
}
