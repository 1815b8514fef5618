#include "Misc/PropertyList.h"

#include "Logging/LogMacros.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"

#include <plist/plist.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <mutex>
#include <vector>

namespace
{
	// Deeper nesting than any real Info.plist; keeps a crafted file from exhausting the stack.
	constexpr int32 MaxDepth = 64;
	// Far more values than any real Info.plist holds; keeps a crafted file from exhausting the memory.
	constexpr uint64 MaxExpandedValues = 1 << 20;

	FString TooDeepError()
	{
		return FString::Printf("nested deeper than %d levels", MaxDepth);
	}

	bool Convert(plist_t Node, FPlistValue& Out, int32 Depth, FString& Error)
	{
		if (Depth > MaxDepth)
		{
			Error = TooDeepError();
			return false;
		}
		switch (plist_get_node_type(Node))
		{
			case PLIST_STRING:
			{
				uint64_t Length = 0;
				const char* Text = plist_get_string_ptr(Node, &Length);
				Out.Type = EPlistType::String;
				Out.String = FString(Text ? Text : "", Text ? static_cast<size_t>(Length) : 0);
				return true;
			}
			case PLIST_BOOLEAN:
			{
				uint8_t Value = 0;
				plist_get_bool_val(Node, &Value);
				Out.Type = EPlistType::Boolean;
				Out.Boolean = Value != 0;
				return true;
			}
			case PLIST_UINT:
			{
				// libplist keeps negative integers as their two's-complement bits.
				uint64_t Value = 0;
				plist_get_uint_val(Node, &Value);
				Out.Type = EPlistType::Integer;
				Out.Integer = static_cast<int64>(Value);
				return true;
			}
			case PLIST_REAL:
				Out.Type = EPlistType::Real;
				plist_get_real_val(Node, &Out.Real);
				return true;
			case PLIST_DATE:
			{
				int32_t Seconds = 0;
				int32_t Micro = 0;
				plist_get_date_val(Node, &Seconds, &Micro);
				Out.Type = EPlistType::Date;
				Out.Integer = Seconds;
				return true;
			}
			case PLIST_DATA:
			{
				uint64_t Length = 0;
				const char* Bytes = plist_get_data_ptr(Node, &Length);
				Out.Type = EPlistType::Data;
				Out.String = FString(Bytes ? Bytes : "", Bytes ? static_cast<size_t>(Length) : 0);
				return true;
			}
			case PLIST_ARRAY:
			{
				Out.Type = EPlistType::Array;
				const uint32_t Count = plist_array_get_size(Node);
				for (uint32_t Index = 0; Index < Count; ++Index)
				{
					FPlistValue Item;
					if (!Convert(plist_array_get_item(Node, Index), Item, Depth + 1, Error))
					{
						return false;
					}
					Out.Items.push_back(std::move(Item));
				}
				return true;
			}
			case PLIST_DICT:
			{
				Out.Type = EPlistType::Dictionary;
				plist_dict_iter Iter = nullptr;
				plist_dict_new_iter(Node, &Iter);
				bool bOk = true;
				while (Iter)
				{
					char* Key = nullptr;
					plist_t Value = nullptr;
					plist_dict_next_item(Node, Iter, &Key, &Value);
					if (!Key || !Value)
					{
						std::free(Key);
						break;
					}
					FPlistValue Entry;
					bOk = Convert(Value, Entry, Depth + 1, Error);
					FString KeyText(Key);
					std::free(Key);
					if (!bOk)
					{
						break;
					}
					Out.Entries.push_back(FPlistEntry{std::move(KeyText), std::move(Entry)});
				}
				std::free(Iter);
				return bOk;
			}
			default:
				Error = "holds a value of a type property lists do not have";
				return false;
		}
	}

	uint64 ReadBigEndian(std::string_view Data, size_t Offset, size_t Size)
	{
		uint64 Value = 0;
		for (size_t Index = 0; Index < Size; ++Index)
		{
			Value = (Value << 8) | static_cast<uint8>(Data[Offset + Index]);
		}
		return Value;
	}

	// A binary property list's trailer, when it is one the scans below can follow.
	struct FBinaryTrailer
	{
		size_t Trailer = 0; // where the trailer starts: the end of the objects and their offsets
		size_t OffsetSize = 0;
		size_t RefSize = 0;
		uint64 NumObjects = 0;
		uint64 TopObject = 0;
		uint64 TableOffset = 0;
	};

