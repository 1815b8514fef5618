/*
 * Appends compact JSON to a string, with HasValue holding one flag per open object or array that
 * says whether a comma is due. Begin and End calls must pair up, and inside an object each value
 * must follow its Key.
 */
#include "Serialization/JsonWriter.h"

#include <cmath>
#include <cstdio>

// In [1,2] the first value finds the flag false and sets it, and the second finds it true and
// writes the comma. A value after a key skips this, since the key has already handled the comma.
void FJsonCompactWriter::BeforeValue()
{
	if (bAfterKey)
	{
		bAfterKey = false;
		return;
	}
	if (!HasValue.empty())
	{
		if (HasValue.back())
		{
			Out() += ',';
		}
		HasValue.back() = true;
	}
}

void FJsonCompactWriter::BeginObject()
{
	BeforeValue();
	Out() += '{';
	HasValue.push_back(false);
}

void FJsonCompactWriter::EndObject()
{
	Out() += '}';
	HasValue.pop_back();
}

void FJsonCompactWriter::BeginArray()
{
	BeforeValue();
	Out() += '[';
	HasValue.push_back(false);
}

void FJsonCompactWriter::EndArray()
{
	Out() += ']';
	HasValue.pop_back();
}

void FJsonCompactWriter::Key(const FString& Name)
{
	BeforeValue();
	AppendQuoted(Out(), Name);
	Out() += ':';
	bAfterKey = true;
}

void FJsonCompactWriter::String(const FString& Value)
{
	BeforeValue();
	AppendQuoted(Out(), Value);
}

void FJsonCompactWriter::Int(int64 Value)
{
	BeforeValue();
	Out() += std::to_string(Value);
}

void FJsonCompactWriter::Double(double Value)
{
	BeforeValue();
	// JSON has no notation for infinities or NaN.
	if (!std::isfinite(Value))
	{
		Out() += "null";
		return;
	}
	char Buffer[40];
	// Seventeen significant digits bring back the same double when read; 0.1 is written as
	// 0.10000000000000001.
	std::snprintf(Buffer, sizeof(Buffer), "%.17g", Value);
	Out() += Buffer;
}

void FJsonCompactWriter::Bool(bool bValue)
{
	BeforeValue();
	Out() += bValue ? "true" : "false";
}

void FJsonCompactWriter::Null()
{
	BeforeValue();
	Out() += "null";
}

void FJsonCompactWriter::Raw(const FString& Json)
{
	BeforeValue();
	Out() += Json.ToStdString();
}

void FJsonCompactWriter::AppendQuoted(std::string& Out, const FString& Value)
{
	Out += '"';
	for (const char Character : Value.ToStdString())
	{
		switch (Character)
		{
		case '"': Out += "\\\""; break;
		case '\\': Out += "\\\\"; break;
		case '\b': Out += "\\b"; break;
		case '\f': Out += "\\f"; break;
		case '\n': Out += "\\n"; break;
		case '\r': Out += "\\r"; break;
		case '\t': Out += "\\t"; break;
		default:
			// The cast keeps UTF-8 bytes above 0x7F, negative where char is signed, from being
			// escaped as control characters.
			if (static_cast<unsigned char>(Character) < 0x20)
			{
				char Buffer[8];
				std::snprintf(Buffer, sizeof(Buffer), "\\u%04x", static_cast<unsigned char>(Character));
				Out += Buffer;
			}
			else
			{
				Out += Character;
			}
		}
	}
	Out += '"';
}
