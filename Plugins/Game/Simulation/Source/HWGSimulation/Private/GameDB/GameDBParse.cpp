#include "GameDB/GameDBParse.h"

void ParseGameDBText(rapidjson::Document& Document, const char* Text)
{
	Document.Parse<rapidjson::kParseIterativeFlag>(Text);
}