	bool ReadBinaryTrailer(std::string_view Data, FBinaryTrailer& Out)
	{
		constexpr size_t TrailerSize = 32;
		if (Data.size() < 8 + TrailerSize)
		{
			return false;
		}
		Out.Trailer = Data.size() - TrailerSize;
		Out.OffsetSize = static_cast<uint8>(Data[Out.Trailer + 6]);
		Out.RefSize = static_cast<uint8>(Data[Out.Trailer + 7]);
		Out.NumObjects = ReadBigEndian(Data, Out.Trailer + 8, 8);
		Out.TopObject = ReadBigEndian(Data, Out.Trailer + 16, 8);
		Out.TableOffset = ReadBigEndian(Data, Out.Trailer + 24, 8);
		return Out.OffsetSize >= 1 && Out.OffsetSize <= 8 && Out.TableOffset < Out.Trailer &&
		       Out.NumObjects <= (Out.Trailer - Out.TableOffset) / Out.OffsetSize;
	}

	// Object's kind (its marker's high half), its count and where its content starts; false when the offset table
	// or the count leads outside the objects.
	bool ReadBinaryObject(std::string_view Data, const FBinaryTrailer& Plist, uint64 Object, uint8& Kind,
	                      uint64& Count, size_t& Start)
	{
		const uint64 Offset = ReadBigEndian(Data, Plist.TableOffset + Object * Plist.OffsetSize, Plist.OffsetSize);
		if (Offset >= Plist.Trailer)
		{
			return false;
		}
		const uint8 Marker = static_cast<uint8>(Data[Offset]);
		Kind = Marker >> 4;
		Count = Marker & 0x0F;
		Start = Offset + 1;
		if (Count == 0x0F)
		{
			// The count follows as an integer object: 0x1N, then 2^N bytes.
			if (Start >= Plist.Trailer || (static_cast<uint8>(Data[Start]) >> 4) != 0x1)
			{
				return false;
			}
			const size_t IntSize = size_t(1) << (static_cast<uint8>(Data[Start]) & 0x0F);
			if (IntSize > 8 || Start + 1 + IntSize > Plist.Trailer)
			{
				return false;
			}
			Count = ReadBigEndian(Data, Start + 1, IntSize);
			Start += 1 + IntSize;
		}
		return true;
	}

	// Whether a binary property list holds a text with a NUL character. libplist stops the process on a
	// dictionary key like that, so such a file is refused before it gets there. A table this scan cannot follow
	// is left for libplist to refuse.
	bool BinaryHoldsNulText(std::string_view Data)
	{
		FBinaryTrailer Plist;
		if (!ReadBinaryTrailer(Data, Plist))
		{
			return false;
		}
		for (uint64 Object = 0; Object < Plist.NumObjects; ++Object)
		{
			uint8 Kind = 0;
			uint64 Count = 0;
			size_t Start = 0;
			if (!ReadBinaryObject(Data, Plist, Object, Kind, Count, Start) || (Kind != 0x5 && Kind != 0x6))
			{
				continue;
			}
			const uint64 Unit = Kind == 0x6 ? 2 : 1;
			if (Count > (Plist.Trailer - Start) / Unit)
			{
				continue;
			}
			for (uint64 Index = 0; Index < Count; ++Index)
			{
				const size_t At = Start + Index * Unit;
				if (Data[At] == 0 && (Unit == 1 || Data[At + 1] == 0))
				{
					return true;
				}
			}
		}
		return false;
	}

	enum class EBinaryShape : uint8
	{
		Fits,
		TooDeep,
		TooLarge,
	};

