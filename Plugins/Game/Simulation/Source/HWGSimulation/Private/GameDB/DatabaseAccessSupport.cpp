#include "GameDB/DatabaseAccess.h"

#include "GameDB/DatabaseTexts.h"
#include "GameDB/GameDBEnums.h"
#include "Logging/LogMacros.h"

#include <charconv>
#include <cstring>

DEFINE_LOG_CATEGORY_STATIC(LogDatabaseAccess, Log, All);

FText ToDatabaseText(const std::string& Key)
{
	return GetDatabaseText(ToDatabaseString(Key));
}

void CutDatabaseStringAtNul(FString& String)
{
	std::string& Bytes = String.GetStdString();
	Bytes.resize(DatabaseBytesBeforeNul(Bytes.data(), Bytes.size()));
}

void WarnMissingGameDBRow(const char* StructName, int32 Index, size_t RowCount)
{
	UE_LOG(LogDatabaseAccess, Warning, "%s: no row at index %u (the table has %zu rows); the defaults stand in",
	       StructName, static_cast<uint32>(Index), RowCount);
}

FText UDatabaseAccess::GetStatsText(EStats Value)
{
	return GetDatabaseText(FString(EStatsToString(static_cast<int32>(Value))));
}

namespace
{
	// Quoted with the escapes of a C string, so that a dump line stays one line whatever the text holds.
	std::string Quote(const std::string& Text)
	{
		std::string Out = "\"";
		for (const char C : Text)
		{
			const unsigned char Byte = static_cast<unsigned char>(C);
			if (C == '"' || C == '\\')
			{
				Out += '\\';
				Out += C;
			}
			else if (C == '\n')
			{
				Out += "\\n";
			}
			else if (C == '\t')
			{
				Out += "\\t";
			}
			else if (C == '\r')
			{
				Out += "\\r";
			}
			else if (Byte < 0x20 || Byte == 0x7F)
			{
				static constexpr char Hex[] = "0123456789abcdef";
				Out += "\\x";
				Out += Hex[Byte >> 4];
				Out += Hex[Byte & 15];
			}
			else
			{
				Out += C;
			}
		}
		return Out + "\"";
	}

	std::string EnumValue(const FGameDBEnumNames* Names, uint8 Value)
	{
		const char* Name = Names ? GameDBEnumToString(*Names, Value) : "";
		return Name[0] ? std::string(Name) : std::to_string(Value);
	}

	template <typename T>
	const T& Member(const void* Struct, size_t Offset)
	{
		return *reinterpret_cast<const T*>(static_cast<const char*>(Struct) + Offset);
	}
}

std::string FormatDatabaseAccessValue(const FDatabaseAccessProperty& Property, const void* Struct)
{
	switch (Property.Kind)
	{
	case EDatabaseAccessKind::String:
		return Quote(Member<FString>(Struct, Property.Offset).ToStdString());
	case EDatabaseAccessKind::Text:
		return Quote(Member<FText>(Struct, Property.Offset).ToString().ToStdString());
	case EDatabaseAccessKind::Enum:
		return EnumValue(Property.Enum, Member<uint8>(Struct, Property.Offset));
	case EDatabaseAccessKind::Bool:
		return Member<bool>(Struct, Property.Offset) ? "true" : "false";
	case EDatabaseAccessKind::Int32:
		return std::to_string(Member<int32>(Struct, Property.Offset));
	case EDatabaseAccessKind::Float:
	{
		// The shortest text that reads back as the same float.
		char Buffer[32];
		const auto Result = std::to_chars(Buffer, Buffer + sizeof(Buffer), Member<float>(Struct, Property.Offset));
		return std::string(Buffer, Result.ptr);
	}
	case EDatabaseAccessKind::Handle:
	{
		// A handle is its index and nothing else. Appended, not joined to the literal: gcc 12 warns (-Wrestrict)
		// about "#" + a temporary string.
		std::string Handle = "#";
		Handle += std::to_string(Member<int32>(Struct, Property.Offset));
		return Handle;
	}
	case EDatabaseAccessKind::EnumList:
	{
		std::string Out = "[";
		for (const uint8 Value : Property.ReadEnumList(Struct))
		{
			Out += (Out.size() > 1 ? ", " : "") + EnumValue(Property.Enum, Value);
		}
		return Out + "]";
	}
	}
	return "";
}