	// Whether a binary property list's top object leads through more than MaxDepth levels of arrays and
	// dictionaries (a reference cycle counts as endless), or expands to more than MaxExpandedValues values. libplist
	// parses by recursion and copies an object for each further reference to it, so a file that deep would exhaust
	// the stack, and a small file whose references double at every level the memory, before the converter below
	// could refuse it. References this walk cannot follow are left for libplist to refuse.
	EBinaryShape BinaryShape(std::string_view Data)
	{
		FBinaryTrailer Plist;
		if (!ReadBinaryTrailer(Data, Plist) || Plist.RefSize < 1 || Plist.RefSize > 8 ||
		    Plist.TopObject >= Plist.NumObjects)
		{
			return EBinaryShape::Fits;
		}
		const size_t RefSize = Plist.RefSize;
		const uint64 NumObjects = Plist.NumObjects;
		// The references an object holds: where they start and how many (none for a value that holds none).
		const auto References = [&](uint64 Object, size_t& Start) -> uint64
		{
			uint8 Kind = 0;
			uint64 Count = 0;
			// 0xA array, 0xB ordered set, 0xC set, 0xD dictionary (its keys' references, then its values').
			if (!ReadBinaryObject(Data, Plist, Object, Kind, Count, Start) || Kind < 0xA || Kind > 0xD)
			{
				return 0;
			}
			const uint64 PerEntry = Kind == 0xD ? 2 : 1;
			if (Count > (Plist.Trailer - Start) / RefSize / PerEntry)
			{
				return 0;
			}
			return Count * PerEntry;
		};
		// Depth first from the top object with a stack of at most MaxDepth + 1 frames; each object is walked once.
		enum EState : uint8
		{
			Unseen,
			Open,
			Done
		};
		struct FFrame
		{
			uint64 Object;
			size_t Start;
			uint64 Count;
			uint64 Next;
		};
		std::vector<uint8> States(static_cast<size_t>(NumObjects), Unseen);
		// The levels below each finished object and the values it expands to, itself included.
		std::vector<uint8> Levels(static_cast<size_t>(NumObjects), 0);
		std::vector<uint64> Values(static_cast<size_t>(NumObjects), 0);
		std::vector<FFrame> Stack;
		const auto Enter = [&](uint64 Object)
		{
			if (Stack.size() > size_t(MaxDepth))
			{
				return false;
			}
			size_t Start = 0;
			const uint64 Count = References(Object, Start);
			States[Object] = Open;
			Stack.push_back({Object, Start, Count, 0});
			return true;
		};
		if (!Enter(Plist.TopObject))
		{
			return EBinaryShape::TooDeep;
		}
		while (!Stack.empty())
		{
			FFrame& Top = Stack.back();
			if (Top.Next == Top.Count)
			{
				uint8 Below = 0;
				uint64 Expanded = 1;
				for (uint64 Index = 0; Index < Top.Count; ++Index)
				{
					const uint64 Child = ReadBigEndian(Data, Top.Start + Index * RefSize, RefSize);
					if (Child < NumObjects)
					{
						Below = std::max(Below, Levels[Child]);
						Expanded += Values[Child];
					}
					if (Expanded > MaxExpandedValues)
					{
						return EBinaryShape::TooLarge;
					}
				}
				States[Top.Object] = Done;
				Levels[Top.Object] = static_cast<uint8>(Below + 1);
				Values[Top.Object] = Expanded;
				Stack.pop_back();
				continue;
			}
			const uint64 Child = ReadBigEndian(Data, Top.Start + Top.Next * RefSize, RefSize);
			++Top.Next;
			if (Child >= NumObjects)
			{
				continue;
			}
			if (States[Child] == Open)
			{
				return EBinaryShape::TooDeep;
			}
			if (States[Child] == Done)
			{
				if (Stack.size() + Levels[Child] > size_t(MaxDepth) + 1)
				{
					return EBinaryShape::TooDeep;
				}
				continue;
			}
			if (!Enter(Child))
			{
				return EBinaryShape::TooDeep;
			}
		}
		return EBinaryShape::Fits;
	}

	// Whether an XML property list opens more elements at once than the plist element and the converter's levels
	// (0 to MaxDepth, the innermost value included) need. libplist parses by recursion, as above.
	bool XmlNestsTooDeep(std::string_view Data)
	{
		constexpr size_t MaxElements = size_t(MaxDepth) + 2;
		const auto SkipPast = [&Data](size_t From, std::string_view End)
		{
			const size_t At = Data.find(End, From);
			return At == std::string_view::npos ? Data.size() : At + End.size();
		};
		size_t Open = 0;
		size_t Pos = 0;
		while ((Pos = Data.find('<', Pos)) != std::string_view::npos)
		{
			const std::string_view Rest = Data.substr(Pos);
			if (Rest.starts_with("<?"))
			{
				Pos = SkipPast(Pos, "?>");
				continue;
			}
			if (Rest.starts_with("<!--"))
			{
				Pos = SkipPast(Pos + 4, "-->");
				continue;
			}
			if (Rest.starts_with("<![CDATA["))
			{
				Pos = SkipPast(Pos, "]]>");
				continue;
			}
			// A tag: to its '>', past quoted attribute values and a declaration's bracketed part.
			char Quote = 0;
			int32 Brackets = 0;
			size_t End = Pos + 1;
			for (; End < Data.size(); ++End)
			{
				const char C = Data[End];
				if (Quote != 0)
				{
					Quote = C == Quote ? 0 : Quote;
				}
				else if (C == '"' || C == '\'')
				{
					Quote = C;
				}
				else if (C == '[')
				{
					++Brackets;
				}
				else if (C == ']' && Brackets > 0)
				{
					--Brackets;
				}
				else if (C == '>' && Brackets == 0)
				{
					break;
				}
			}
			if (Rest.starts_with("</"))
			{
				Open -= Open > 0 ? 1 : 0;
			}
			else if (!Rest.starts_with("<!") && !(End < Data.size() && Data[End - 1] == '/') && ++Open > MaxElements)
			{
				return true;
			}
			Pos = End;
		}
		return false;
	}

	// The start of a text as Foundation reads a number: blanks, then an optional sign; returns where the digits
	// begin and whether the sign was a minus.
	size_t SkipBlanksAndSign(std::string_view Text, bool& bNegative)
	{
		size_t Pos = 0;
		while (Pos < Text.size() && (Text[Pos] == ' ' || Text[Pos] == '\t' || Text[Pos] == '\n' || Text[Pos] == '\r' ||
		                             Text[Pos] == '\f' || Text[Pos] == '\v'))
		{
			++Pos;
		}
		bNegative = false;
		if (Pos < Text.size() && (Text[Pos] == '+' || Text[Pos] == '-'))
		{
			bNegative = Text[Pos] == '-';
			++Pos;
		}
		return Pos;
	}

	bool TextToBool(std::string_view Text)
	{
		bool bNegative = false;
		size_t Pos = SkipBlanksAndSign(Text, bNegative);
		while (Pos < Text.size() && Text[Pos] == '0')
		{
			++Pos;
		}
		if (Pos >= Text.size())
		{
			return false;
		}
		const char First = Text[Pos];
		return First == 'Y' || First == 'y' || First == 'T' || First == 't' || (First >= '1' && First <= '9');
	}

	int32 TextToInt(std::string_view Text)
	{
		bool bNegative = false;
		size_t Pos = SkipBlanksAndSign(Text, bNegative);
		int64 Value = 0;
		const int64 Limit = bNegative ? -int64(std::numeric_limits<int32>::min()) : std::numeric_limits<int32>::max();
		for (; Pos < Text.size() && Text[Pos] >= '0' && Text[Pos] <= '9'; ++Pos)
		{
			Value = std::min<int64>(Value * 10 + (Text[Pos] - '0'), Limit);
		}
		return static_cast<int32>(bNegative ? -Value : Value);
	}

	// The longest leading decimal number ("12", "-2.5e3", ".5"); 0 when the text does not begin with one.
	float TextToFloat(std::string_view Text)
	{
		bool bNegative = false;
		size_t Pos = SkipBlanksAndSign(Text, bNegative);
		const size_t Start = Pos;
		size_t Digits = 0;
		for (; Pos < Text.size() && Text[Pos] >= '0' && Text[Pos] <= '9'; ++Pos, ++Digits)
		{
		}
		if (Pos < Text.size() && Text[Pos] == '.')
		{
			for (++Pos; Pos < Text.size() && Text[Pos] >= '0' && Text[Pos] <= '9'; ++Pos, ++Digits)
			{
			}
		}
		if (Digits == 0)
		{
			return 0.0f;
		}
		size_t End = Pos;
		if (Pos < Text.size() && (Text[Pos] == 'e' || Text[Pos] == 'E'))
		{
			size_t Exp = Pos + 1;
			if (Exp < Text.size() && (Text[Exp] == '+' || Text[Exp] == '-'))
			{
				++Exp;
			}
			if (Exp < Text.size() && Text[Exp] >= '0' && Text[Exp] <= '9')
			{
				while (Exp < Text.size() && Text[Exp] >= '0' && Text[Exp] <= '9')
				{
					++Exp;
				}
				End = Exp;
			}
		}
		const std::string Number(Text.substr(Start, End - Start));
		const float Value = std::strtof(Number.c_str(), nullptr);
		return bNegative ? -Value : Value;
	}

	int32 NumberToInt(double Value)
	{
		if (std::isnan(Value))
		{
			return 0;
		}
		const double Clamped = std::clamp(std::trunc(Value), double(std::numeric_limits<int32>::min()),
		                                  double(std::numeric_limits<int32>::max()));
		return static_cast<int32>(Clamped);
	}

	double NumberOf(const FPlistValue& Value)
	{
		switch (Value.Type)
		{
			case EPlistType::Integer:
				return static_cast<double>(Value.Integer);
			case EPlistType::Real:
				return Value.Real;
			default:
				return Value.Boolean ? 1.0 : 0.0;
		}
	}

	std::mutex BundleMutex;
	FString BundleDirOverride;
} // namespace

const FPlistValue* FPlistValue::Find(const FString& Key) const
{
	for (const auto& [EntryKey, Value] : Entries)
	{
		if (EntryKey.Equals(Key, ESearchCase::CaseSensitive))
		{
			return &Value;
		}
	}
	return nullptr;
}

namespace
{
	// A text converts by its leading number, an integer and the other numbers by value; other types do not convert.
	template <typename T, typename TextFn, typename IntegerFn, typename NumberFn>
	bool ConvertScalar(const FPlistValue& Value, T& OutValue, TextFn FromText, IntegerFn FromInteger,
	                   NumberFn FromNumber)
	{
		if (Value.Type == EPlistType::String)
		{
			OutValue = FromText(Value.String.View());
		}
		else if (Value.Type == EPlistType::Integer)
		{
			OutValue = FromInteger(Value.Integer);
		}
		else if (Value.IsNumber())
		{
			OutValue = FromNumber(NumberOf(Value));
		}
		else
		{
			return false;
		}
		return true;
	}
} // namespace

bool FPlistValue::ToBool(bool& OutValue) const
{
	return ConvertScalar(
	    *this, OutValue, TextToBool, [](int64 Value) { return Value != 0; }, [](double Value) { return Value != 0.0; });
}

bool FPlistValue::ToInt(int32& OutValue) const
{
	// intValue keeps the low 32 bits of a wider integer.
	return ConvertScalar(
	    *this, OutValue, TextToInt,
	    [](int64 Value) { return static_cast<int32>(static_cast<uint32>(static_cast<uint64>(Value))); }, NumberToInt);
}

bool FPlistValue::ToFloat(float& OutValue) const
{
	return ConvertScalar(
	    *this, OutValue, TextToFloat, [](int64 Value) { return static_cast<float>(Value); },
	    [](double Value) { return static_cast<float>(Value); });
}

bool FPlistValue::ToText(FString& OutValue) const
{
	switch (Type)
	{
		case EPlistType::String:
			OutValue = String;
			return true;
		case EPlistType::Integer:
			OutValue = FString::FromInt(Integer);
			return true;
		case EPlistType::Boolean:
			OutValue = Boolean ? "1" : "0";
			return true;
		case EPlistType::Real:
			OutValue = FString::Printf("%.17g", Real);
			// The shortest text that reads back as the same number, as Foundation prints it.
			for (int Precision = 1; Precision <= 17; ++Precision)
			{
				const FString Candidate = FString::Printf("%.*g", Precision, Real);
				if (std::strtod(*Candidate, nullptr) == Real)
				{
					OutValue = Candidate;
					break;
				}
			}
			return true;
		default:
			return false;
	}
}

bool FPropertyList::Parse(std::string_view Data, FPlistValue& OutRoot, FString* OutError, bool bRequireDictionary)
{
	auto Fail = [&](const FString& Why)
	{
		if (OutError)
		{
			*OutError = Why;
		}
		return false;
	};
	if (Data.size() > std::numeric_limits<uint32_t>::max() / 2)
	{
		return Fail("is too large for a property list");
	}
	plist_t Root = nullptr;
	const uint32_t Length = static_cast<uint32_t>(Data.size());
	if (Length >= 8 && plist_is_binary(Data.data(), Length))
	{
		if (BinaryHoldsNulText(Data))
		{
			return Fail("holds a text with a NUL character");
		}
		switch (BinaryShape(Data))
		{
			case EBinaryShape::TooDeep:
				return Fail("is not a usable property list: " + TooDeepError());
			case EBinaryShape::TooLarge:
				return Fail(FString::Printf("is not a usable property list: expands to more than %llu values",
				                            static_cast<unsigned long long>(MaxExpandedValues)));
			case EBinaryShape::Fits:
				break;
		}
		plist_from_bin(Data.data(), Length, &Root);
	}
	else if (Length > 0)
	{
		if (XmlNestsTooDeep(Data))
		{
			return Fail("is not a usable property list: " + TooDeepError());
		}
		plist_from_xml(Data.data(), Length, &Root);
	}
	if (!Root)
	{
		return Fail("is not a property list (neither XML nor binary)");
	}
	FPlistValue Converted;
	FString Error;
	const bool bConverted = Convert(Root, Converted, 0, Error);
	plist_free(Root);
	if (!bConverted)
	{
		return Fail("is not a usable property list: " + Error);
	}
	if (bRequireDictionary && Converted.Type != EPlistType::Dictionary)
	{
		return Fail("does not hold a dictionary at its top");
	}
	OutRoot = std::move(Converted);
	return true;
}

bool FPropertyList::LoadFile(const FString& Filename, FPlistValue& OutRoot, FString* OutError)
{
	std::ifstream File(*Filename, std::ios::binary);
	if (!File)
	{
		if (OutError)
		{
			*OutError = Filename + " cannot be opened";
		}
		return false;
	}
	const std::string Data((std::istreambuf_iterator<char>(File)), std::istreambuf_iterator<char>());
	FString Error;
	if (!Parse(Data, OutRoot, &Error))
	{
		if (OutError)
		{
			*OutError = Filename + " " + Error;
		}
		return false;
	}
	return true;
}

FString FMainBundle::GetBundleDir()
{
	{
		std::lock_guard Lock(BundleMutex);
		if (!BundleDirOverride.IsEmpty())
		{
			return FPaths::WithTrailingSlash(BundleDirOverride);
		}
	}
	if (const char* Env = std::getenv("TREKWOOD_BUNDLE_DIR"); Env && *Env)
	{
		return FPaths::WithTrailingSlash(Env);
	}
	return FPaths::ProjectDir() + "Bundle/";
}

void FMainBundle::SetBundleDir(const FString& Dir)
{
	std::lock_guard Lock(BundleMutex);
	BundleDirOverride = Dir;
}

FString FMainBundle::GetInfoPlistPath()
{
	return GetBundleDir() + "Info.plist";
}

FString FMainBundle::PathForResource(const FString& Name, const FString& Extension, const FString& Folder)
{
	if (Name.IsEmpty())
	{
		return FString();
	}
	const FString Relative = FPaths::Combine(Folder, Extension.IsEmpty() ? Name : Name + "." + Extension);
	if (!FPaths::IsContainedRelativePath(Relative))
	{
		return FString();
	}
	const FString Path = GetBundleDir() + Relative;
	return FPaths::FileExists(Path) ? FPaths::ConvertRelativePathToFull(Path) : FString();
}

FPlistValue FMainBundle::LoadInfoDictionary()
{
	FPlistValue Root;
	Root.Type = EPlistType::Dictionary;
	const FString Path = GetInfoPlistPath();
	if (!FPaths::FileExists(Path))
	{
		return Root;
	}
	FString Error;
	if (!FPropertyList::LoadFile(Path, Root, &Error))
	{
		UE_LOG(LogCore, Warning, "The bundle's Info.plist is ignored: %s", *Error);
		Root = FPlistValue();
		Root.Type = EPlistType::Dictionary;
	}
	return Root;
}

FString FMainBundle::GetBundleIdentifier()
{
	const FPlistValue Info = LoadInfoDictionary();
	const FPlistValue* Identifier = Info.Find("CFBundleIdentifier");
	return Identifier && Identifier->Type == EPlistType::String ? Identifier->String : FString();
}

FString FMainBundle::GetProcessName()
{
	std::ifstream Comm("/proc/self/comm");
	std::string Name;
	if (Comm && std::getline(Comm, Name) && !Name.empty())
	{
		return FString(Name);
	}
	return "trekwood";
}
